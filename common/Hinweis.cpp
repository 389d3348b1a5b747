// The "Hinweis" boxes, built in this one place.
#include "Hinweis.h"

namespace hinweis {

void warnen(const Umgebung& umgebung, const QString& text, Symbol symbol)
{
    umgebung.melde(text, kTitel, Knoepfe::Ok, symbol);
}

bool warnen(const Umgebung& umgebung, const Ergebnis& e, Symbol symbol)
{
    if (!e)
        warnen(umgebung, e.meldung, symbol);
    // The box is modal, so the caller gets the result after the user has closed it and can branch
    // on it.
    return e.ok;
}

void mitteilen(const Umgebung& umgebung, const QString& text) { umgebung.melde(text, kTitel, Knoepfe::Ok, Symbol::Keins); }

bool fragen(const Umgebung& umgebung, const QString& text, Symbol symbol)
{
    // Any answer other than Ja counts as No.
    return umgebung.melde(text, kTitel, Knoepfe::JaNein, symbol) == Antwort::Ja;
}

Antwort fragenMitAbbrechen(const Umgebung& umgebung, const QString& text)
{
    const Antwort a = umgebung.melde(text, kTitel, Knoepfe::JaNeinAbbrechen);
    // Antwort also has Ok; it is folded into Abbrechen, so callers handle three cases.
    return a == Antwort::Ja || a == Antwort::Nein ? a : Antwort::Abbrechen;
}

} // namespace hinweis
