// Every change of a ledger goes through here, so its undo step and its edit state are never forgotten.
#include "Konten.h"

#include "Ordnung.h"
#include "Textdatei.h"
#include "Zahlen.h"

#include <utility>

namespace {

// Starts with a space because it is appended to the message of the failed read.
const QString kUnlesbar = QStringLiteral(" Die Buchungen werden nicht angezeigt, und dieses Konto wird weder bebucht "
                                         "noch gespeichert, bis die Datei wieder gelesen werden kann. Bitte prüfen "
                                         "Sie die Datei und laden Sie das Jahr dann neu.");

} // namespace

// Drops everything that belongs to the previous year, for both ledgers. The name of an unreadable
// file survives in m_stand until the next reading, so the same failure is not reported twice.
void Konten::beginnen(const QString& jahr, bool nichtsAnlegen)
{
    m_jahr = jahr;
    m_konto.clear();
    m_kasse.clear();
    m_kasseAktiv = false;
    m_nichtsAnlegen = nichtsAnlegen;
    m_bearbeitung = false;
    // -1 means the order is unknown, so the next ordnen sorts the whole list. Otherwise the value
    // is the number of entries known to be in order.
    m_geordnet[0] = m_geordnet[1] = -1;
    m_zahlungenGelesen = false;
    m_zahlungenUnlesbar = false;
    m_zahlungszeilen[0].clear();
    m_zahlungszeilen[1].clear();
    m_dateisaldo[0] = m_dateisaldo[1] = 0.0f;
    m_vorjahresendbestand[0] = m_vorjahresendbestand[1] = std::nullopt;
    m_anfangsbestandOffen[0] = m_anfangsbestandOffen[1] = false;
    m_stand.neuGeladen();
    emit standGeaendert();
}

// The picked row number belongs to the ledger shown before, so the edit ends here; otherwise the
// next posting could replace a row of the other ledger.
void Konten::aktivieren(bool kasse)
{
    m_kasseAktiv = kasse;
    m_bearbeitung = false;
}

// Turns the result of a read into the ledger's lock: a failure sets it and returns false, a
// success lifts it. The message is added only when the file is newly unreadable.
bool Konten::jahresdateiGelesen(bool kasse, const QString& pfad, const Ergebnis& e, std::vector<kontodatei::Meldung>& meldungen)
{
    if (!e) {
        if (m_stand.gelesen(kasse, textdatei::name(pfad)))
            meldungen.push_back({e.meldung + kUnlesbar, Symbol::Fehler});
        return false;
    }
    m_stand.gelesen(kasse, {});
    return true;
}

std::vector<kontodatei::Meldung> Konten::kassendateiAnhaengen(const Umgebung& umgebung)
{
    std::vector<kontodatei::Meldung> meldungen;
    const QString pfad = umgebung.pfad(kontodatei::kassenDateiname(m_jahr));
    if (!textdatei::existiert(pfad)) {
        // A missing file is no failure, so a lock left by an earlier reading is lifted.
        m_stand.gelesen(true, {});
        return meldungen;
    }
    Buchungen gelesen;
    if (jahresdateiGelesen(true, pfad, kontodatei::buchungenLesen(pfad, false, gelesen), meldungen)) {
        // The payment lines must be read before anheften can match them to the entries.
        zahlungsdateiLesen(umgebung, meldungen);
        zahlungsdatei::anheften(gelesen, true, m_zahlungszeilen[1]);
        m_kasse.append(gelesen);
        m_dateisaldo[1] = buchung::saldo(m_kasse);
        m_vorjahresendbestand[1] = kontodatei::vorjahresendbestand(umgebung, true, m_jahr, m_kasse);
    }
    return meldungen;
}

