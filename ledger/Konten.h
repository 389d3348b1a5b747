// The ledger subsystem's state: the bank account and the cash box of the loaded year, which one is
// active, the entry picked for editing, and the edit state with its undo steps. Loading, posting and
// saving the ledgers go through here; everyone else reads them.
#pragma once

#include "Buchen.h"
#include "Buchung.h"
#include "Buchungsstand.h"
#include "Ergebnis.h"
#include "Kontodatei.h"
#include "Zahlungsdatei.h"
#include "Umgebung.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class Konten : public QObject {
    Q_OBJECT
public:
    explicit Konten(QObject* parent = nullptr) : QObject(parent) {}

    // ---- Loading a year ----

    // A year is being loaded: both ledgers are emptied and come from their files again, the bank
    // account is active, nothing is picked. With nichtsAnlegen (a year started anew whose member file
    // is not written yet) a carry-over line is kept in memory only, so starting a year writes nothing
    // until its first member is saved.
    void beginnen(const QString& jahr, bool nichtsAnlegen = false);
    // Takes the entries of the cash-box file of the year when the file exists (empty lines left out,
    // normalised as the bank file, ordered only when shown). A missing file is normal. A file that
    // cannot be read takes nothing and marks the cash box unreadable (see laden). Returns the messages.
    std::vector<kontodatei::Meldung> kassendateiAnhaengen(const Umgebung& umgebung);
    // KontoLaden of the active ledger: its entries from its file (normalised, in date order) or, when
    // the year has no file yet, the carry-over line (dated 1 January) from the previous year's file of the same ledger
    // (its balance as that ledger shows it, normalised), which it writes as the year's file. Returns
    // the messages to show, in order. A year's file that cannot be read leaves the ledger empty and
    // marks it unreadable in the edit state: no posting and no save until a later reading succeeds;
    // the message naming the file comes only the first time. A carry-over file that cannot be written
    // keeps its line in memory and marks the ledger unsaved, so a later "Yes" to the save question
    // writes it.
    std::vector<kontodatei::Meldung> laden(const Umgebung& umgebung);

    // ---- What is there ----

    const QString& jahr() const { return m_jahr; }
    // Which ledger is active: false the bank account, true the cash box. The switch button makes the
    // other one active; entries posted to either stay in memory until it is saved or a year loaded.
    bool kasseAktiv() const { return m_kasseAktiv; }
    void aktivieren(bool kasse);
    // File name of the active ledger, relative to the data folder.
    QString kontodatei() const { return kontodatei::dateiname(m_kasseAktiv, m_jahr); }
    const Buchungen& buchungen(bool kasse) const { return kasse ? m_kasse : m_konto; }
    const Buchungen& aktive() const { return buchungen(m_kasseAktiv); }
    const Buchungsstand& stand() const { return m_stand; }
    // The ledger's carry-over line against last year's closing balance, read at the load; nullopt when
    // they agree or there is nothing to compare.
    std::optional<kontodatei::Uebertragsdifferenz> uebertragsdifferenz(bool kasse) const
    {
        return kontodatei::uebertragsdifferenz(m_jahr, buchungen(kasse), m_vorjahresendbestand[kasse]);
    }
    // The closing balance of the ledger as its file held it when it was last read or written.
    float dateisaldo(bool kasse) const { return m_dateisaldo[kasse]; }
    // True while a ledger holds changes that are neither saved nor declined (the save question is due).
    bool KontoGeaendert() const { return m_stand.KontoGeaendert(); }

    // ---- Posting ----

    // "OK": appends the entry of felder to the active ledger, or replaces the picked entry while one is
    // picked (then ends the pick); every other sound entry keeps only its first four fields. Refused
    // while the active ledger's year file could not be read (its entries are not in memory and it
    // cannot be saved). The entry is assigned to bezug when one is given; a replaced entry otherwise
    // keeps the assignment it had.
    buchen::Ergebnis ok(const buchen::Felder& felder, std::optional<Zahlungsbezug> bezug = std::nullopt);
    // "Löschen": removes the picked entry when date and Vorgang are not empty and an entry is picked.
    // Both record an undo step for the change they make.
    buchen::Ergebnis loeschen(const buchen::Felder& felder);
    // Ctrl+Z: puts the active ledger back as it was before its last posting, change or deletion (or the
    // last group of postings) and ends the pick. False, and nothing changed, when there is no step left
    // since the ledger was last saved or loaded.
    bool rueckgaengig();
    bool kannRueckgaengig() const { return m_stand.kannRueckgaengig(m_kasseAktiv); }
    // The postings between gruppeBeginnen and gruppeBeenden (an import of many rows) are undone as one step.
    void gruppeBeginnen() { m_stand.gruppeBeginnen(m_kasseAktiv); }
    void gruppeBeenden() { m_stand.gruppeBeenden(m_kasseAktiv); }

    // A ledger without a year before it starts with an opening balance of 0,00 in memory
    // (kontodatei::anfangsbestandZeile), written with the ledger's next save. True once per load for
    // that ledger: the amount is then to be asked for.
    bool anfangsbestandErfragen(bool kasse);
    // The amount the treasurer gave for it (a German amount, checked as a posting is): the line is
    // changed, one undo step, the ledger counts as changed. The message when it is refused.
    std::optional<QString> anfangsbestandSetzen(bool kasse, const QString& betrag);

    // Assigns entries to statement payments (nullopt: the assignment is taken away): entry `eintrag` of
    // the bank account or the cash box. Each ledger changed gets one undo step and counts as changed.
    struct Zuweisung {
        bool kasse = false;
        qsizetype eintrag = 0;
        std::optional<Zahlungsbezug> bezug;
    };
    void zuweisen(const std::vector<Zuweisung>& zuweisungen);

    // Picking row `zeile` (from 1) of the ledger view: the entry is picked for editing (Bearbeitungsmodus)
    // and its fields 0 to 3 returned (missing fields empty). nullopt, and nothing changed, when there
    // is no such entry.
    std::optional<buchen::Felder> waehlen(int zeile);
    // Bearbeitungsmodus: an entry is picked, "OK" replaces it and "Löschen" removes it.
    bool bearbeitungsmodus() const { return m_bearbeitung; }
    // The picked entry, counted from 1 (GewaehlteZeile); only meaningful in Bearbeitungsmodus.
    int gewaehlteZeile() const { return m_gewaehlteZeile; }
    void bearbeitungBeenden() { m_bearbeitung = false; }

    // The refresh of the view puts the active ledger in date order (ordnung::NachDatumOrdnen). When the
    // only change since the last ordering is one entry posted at the end, that entry is placed by
    // binary search and returned; nullopt otherwise.
    std::optional<Buchung> ordnen();

    // ---- Saving ----

    // "Speichern": writes only the active ledger, whole and atomically, to its file of the year, and then
    // the assignments of its entries to the year's assignment file (zahlungsdatei), the other ledger's
    // lines as that file held them. On failure the message names the file; the old file and the
    // entries in memory stay as they were. A ledger whose year's file could not be read is refused with
    // kontodatei::gesperrtText. When only the assignment file cannot be written, the ledger stays
    // changed, so the save question comes again.
    Ergebnis speichern(const Umgebung& umgebung);
    // Writes every ledger with unsaved postings (bank account, then cash box), stopping at the first
    // failure; the answer "Yes" to the save question uses it, so no ledger's postings are lost unasked.
    Ergebnis geaenderteSpeichern(const Umgebung& umgebung);
    // The answer "No" to the save question: the changed ledgers keep their entries in memory but are
    // not asked about again until their next change.
    void abgelehnt();

