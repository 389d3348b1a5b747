// The tab "Kontoführung": the ledger view of the active ledger, the booking fields with their calendar,
// the ledger switch, the recurring transactions and the member list for statement payments.
#pragma once

#include "Abrechnung.h"
#include "Einstellungsstand.h"
#include "Konten.h"
#include "Mitgliederbestand.h"
#include "Kontenauskunft.h"
#include "Umgebung.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QModelIndex;
class QTreeView;
class Kontomodell;
namespace listen {
class Textliste;
}

class KontofuehrungTab : public QWidget {
    Q_OBJECT
public:
    // Shows and posts into konten; reads the members' names and instalments, their statement totals
    // and the club and bank names of the headings. Every reference must outlive the tab.
    KontofuehrungTab(Konten& konten, const Mitgliederbestand& mitglieder, const abrechnung::Seitenlauf& abrechnungen,
                     const Kontenauskunft& mitgliedskonten, const Einstellungsstand& einstellungen, const Umgebung& umgebung, QWidget* parent = nullptr);

    // The ledger view shows its five column headers with their alignments; every column but "Vorgang" is
    // as wide as the view's width / 5.12 (fraction dropped), kept so when the view is resized, until the
    // user drags it: then it keeps the user's width for the life of the tab. "Vorgang" takes the rest.
    void spaltenSetzen();
    // Start-up: the calendar shows heute; the amount fields show "0,00" where they are empty.
    void startwerte(QDate heute);
    // A year was loaded, its bank account active: switch caption, heading, the booking calendar in the
    // year, and the ledger shown anew.
    void jahrAnzeigen();
    // The heading Label21 of the active ledger, with the club name and (for the bank account) the bank's.
    void ueberschriftSetzen();
    // Refresh: orders the active ledger by date, fills the view and the balance, rebuilds the name list
    // from the members and marks the booked statement payments.
    void KontoAnzeigen();
    // "Speichern": writes the active ledger; then it counts as saved (leaving the tab asks nothing about
    // it, its undo steps end) and statusMeldung says so ("Konto 2013 gespeichert – 57 Buchungen"). On
    // failure shows a message naming the file, keeps the entries in memory and returns false.
    bool Speichern();
    // The answer "Yes" to the save question: writes every ledger with unsaved postings, the one not
    // shown included. On failure as Speichern.
    bool geaenderteSpeichern();
    // Before anything discards the entries in memory (leaving the tab, a reload, the end): asks whether
    // the changed ledgers are to be saved, with mitAbbrechen also offering "Abbrechen". False when the
    // user chose it, or a save the user wanted failed; nothing is asked while nothing is unsaved.
    bool ungesichertesKlaeren(bool mitAbbrechen = false);
    // Empties the booking fields; the amount fields show "0,00".
    void BuchungsfelderLeeren();
    // Ends picking (Bearbeitungsmodus) as "OK" does: the fields are emptied, the row is no longer
    // selected and "OK" reads "OK" again. Nothing when no entry is picked.
    void bearbeitungBeenden();