// One file holds the assignments of both ledgers, so whichever ledger needs it first reads it for
// both, once per year.
void Konten::zahlungsdateiLesen(const Umgebung& umgebung, std::vector<kontodatei::Meldung>& meldungen)
{
    if (m_zahlungenGelesen)
        return;
    // Set before the read, so a failure is not tried and reported again until beginnen resets it.
    m_zahlungenGelesen = true;
    std::vector<zahlungsdatei::Zeile> zeilen;
    const QString pfad = umgebung.pfad(zahlungsdatei::dateiname(m_jahr));
    if (const Ergebnis e = zahlungsdatei::dateiLesen(pfad, zeilen); !e) {
        m_zahlungenUnlesbar = true;
        meldungen.push_back({e.meldung
                                 + QStringLiteral(" Welche Zahlung zu welchem Mitglied gehört, wird bis dahin nach dem "
                                                  "Buchungstext bestimmt, und die Datei wird nicht überschrieben."),
                             Symbol::Fehler});
    }
    // The bool serves as index: 0 is the bank account, 1 the cash box.
    for (zahlungsdatei::Zeile& z : zeilen)
        m_zahlungszeilen[z.kasse].push_back(std::move(z));
}

// Fills the active ledger from its own file if there is one. Otherwise it starts the list with an
// opening balance when there is no file of the year before, or with a carry-over computed from
// that file. If a needed file cannot be read, the list stays empty.
std::vector<kontodatei::Meldung> Konten::laden(const Umgebung& umgebung)
{
    const bool kasse = m_kasseAktiv;
    Buchungen& l = liste(kasse);
    l.clear();
    m_geordnet[kasse] = -1;
    m_bearbeitung = false;
    m_stand.geladen(kasse);
    emit standGeaendert();

    std::vector<kontodatei::Meldung> meldungen;
    const QString pfad = umgebung.pfad(kontodatei());
    // An existing file decides alone, even when unreadable: falling through to the carry-over
    // would write a new file over it.
    if (textdatei::existiert(pfad)) {
        Buchungen gelesen;
        if (jahresdateiGelesen(kasse, pfad, kontodatei::buchungenLesen(pfad, true, gelesen), meldungen)) {
            zahlungsdateiLesen(umgebung, meldungen);
            zahlungsdatei::anheften(gelesen, kasse, m_zahlungszeilen[kasse]);
            l = std::move(gelesen);
            m_geordnet[kasse] = l.size();
            m_dateisaldo[kasse] = buchung::saldo(l);
            m_vorjahresendbestand[kasse] = kontodatei::vorjahresendbestand(umgebung, kasse, m_jahr, l);
        }
        return meldungen;
    }
    m_stand.gelesen(kasse, {});

    const QString vorjahr = zahlen::jahrPlus(m_jahr, -1);
    const QString vorPfad = umgebung.pfad(kontodatei::dateiname(kasse, vorjahr));
    if (vorjahr.isEmpty() || !textdatei::existiert(vorPfad)) {
        // The first year of this ledger: an opening balance, in memory until the treasurer saves.
        if (!m_jahr.isEmpty()) {
            l.append(Buchung::aus(kontodatei::anfangsbestandZeile(m_jahr)));
            m_geordnet[kasse] = l.size();
            // Lets anfangsbestandErfragen report once that the amount is still to be asked for.
            m_anfangsbestandOffen[kasse] = true;
        }
        return {{QStringLiteral("Achtung ! Es ist am besten erst einen aktuelles Guthaben unter Ein & Ausgaben "
                                "einzutragen da sonst das Konto mit Minus anfängt.")}};
    }

    // Read as that year's ledger was shown, so the new year starts with the balance the old one ended with.
    Buchungen vorher;
    // Without the old balance no carry-over line is made and no file written, so the next load
    // finds no file and tries again.
    if (const Ergebnis e = kontodatei::buchungenLesen(vorPfad, false, vorher); !e)
        return {{e.meldung
                     + QStringLiteral(" Der Übertrag aus dem Vorjahr kann nicht berechnet werden; "
                                      "die Datei \"%1\" wird nicht angelegt.")
                           .arg(kontodatei()),
                 Symbol::Fehler}};

    meldungen.push_back({QStringLiteral("Achtung ! Es beginnt ein Neues Jahr ") + m_jahr
                         + QStringLiteral(" und Ihr Konto wird mit Übertrag neu Weitwrgeführt !")});
    // Dated the first day of the year, so it comes before every entry of the year however late it is made.
    bool zahl = false;
    const int jahrZahl = m_jahr.toInt(&zahl);
    // If the year is no number or gives no valid date, the line is dated today instead.
    const QDate anfang = zahl ? QDate(jahrZahl, 1, 1) : QDate();
    const QString zeile = kontodatei::uebertragZeile(anfang.isValid() ? anfang : umgebung.heute(), vorjahr, buchung::saldo(vorher));
    m_vorjahresendbestand[kasse] = zahlen::cent(buchung::saldo(vorher));
    l.append(Buchung::aus(zeile));
    m_geordnet[kasse] = l.size();
    m_dateisaldo[kasse] = buchung::saldo(l);
    if (m_nichtsAnlegen)
        return meldungen; // the file is started by the first load after the year's first member save
    const Ergebnis geschrieben = textdatei::schreiben(pfad, {zeile});
    if (!geschrieben) {
        // Marks the ledger as changed so that the question about saving comes up; the line exists
        // only in memory.
        m_stand.geaendert(kasse);
        emit standGeaendert();
        meldungen.push_back({geschrieben.meldung + QStringLiteral(" Die Übertragsbuchung ist im Programm "
                                                                  "vorhanden; bitte speichern Sie das Konto später "
                                                                  "mit \"Speichern\"."),
                             Symbol::Fehler});
    }
    return meldungen;
}

