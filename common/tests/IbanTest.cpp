// The IBAN and BIC checks from a table of typed texts, the way treasurers type them.
#include "Iban.h"

#include <gtest/gtest.h>

namespace {

// Checks iban::ibanGueltig, iban::bicGueltig and iban::normalform against typed texts. The first
// two tests share this row type: each row's name goes into the trace, its text through the
// function, and the answer must equal gueltig. The IBAN table covers spelling, country lengths and
// check digits, the BIC table only the form, since a BIC carries no check digits. The last test
// looks at the cleaned text itself.
struct Fall {
    const char* name;
    const char16_t* text;
    bool gueltig;
};

TEST(Iban, PruefungNachLaengeUndPruefziffern)
{
    // The check digits make the rearranged number leave 1 when divided by 97. In the row with one
    // mistyped digit the last 0 becomes 1; six digits (131489 for DE89) follow it there, so the
    // number grows by 1000000, which leaves 27, and the remainder is 28 instead of 1.
    const Fall faelle[] = {
        {"deutsche IBAN am Stück", u"DE89370400440532013000", true},
        {"in Vierergruppen", u"DE89 3704 0044 0532 0130 00", true},
        {"klein geschrieben", u"de89 3704 0044 0532 0130 00", true},
        {"Tab und geschütztes Leerzeichen", u"DE89\t3704\u00a00044 0532 0130 00", true},
        {"Blanks an den Rändern", u"  DE89370400440532013000 ", true},
        {"Österreich", u"AT611904300234573201", true},
        {"Schweiz", u"CH9300762011623852957", true},
        {"Niederlande mit Buchstaben", u"NL91ABNA0417164300", true},
        {"Frankreich mit Buchstabe im Konto", u"FR1420041010050500013M02606", true},
        {"Großbritannien", u"GB82WEST12345698765432", true},
        {"kürzeste: Norwegen", u"NO9386011117947", true},
        {"Land ohne feste Länge in der Liste", u"XK051212012345678906", true},
        {"eine Ziffer vertippt", u"DE89370400440532013001", false},
        {"zwei Ziffern vertauscht", u"DE89370400440532031000", false},
        {"Prüfziffern passen, Länge nicht (DE hat 22)", u"DE5137040044053201300", false},
        {"eine Stelle zu viel", u"DE893704004405320130000", false},
        {"leer", u"", false},
        {"nur Blanks", u"   ", false},
        {"zu kurz", u"DE00 1111", false},
        {"Beispiel mit falschen Prüfziffern", u"DE44 1234 5678 0000 1122 33", false},
        {"Buchstaben statt Prüfziffern", u"DEAB370400440532013000", false},
        {"Ziffer statt Land", u"D189370400440532013000", false},
        {"Umlaut im Konto", u"DE89370400440532013Ä00", false},
        {"Bindestriche", u"DE89-3704-0044-0532-0130-00", false},
        {"länger als 34", u"XK05121201234567890612345678901234567", false},
        {"Text", u"keine IBAN", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(iban::ibanGueltig(QString::fromUtf16(f.text)), f.gueltig);
    }
}

TEST(Iban, BicNachForm)
{
    // Length counts after the blanks are gone: "cobade ff 370" has eleven characters and passes.
    // The first six must be letters, while digits may follow from the seventh on, as in
    // "GENODEF1".
    const Fall faelle[] = {
        {"elf Stellen", u"SOLADES1GTS", true},
        {"acht Stellen", u"COBADEFF", true},
        {"acht Stellen mit Ziffern im Ort", u"GENODEF1", true},
        {"klein und mit Blanks", u"cobade ff 370", true},
        {"leer", u"", false},
        {"vier Zeichen", u"SOLA", false},
        {"neun Zeichen", u"COBADEFF3", false},
        {"zwölf Zeichen", u"SOLADES1GTSX", false},
        {"Ziffer in der Bank", u"C0BADEFF", false},
        {"Ziffer im Land", u"COBAD3FF", false},
        {"Sonderzeichen in der Filiale", u"COBADEFF-37", false},
        {"Umlaut", u"CÖBADEFF", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(iban::bicGueltig(QString::fromUtf16(f.text)), f.gueltig);
    }
}

TEST(Iban, NormalformOhneLeerraumInGrossbuchstaben)
{
    EXPECT_EQ(iban::normalform(QString::fromUtf16(u"de89 3704\t0044\u00a00532 0130 00")), "DE89370400440532013000");
    // Upper-casing by Unicode rules would turn "ö" into "Ö" and fail here.
    EXPECT_EQ(iban::normalform(QString::fromUtf16(u"cöbadeff")), QString::fromUtf8("CöBADEFF")) << "only ASCII letters change";
}

} // namespace
