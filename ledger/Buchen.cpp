// Posting refuses what would corrupt the file: a ";" adds a field, an odd date breaks the date order.
#include "Buchen.h"

#include "Buchung.h"
#include "Cp1252.h"
#include "Eingabe.h"

namespace buchen {
namespace {

// The field labels, handed on so that a message about an amount says which of the two fields it
// means.
const QString kEinzahlen = QStringLiteral("Einzahlen");
const QString kAbheben = QStringLiteral("Abheben");

// Blank text becomes "0,00"; other text passes unchanged, surrounding spaces included.
QString betragText(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("0,00") : text; }

} // namespace

// Stops at the first failing check, so at most one message comes back.
std::optional<QString> pruefen(const Felder& f)
{
    if (!buchung::istDatum(f[0]))
        return QStringLiteral("Das Datum \"%1\" ist kein gültiges Datum. Bitte geben Sie es in der Form "
                              "TT.MM.JJJJ ein, zum Beispiel 05.01.2012, oder wählen Sie den Tag im Kalender.")
            .arg(f[0]);
    // Only the Vorgang needs this test of its own: a date that passed istDatum holds nothing but
    // digits and dots.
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
        // This also refuses a number beyond single range, which the balance could not hold.
        if (!buchung::betrag(text))
            return QStringLiteral("Der Betrag \"%1\" im Feld \"%2\" ist keine Zahl. Bitte geben Sie ihn mit "
                                  "Dezimalkomma ein, zum Beispiel 125,50.")
                .arg(text, name);
    }
    return std::nullopt;
}

// Checks nothing itself, so pruefen must have passed first. With an empty deposit, "05.01.2012",
// "Pacht" and "125,50" give "05.01.2012;Pacht;0,00;125,50".
QString zeile(const Felder& f) { return f[0] + u';' + f[1] + u';' + betragText(f[2]) + u';' + betragText(f[3]); }

// An unreadable date gives false here and is left for pruefen to refuse.
bool ausserhalbDesJahres(const Felder& felder, const QString& jahr)
{
    return buchung::istDatum(felder[0]) && felder[0].mid(6) != jahr;
}

} // namespace buchen