// Posts to the active ledger, replacing the picked entry during an edit and appending otherwise.
// Nothing changes until the empty fields, the lock and pruefen have been dealt with.
buchen::Ergebnis Konten::ok(const buchen::Felder& felder, std::optional<Zahlungsbezug> bezug)
{
    using buchen::Ausgang;
    if (felder[0].isEmpty() || felder[1].isEmpty())
        return {};
    if (const QString& datei = m_stand.unlesbar(m_kasseAktiv); !datei.isEmpty())
        return {Ausgang::Abgelehnt, kontodatei::gesperrtText(datei)};
    if (auto meldung = buchen::pruefen(felder))
        return {Ausgang::Abgelehnt, *meldung};

    Buchungen& l = liste(m_kasseAktiv);
    // Must come before the list changes and before geaendert: the step stores the old list
    // together with the old state, and undo restores both.
    m_stand.schrittMerken(m_kasseAktiv, l);
    Buchung neu = Buchung::aus(buchen::zeile(felder));
    neu.bezugSetzen(std::move(bezug));
    // The picked row counts from 1, the list from 0.
    const qsizetype gewaehlt = qsizetype(m_gewaehlteZeile) - 1;
    if (m_bearbeitung && gewaehlt >= 0 && gewaehlt < l.size()) {
        // An edit that brings no assignment of its own keeps the one the entry had.
        if (!neu.bezug())
            neu.bezugSetzen(l[gewaehlt].bezug());
        // An edit also cuts the other sound entries to four fields; unsound lines stay as they
        // are.
        for (qsizetype i = 0; i < l.size(); ++i)
            l[i] = i == gewaehlt ? neu : l[i].aufVierFelder();
        // The date may have changed, so the entry may no longer be in its place.
        m_geordnet[m_kasseAktiv] = -1;
    } else {
        // m_geordnet keeps the old count on purpose: with 12 ordered entries, a list of 13 tells
        // ordnen that just the last one needs placing.
        l.append(neu);
    }
    m_bearbeitung = false;
    m_stand.geaendert(m_kasseAktiv);
    emit standGeaendert();
    return {Ausgang::Gebucht, {}};
}

// The fields only decide whether anything happens; the entry removed is the one picked with
// waehlen, whatever the fields say now.
buchen::Ergebnis Konten::loeschen(const buchen::Felder& felder)
{
    using buchen::Ausgang;
    if (felder[0].isEmpty() || felder[1].isEmpty() || !m_bearbeitung)
        return {};
    Buchungen& l = liste(m_kasseAktiv);
    const qsizetype gewaehlt = qsizetype(m_gewaehlteZeile) - 1;
    // The edit ends even if the row no longer exists, so a second call deletes nothing.
    m_bearbeitung = false;
    if (gewaehlt < 0 || gewaehlt >= l.size())
        return {};
    m_stand.schrittMerken(m_kasseAktiv, l);
    l.removeAt(gewaehlt);
    // The old count would mislead: 12 ordered entries, one deleted and one posted make 12 again,
    // and ordnen would take the new one as already placed.
    m_geordnet[m_kasseAktiv] = -1;
    m_stand.geaendert(m_kasseAktiv);
    emit standGeaendert();
    return {Ausgang::Gebucht, {}};
}

