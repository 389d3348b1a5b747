// Every row goes through Konten::ok, so an imported entry obeys the same checks as a typed one.
#include "Uebernahme.h"

namespace kontoauszug {

Uebernahme uebernehmen(Konten& konten, const std::vector<Vorschlag>& vorschlaege, const Kontext& kontext)
{
    Uebernahme u;
    // The whole import is one undo step of the ledger.
    konten.gruppeBeginnen();
    for (const Vorschlag& v : vorschlaege) {
        if (!v.uebernehmen)
            continue;
        konten.bearbeitungBeenden();
        const buchen::Felder felder{v.datum, v.text, v.einzahlung, v.abheben};
        const buchen::Ergebnis e = konten.ok(felder, zahlungsbezug(v, kontext));
        if (e.ausgang == buchen::Ausgang::Gebucht) {
            ++u.gebucht;
            u.vormerkungen.push_back({konten.jahr(), konten.kasseAktiv(), v.umsatz.referenz, buchen::zeile(felder)});
        } else {
            u.abgelehnt << v.umsatz.position + QStringLiteral(": ") +
                               (e.meldung.isEmpty() ? QStringLiteral("Datum oder Text fehlt.") : e.meldung);
        }
    }
    konten.gruppeBeenden();
    return u;
}

} // namespace kontoauszug
