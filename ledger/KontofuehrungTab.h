// The tab "Kontoführung": the ledger view of the active ledger, the booking fields with their calendar,
// the ledger switch, the recurring transactions and the member list for statement payments.
#pragma once

#include "Kontodatei.h"
#include "Programmzustand.h"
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
    // Keeps both references; they must outlive the tab.
    KontofuehrungTab(Programmzustand& zustand, const Umgebung& umgebung, QWidget* parent = nullptr);

    // The ledger view shows its five column headers with their alignments; every column but "Vorgang" is
    // as wide as the view's width / 5.12 (fraction dropped), kept so when the view is resized, until the
    // user drags it: then it keeps the user's width for the life of the tab. "Vorgang" takes the rest.
    void spaltenSetzen();
    // Start-up: the calendar shows heute; the amount fields show "0,00" where they are empty.
    void startwerte(QDate heute);
    // Year loading: appends the lines of the cash-box file of zustand.Jahr to Kassenliste, if it exists.
    void kassendateiAnhaengen();
    // Year loading: the bank account becomes active (switch caption, heading, Buchungsliste, Kontodatei).
    void kontoAktivieren();
    // The heading Label21, e.g. after the club data were loaded.
    void ueberschriftSetzen(const QString& text);
    // Refresh: reads the active ledger when NeuLaden is set (with the year carry-over), otherwise orders
    // it by date; fills the view and the balance, hands the member-list rows to mitgliederlisteSetzen,
    // rebuilds the name list from zustand.mitglieder.namenMitMarke and marks the booked statement payments.
    void KontoAnzeigen();
    // "Speichern": writes the active ledger; then it counts as saved (leaving the tab asks nothing about
    // it, its undo steps end) and statusMeldung says so ("Konto 2013 gespeichert – 57 Buchungen"). On
    // failure shows a message naming the file, keeps the entries in memory and returns false.
    bool Speichern();
    // The answer "Yes" to the save question: writes every ledger with unsaved postings, the one not
    // shown included. On failure as Speichern.
    bool geaenderteSpeichern();
    // Empties the booking fields; the amount fields show "0,00".
    void BuchungsfelderLeeren();
    // Ends picking (Bearbeitungsmodus) as "OK" does: the fields are emptied, the row is no longer
    // selected and "OK" reads "OK" again. Nothing when no entry is picked.
    void bearbeitungBeenden();

    // "Rückgängig" (Ctrl+Z while the focus is on this tab): undoes the active ledger's last posting,
    // change or deletion, step by step back to its last save or load. Disabled when there is none.
    // The window's menu can show the same action.
    QAction* rueckgaengigAktion() const { return m_rueckgaengig; }

signals:
    // The rows for the member list of the members tab, " SonderAbrechnung" added where that file exists.
    void mitgliederlisteSetzen(const QStringList& zeilen);
    // The year's end buttons "Kassenbericht…" and "Exportieren…" were pressed; the window connects them.
    void kassenbericht();
    void exportieren();
    // "Kontoauszug einlesen…" was pressed; the window connects it to the statement import.
    void kontoauszugAngefragt();
    // Emitted after every save that wrote a ledger file (the statement import remembers what it booked).
    void nachDemSpeichern();

public slots:
    // The command "Kontoauszug einlesen…", for the button and the window's menu.
    void kontoauszugEinlesen() { emit kontoauszugAngefragt(); }

signals:
    // A short confirmation for the status bar.
    void statusMeldung(const QString& text);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // Leaving the tab ends picking.
    void hideEvent(QHideEvent* ereignis) override;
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
    // List4 shows list4 with its marks; unchanged names keep their rows and only changed marks are set.
    void namenSetzen(const QStringList& list4, const std::vector<bool>& marken);
    void zeige(const std::vector<kontodatei::Meldung>& meldungen);
    std::array<QString, 4> buchungsfelder() const;

    Programmzustand& m_zustand;
    const Umgebung& m_umgebung;

    QLabel* m_ueberschrift = nullptr;   // Label21
    QTreeView* m_ansicht = nullptr;     // ListView1
    Kontomodell* m_modell = nullptr;    // its rows
    bool m_andereListe = true;          // the next refresh shows another ledger: start the view over
    QStringList m_geordnet;             // the ledger as the last refresh ordered it
    static constexpr int kSpalteVorgang = 1;
    std::array<int, 5> m_gezogen{};     // widths of the columns the user resized by hand, 0 = not
    bool m_breitenSetzen = false;       // the tab itself is setting the widths
    std::array<QLineEdit*, 4> m_felder{}; // Text10_0..3
    QCalendarWidget* m_kalender = nullptr; // Cal3
    QPushButton* m_ok = nullptr;        // Command12_0
    QPushButton* m_loeschen = nullptr;  // Command12_1
    QPushButton* m_speichern = nullptr; // Command13
    QPushButton* m_wechseln = nullptr;  // Command15
    QLabel* m_saldo = nullptr;          // Label27
    QListWidget* m_vorgaenge = nullptr; // List9
    QListView* m_namen = nullptr;       // List4
    listen::Textliste* m_namenZeilen = nullptr; // its rows and marks
    QLineEdit* m_raten = nullptr;       // Text11
    QAction* m_rueckgaengig = nullptr;
};