// Reading the flag clears it, so the question is asked once per opening balance.
bool Konten::anfangsbestandErfragen(bool kasse) { return std::exchange(m_anfangsbestandOffen[kasse], false); }

// Puts the amount into the opening line made by laden. It returns nullopt on success and also when
// that line is no longer there.
std::optional<QString> Konten::anfangsbestandSetzen(bool kasse, const QString& betrag)
{
    Buchungen& l = liste(kasse);
    const QString erste = kontodatei::anfangsbestandZeile(m_jahr);
    // Entries compare by line and assignment, so only an untouched opening line is found; one that
    // was edited or assigned is left alone.
    const qsizetype i = l.indexOf(Buchung::aus(erste));
    if (i < 0)
        return std::nullopt;
    const buchen::Felder felder{l[i].datum().toString(), kontodatei::kAnfangsbestand, betrag, QStringLiteral("0,00")};
    if (auto meldung = buchen::pruefen(felder))
        return meldung;
    m_stand.schrittMerken(kasse, l);
    l[i] = Buchung::aus(buchen::zeile(felder));
    m_geordnet[kasse] = -1;
    m_stand.geaendert(kasse);
    emit standGeaendert();
    return std::nullopt;
}

// Sets several assignments at once, with at most one undo step per ledger however many entries
// change. Here eintrag counts from 0, unlike the row given to waehlen.
void Konten::zuweisen(const std::vector<Zuweisung>& zuweisungen)
{
    bool gemerkt[2] = {false, false};
    for (const Zuweisung& z : zuweisungen) {
        Buchungen& l = liste(z.kasse);
        // Entries outside the list or already assigned this way are skipped, so a call that
        // changes nothing leaves no undo step and no changed state.
        if (z.eintrag < 0 || z.eintrag >= l.size() || l[z.eintrag].bezug() == z.bezug)
            continue;
        // Recorded just before the ledger's first change, while the list is still the old one.
        if (!gemerkt[z.kasse]) {
            m_stand.schrittMerken(z.kasse, l);
            gemerkt[z.kasse] = true;
        }
        l[z.eintrag].bezugSetzen(z.bezug);
        m_stand.geaendert(z.kasse);
    }
    if (gemerkt[0] || gemerkt[1])
        emit standGeaendert();
}

// m_stand puts the edit state back itself; here only the list is replaced. Assignments return with
// it, since each entry carries its own.
bool Konten::rueckgaengig()
{
    auto vorher = m_stand.rueckgaengig(m_kasseAktiv);
    if (!vorher)
        return false;
    liste(m_kasseAktiv) = std::move(*vorher);
    m_geordnet[m_kasseAktiv] = -1;
    m_bearbeitung = false;
    emit standGeaendert();
    return true;
}

// Picks a row, counted from 1, for editing or deleting and returns its texts as copies, so they
// outlast later changes of the list. A row outside the list leaves an earlier pick in place.
std::optional<buchen::Felder> Konten::waehlen(int zeile)
{
    const Buchungen& l = aktive();
    if (zeile < 1 || zeile > l.size())
        return std::nullopt;
    m_bearbeitung = true;
    m_gewaehlteZeile = zeile;
    const Buchung& b = l[zeile - 1];
    return buchen::Felder{b.datum().toString(), b.vorgang().toString(), b.einzahlung().toString(), b.abheben().toString()};
}

// Brings the active ledger into date order with as little work as the count allows: one new entry
// is placed, a matching count needs nothing, anything else is sorted. Returns the entry only when
// it was placed singly.
std::optional<Buchung> Konten::ordnen()
{
    Buchungen& l = liste(m_kasseAktiv);
    qsizetype& geordnet = m_geordnet[m_kasseAktiv];
    std::optional<Buchung> eingeordnet;
    // The test for >= 0 matters with an empty list: there size - 1 is -1, which equals the mark
    // for unknown order, and takeLast would have nothing to take.
    if (geordnet >= 0 && geordnet == l.size() - 1) {
        // A posting appended one entry to the ordered ledger: it only needs placing.
        eingeordnet = l.takeLast();
        ordnung::Einordnen(l, *eingeordnet);
    } else if (geordnet != l.size()) {
        ordnung::NachDatumOrdnen(l);
    }
    geordnet = l.size();
    return eingeordnet;
}