signals:
    // The edit state of a ledger moved (posting, save, undo, load), e.g. so the window title can show
    // unsaved changes.
    void standGeaendert();

private:
    Buchungen& liste(bool kasse) { return kasse ? m_kasse : m_konto; }
    Ergebnis ledgerSpeichern(const Umgebung& umgebung, bool kasse);
    // Records the reading of a year's file in the edit state; false when it failed (the message, the
    // first time only, goes to meldungen).
    bool jahresdateiGelesen(bool kasse, const QString& pfad, const Ergebnis& e, std::vector<kontodatei::Meldung>& meldungen);
    Ergebnis zahlungenSchreiben(const Umgebung& umgebung, bool kasse);
    // The year's assignment file read, once per year load.
    void zahlungsdateiLesen(const Umgebung& umgebung, std::vector<kontodatei::Meldung>& meldungen);

    QString m_jahr;
    Buchungen m_konto; // bank account entries
    Buchungen m_kasse; // cash box entries
    bool m_kasseAktiv = false;
    bool m_nichtsAnlegen = false;
    bool m_bearbeitung = false;
    int m_gewaehlteZeile = 0;
    // How many leading entries of each ledger are in the order the last ordering left; -1 unknown.
    qsizetype m_geordnet[2] = {-1, -1};
    Buchungsstand m_stand;
    // The assignment file of the year: read at this load, its lines per ledger as the file holds them.
    bool m_zahlungenGelesen = false;
    bool m_zahlungenUnlesbar = false; // it could not be read: it is not written either, so nothing in it is lost
    std::vector<zahlungsdatei::Zeile> m_zahlungszeilen[2];
    float m_dateisaldo[2] = {0.0f, 0.0f};
    std::optional<qint64> m_vorjahresendbestand[2]; // last year's closing balance, where this year carries one
    bool m_anfangsbestandOffen[2] = {false, false}; // its amount not asked for yet
};