    // "Rückgängig" (Ctrl+Z while the focus is on this tab): undoes the active ledger's last posting,
    // change or deletion, step by step back to its last save or load. Disabled when there is none.
    // The window's menu can show the same action.
    QAction* rueckgaengigAktion() const { return m_rueckgaengigAktion; }

signals:
    // The year's end buttons "Kassenbericht…" and "Exportieren…" were pressed; the window connects them.
    void kassenbericht();
    void exportieren();
    // "Kontoauszug einlesen…" was pressed; the window connects it to the statement import.
    void kontoauszugAngefragt();
    // "Zahlungen zuordnen…" beside the name list was pressed; the window opens the dialog.
    void zahlungenZuordnenAngefragt();
    // The treasurer wants to book into the closed year and said it is to be opened again.
    void wiederOeffnenAngefragt();
    // Emitted after every save that wrote a ledger file (the statement import remembers what it booked).
    void nachDemSpeichern();

public slots:
    // The command "Kontoauszug einlesen…", for the button and the window's menu.
    void kontoauszugEinlesen() { emit kontoauszugAngefragt(); }
    // True when the loaded year is open, or closed and opened again after the question; a booking into a
    // closed year asks first.
    bool offenZumBuchen();
    // The note above the ledger while the loaded year is closed.
    void abschlussZeigen();
    // The accounts changed outside the tab (payments assigned, statement totals laid out anew): the
    // name list's marks follow.
    void mitgliedskontenZeigen() { kontenstandZeigen(); }

signals:
    // A short confirmation for the status bar.
    void statusMeldung(const QString& text);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // Leaving the tab ends picking.
    void hideEvent(QHideEvent* ereignis) override;
    // A ledger in its first year asks for its opening balance when it is first shown.
    void showEvent(QShowEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void kalenderGewaehlt(QDate datum);
    void zeileGewaehlt(const QModelIndex& index);
    void okGeklickt();
    void loeschenGeklickt();
    void wechselnGeklickt();
    void rueckgaengig();
    void okBeschriften();
    void kalenderAufJahr();
    void vorgangGewaehlt(QListWidgetItem* item);
    void namenGewaehlt(const QModelIndex& zeile);
    void spaltenbreitenSetzen();
    // The grey and red of the rows and the balance label's colour, from the tab's palette.
    void farbenSetzen();
    // List4 shows the members with the state of their accounts; unchanged names keep their rows and
    // only changed marks are set.
    void kontenstandZeigen();
    void zeige(const std::vector<kontodatei::Meldung>& meldungen);
    // After a save that moved the closing balance of a ledger: when next year's file carries another
    // balance of this year, asks whether to write it anew.
    void uebertragAbgleichen(bool kasse, float saldoVorher);
    // The note under the heading when the active ledger's carry-over differs from last year's closing balance.
    void uebertragHinweisSetzen();
    // True when the amount was given and the ledger changed.
    bool anfangsbestandFragen();
    std::array<QString, 4> buchungsfelder() const;

    Konten& m_konten;
    const Mitgliederbestand& m_mitglieder;
    const abrechnung::Seitenlauf& m_abrechnungen;
    const Kontenauskunft& m_mitgliedskonten;
    const Einstellungsstand& m_einstellungen;
    const Umgebung& m_umgebung;

    QLabel* m_ueberschrift = nullptr;
    QLabel* m_uebertragHinweis = nullptr; // the carry-over that no longer fits last year's closing balance
    QLabel* m_abschlussHinweis = nullptr; // the year is closed
    QTreeView* m_kontoansicht = nullptr;
    Kontomodell* m_kontomodell = nullptr; // its rows
    bool m_andereListe = true;            // the next refresh shows another ledger: start the view over
    static constexpr int kSpalteVorgang = 1;
    std::array<int, 5> m_gezogen{};       // widths of the columns the user resized by hand, 0 = not
    bool m_breitenSetzen = false;         // the tab itself is setting the widths
    std::array<QLineEdit*, 4> m_buchungsfelder{}; // Datum, Vorgang, Einzahlen, Abheben
    QCalendarWidget* m_buchungskalender = nullptr;
    QPushButton* m_okKnopf = nullptr;
    QPushButton* m_loeschenKnopf = nullptr;
    QPushButton* m_speichernKnopf = nullptr;
    QPushButton* m_wechselKnopf = nullptr;
    QLabel* m_saldoAnzeige = nullptr;
    QListWidget* m_wiederkehrende = nullptr;  // the recurring transactions
    QListView* m_namensliste = nullptr;
    listen::Textliste* m_namenszeilen = nullptr; // its rows and marks
    QLineEdit* m_ratenAnzeige = nullptr;
    // The member last picked in the name list, whom the next "OK" assigns the entry to while its
    // Vorgang still begins with the text the pick wrote.
    std::optional<Zahlungsbezug> m_namensbezug;
    QString m_namensvorgang;
    QAction* m_rueckgaengigAktion = nullptr;
};