// Writes the entries first, then the assignments. If either write fails, the ledger still counts
// as changed and keeps its undo steps, so saving can be repeated.
Ergebnis Konten::ledgerSpeichern(const Umgebung& umgebung, bool kasse)
{
    if (const QString& datei = m_stand.unlesbar(kasse); !datei.isEmpty())
        return Ergebnis::fehler(kontodatei::gesperrtText(datei));
    const Ergebnis e = textdatei::schreiben(umgebung.pfad(kontodatei::dateiname(kasse, m_jahr)), buchung::zeilen(liste(kasse)));
    if (!e)
        return e;
    if (const Ergebnis z = zahlungenSchreiben(umgebung, kasse); !z)
        return Ergebnis::fehler(QStringLiteral("Die Buchungen sind gespeichert, die Zuordnung der Zahlungen zu den "
                                               "Mitgliedern aber nicht: ")
                                + z.meldung);
    m_stand.gespeichert(kasse);
    m_dateisaldo[kasse] = buchung::saldo(liste(kasse));
    emit standGeaendert();
    return e;
}

Ergebnis Konten::zahlungenSchreiben(const Umgebung& umgebung, bool kasse)
{
    std::vector<kontodatei::Meldung> gemeldet; // an unreadable file was reported at the load
    // A ledger started without a file may never have read the assignments. They are needed now
    // because the file is written whole, and the other ledger's lines would be lost.
    zahlungsdateiLesen(umgebung, gemeldet);
    std::vector<zahlungsdatei::Zeile> eigene = zahlungsdatei::zeilenAus(liste(kasse), kasse);
    // With nothing new to write the file is left alone, so an unreadable one does not hinder
    // saving the entries.
    if (eigene == m_zahlungszeilen[kasse])
        return Ergebnis::erfolg();
    if (m_zahlungenUnlesbar) {
        // The file's lines are not known, so it is not replaced; the assignments made since are said to
        // be lost rather than reported saved.
        m_stand.gespeichert(kasse);
        emit standGeaendert();
        return Ergebnis::fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden; sie wird nicht "
                                               "überschrieben, und die Zuordnungen dieser Sitzung gehen beim "
                                               "nächsten Laden verloren.")
                                    .arg(zahlungsdatei::dateiname(m_jahr)));
    }
    const QString pfad = umgebung.pfad(zahlungsdatei::dateiname(m_jahr));
    QStringList zeilen;
    // The other ledger's lines come from the last read or write, so its unsaved assignments do not
    // slip into the file.
    for (const bool k : {false, true})
        for (const zahlungsdatei::Zeile& z : k == kasse ? eigene : m_zahlungszeilen[k])
            zeilen << zahlungsdatei::text(z);
    if (const Ergebnis e = textdatei::schreiben(pfad, zeilen); !e)
        return e;
    // Updated only after the write succeeded; otherwise the next save would see no difference and
    // skip the file.
    m_zahlungszeilen[kasse] = std::move(eigene);
    return Ergebnis::erfolg();
}

// Writes the active ledger whatever its state, so changes declined earlier can still be saved.
Ergebnis Konten::speichern(const Umgebung& umgebung) { return ledgerSpeichern(umgebung, m_kasseAktiv); }

// Stops at the first failure: if the bank account cannot be saved, the cash box is not tried and
// stays marked as changed.
Ergebnis Konten::geaenderteSpeichern(const Umgebung& umgebung)
{
    for (const bool kasse : {false, true}) {
        if (!m_stand.ungespeichert(kasse))
            continue;
        const Ergebnis e = ledgerSpeichern(umgebung, kasse);
        if (!e)
            return e;
    }
    return Ergebnis::erfolg();
}

void Konten::abgelehnt()
{
    m_stand.abgelehnt();
    emit standGeaendert();
}
