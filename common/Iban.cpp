// IBAN and BIC checks on the typed texts; no bank directory, only what the form itself can prove.
#include "Iban.h"

namespace iban {
namespace {

bool buchstabe(QChar c) { return c >= u'A' && c <= u'Z'; }
bool ziffer(QChar c) { return c >= u'0' && c <= u'9'; }
bool alnum(QChar c) { return buchstabe(c) || ziffer(c); }

// IBAN lengths of the countries of the SEPA area (including the territories with their own country
// code); a mistyped German IBAN one digit short must not pass just because its check digits happen to fit.
struct Laenge {
    char land[3];
    int laenge;
};
constexpr Laenge kLaengen[] = {
    {"AD", 24}, {"AT", 20}, {"BE", 16}, {"BG", 22}, {"BL", 27}, {"CH", 21}, {"CY", 28}, {"CZ", 24},
    {"DE", 22}, {"DK", 18}, {"EE", 20}, {"ES", 24}, {"FI", 18}, {"FR", 27}, {"GB", 22}, {"GF", 27},
    {"GG", 22}, {"GI", 23}, {"GP", 27}, {"GR", 27}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IM", 22},
    {"IS", 26}, {"IT", 27}, {"JE", 22}, {"LI", 21}, {"LT", 20}, {"LU", 20}, {"LV", 21}, {"MC", 27},
    {"MF", 27}, {"MQ", 27}, {"MT", 31}, {"NC", 27}, {"NL", 18}, {"NO", 15}, {"PF", 27}, {"PL", 28},
    {"PM", 27}, {"PT", 25}, {"RE", 27}, {"RO", 24}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27},
    {"TF", 27}, {"VA", 22}, {"WF", 27}, {"YT", 27},
};

int laengeFuer(const QString& land)
{
    for (const Laenge& l : kLaengen)
        if (land == QLatin1String(l.land, 2))
            return l.laenge;
    return 0;
}

} // namespace

QString normalform(const QString& text)
{
    QString n;
    n.reserve(text.size());
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        n.append(c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c);
    }
    return n;
}

bool ibanGueltig(const QString& text)
{
    const QString n = normalform(text);
    if (n.size() < 15 || n.size() > 34)
        return false;
    if (!buchstabe(n[0]) || !buchstabe(n[1]) || !ziffer(n[2]) || !ziffer(n[3]))
        return false;
    for (QChar c : n)
        if (!alnum(c))
            return false;
    if (const int laenge = laengeFuer(n.left(2)); laenge != 0 && n.size() != laenge)
        return false;

    // The country and check digits move to the end, letters count 10 to 35; the remainder is taken
    // digit by digit so no big number is needed.
    const QString umgestellt = n.mid(4) + n.left(4);
    int rest = 0;
    for (QChar c : umgestellt) {
        if (ziffer(c)) {
            rest = (rest * 10 + (c.unicode() - u'0')) % 97;
        } else {
            const int wert = c.unicode() - u'A' + 10;
            rest = (rest * 100 + wert) % 97;
        }
    }
    return rest == 1;
}

bool bicGueltig(const QString& text)
{
    const QString n = normalform(text);
    if (n.size() != 8 && n.size() != 11)
        return false;
    for (int i = 0; i < 6; ++i)
        if (!buchstabe(n[i]))
            return false;
    for (qsizetype i = 6; i < n.size(); ++i)
        if (!alnum(n[i]))
            return false;
    return true;
}

} // namespace iban
