// Every row goes through buchen::ok, so an imported entry obeys the same checks as a typed one.
#include "Uebernahme.h"

#include "Buchen.h"

namespace kontoauszug {

Uebernahme uebernehmen(Programmzustand& zustand, const std::vector<Vorschlag>& vorschlaege)
{
    Uebernahme u;
    // The whole import is one undo step of the ledger.
    const bool kasse = zustand.konto.KasseAktiv;
    zustand.buchungsstand.gruppeBeginnen(kasse);
    for (const Vorschlag& v : vorschlaege) {
        if (!v.uebernehmen)
            continue;
        zustand.konto.Bearbeitungsmodus = false;
        const buchen::Felder felder{v.datum, v.text, v.einzahlung, v.abheben};
        const buchen::Ergebnis e = buchen::ok(zustand, felder);
        if (e.ausgang == buchen::Ausgang::Gebucht) {
            ++u.gebucht;
            u.vormerkungen.push_back({zustand.Jahr, zustand.konto.KasseAktiv, v.umsatz.referenz, buchen::zeile(felder)});
        } else {
            u.abgelehnt << v.umsatz.position + QStringLiteral(": ") +
                               (e.meldung.isEmpty() ? QStringLiteral("Datum oder Text fehlt.") : e.meldung);
        }
    }
    zustand.buchungsstand.gruppeBeenden(kasse);
    return u;
}

} // namespace kontoauszug
