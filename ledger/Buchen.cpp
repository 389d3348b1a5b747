// Posting refuses what would corrupt the file: a ";" adds a field, an odd date breaks the date order.
#include "Buchen.h"

#include "Buchung.h"
#include "Cp1252.h"
#include "Eingabe.h"
#include "Felder.h"
#include "Kontodatei.h"

#include <limits>

namespace buchen {
namespace {

const QString kEinzahlen = QStringLiteral("Einzahlen");
const QString kAbheben = QStringLiteral("Abheben");

// A blank amount, spaces included, becomes "0,00"; other text is kept exactly as typed.
QString betragText(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("0,00") : text; }

} // namespace

// Returns the message for the first rule broken, in the order date, text, deposit, withdrawal, or
// nullopt if the posting may be written.
std::optional<QString> pruefen(const Felder& f)
{
    if (!buchung::istDatum(f[0]))
        return QStringLiteral("Das Datum \"%1\" ist kein gültiges Datum. Bitte geben Sie es in der Form "
                              "TT.MM.JJJJ ein, zum Beispiel 05.01.2012, oder wählen Sie den Tag im Kalender.")
            .arg(f[0]);
    if (f[1].contains(u';'))
        return QStringLiteral("Der Vorgang darf kein Semikolon (;) enthalten, denn es trennt in der Kontodatei die "
                              "Felder. Bitte verwenden Sie zum Beispiel ein Komma.");
    if (f[1].contains(u'\r') || f[1].contains(u'\n'))
        return QStringLiteral("Der Vorgang darf keinen Zeilenumbruch enthalten, denn jede Buchung ist eine Zeile der "
                              "Kontodatei.");
    if (auto meldung = cp1252::pruefeFeld(f[1], QStringLiteral("Vorgang")))
        return meldung;
    for (const auto& [text, name] : {std::pair{f[2], kEinzahlen}, std::pair{f[3], kAbheben}}) {
        // Typed amounts take a "." only as a thousands mark; the file rule would read "12.50" as 1250.
        if (auto meldung = eingabe::pruefeBetrag(text, name))
            return meldung;
        if (!buchung::betrag(text))
            return QStringLiteral("Der Betrag \"%1\" im Feld \"%2\" ist keine Zahl. Bitte geben Sie ihn mit "
                                  "Dezimalkomma ein, zum Beispiel 125,50.")
                .arg(text, name);
    }
    return std::nullopt;
}

// Does no checks itself, so pruefen has to come first. Date 05.01.2012, text Beitrag, deposit
// 12,50 and a blank withdrawal give "05.01.2012;Beitrag;12,50;0,00".
QString zeile(const Felder& f) { return f[0] + u';' + f[1] + u';' + betragText(f[2]) + u';' + betragText(f[3]); }

// Replaces the row chosen through waehlen, or appends a new one. Each refusal comes before the
// first change, so a rejected posting leaves the list, the edit mode and the undo step as they
// were.
Ergebnis ok(Programmzustand& zustand, const Felder& felder)
{
    if (felder[0].isEmpty() || felder[1].isEmpty())
        return {};
    if (const QString& datei = zustand.buchungsstand.unlesbar(zustand.konto.KasseAktiv); !datei.isEmpty())
        return {Ausgang::Abgelehnt, kontodatei::gesperrtText(datei)};
    if (auto meldung = pruefen(felder))
        return {Ausgang::Abgelehnt, *meldung};

    Kontozustand& konto = zustand.konto;
    QStringList& liste = konto.Buchungsliste();
    // Must run before the list is touched, because rueckgaengig brings back the list as handed
    // over here. liste is a reference, so the changes below go straight into the state.
    zustand.buchungsstand.schrittMerken(konto.KasseAktiv, liste);
    // GewaehlteZeile counts from 1: row 3 is index 2, and 0 becomes -1. An index outside the list
    // makes the posting a new row, even in edit mode.
    const qsizetype gewaehlt = qsizetype(konto.GewaehlteZeile) - 1;
    if (konto.Bearbeitungsmodus && gewaehlt >= 0 && gewaehlt < liste.size()) {
        for (qsizetype i = 0; i < liste.size(); ++i) {
            if (i == gewaehlt) {
                liste[i] = zeile(felder);
                continue;
            }
            const QStringList f = felder::aufteilen(liste[i]);
            // Replacing a row also trims the others: a valid row with more than kFelder fields
            // keeps only its first kFelder. Shorter or invalid rows stay untouched, and appending
            // trims nothing.
            if (f.size() > buchung::kFelder && buchung::istGueltig(f))
                liste[i] = QStringList(f.mid(0, buchung::kFelder)).join(u';');
        }
    } else {
        liste.append(zeile(felder));
    }
    // Without this the next posting would overwrite the same row instead of being appended.
    konto.Bearbeitungsmodus = false;
    zustand.buchungsstand.geaendert(konto.KasseAktiv);
    return {Ausgang::Gebucht, {}};
}

Ergebnis loeschen(Programmzustand& zustand, const Felder& felder)
{
    Kontozustand& konto = zustand.konto;
    if (felder[0].isEmpty() || felder[1].isEmpty() || !konto.Bearbeitungsmodus)
        return {};
    QStringList& liste = konto.Buchungsliste();
    const qsizetype gewaehlt = qsizetype(konto.GewaehlteZeile) - 1;
    // Edit mode ends even if the row turns out not to exist. After a removal GewaehlteZeile keeps
    // its old number, which then belongs to the following posting, so it must not be used until
    // waehlen sets it again.
    konto.Bearbeitungsmodus = false;
    if (gewaehlt < 0 || gewaehlt >= liste.size())
        return {};
    // Noted only once the row is known to exist, so a deletion that does nothing leaves no undo
    // step behind.
    zustand.buchungsstand.schrittMerken(konto.KasseAktiv, liste);
    liste.removeAt(gewaehlt);
    zustand.buchungsstand.geaendert(konto.KasseAktiv);
    return {Ausgang::Gebucht, {}};
}

bool rueckgaengig(Programmzustand& zustand)
{
    Kontozustand& konto = zustand.konto;
    // Steps are kept by KasseAktiv, so only the account now active goes back. With nothing to
    // undo, the list and the edit mode stay as they are.
    auto vorher = zustand.buchungsstand.rueckgaengig(konto.KasseAktiv);
    if (!vorher)
        return false;
    konto.Buchungsliste() = std::move(*vorher);
    // The whole list was exchanged, so the chosen row number may now point at a different posting.
    konto.Bearbeitungsmodus = false;
    return true;
}

bool ausserhalbDesJahres(const Felder& felder, const QString& jahr)
{
    // In TT.MM.JJJJ the year starts at index 6: "05.01.2012" gives "2012". An invalid date yields
    // false here; pruefen is what reports it.
    return buchung::istDatum(felder[0]) && felder[0].mid(6) != jahr;
}

std::optional<Felder> waehlen(Programmzustand& zustand, int zeile)
{
    Kontozustand& konto = zustand.konto;
    const QStringList& liste = konto.Buchungsliste();
    // GewaehlteZeile is 16 bits wide; a row beyond it could not be found again.
    if (zeile < 1 || zeile > liste.size() || zeile > std::numeric_limits<qint16>::max())
        return std::nullopt;
    // Set only after the range check, so a refused row leaves the earlier choice in force. From
    // here on ok replaces this row and loeschen may remove it.
    konto.Bearbeitungsmodus = true;
    konto.GewaehlteZeile = static_cast<qint16>(zeile);
    const QStringList f = felder::aufteilen(liste[zeile - 1]);
    return Felder{f[0], felder::feld(f, 1), felder::feld(f, 2), felder::feld(f, 3)};
}

} // namespace buchen
