// Member editing logic: consumption rule, the save check, the reading questions.
#include "Mitgliedsbearbeitung.h"
#include "Testumgebung.h"

#include <vector>

namespace mb = mitgliedsbearbeitung;

namespace {

// One pair of readings as typed, with the text expected for their difference. An empty expectation
// means that there is no consumption to show.
struct VerbrauchFall {
    const char* name;
    const char* anfang;
    const char* ende;
    const char* verbrauch;
};

// GoogleTest finds this function through the namespace of its argument and then prints the case
// name instead of the raw bytes of the struct.
void PrintTo(const VerbrauchFall& f, std::ostream* os) { *os << f.name; }

class Verbrauch : public ::testing::TestWithParam<VerbrauchFall> {};

TEST_P(Verbrauch, KuerzesteDeutscheForm)
{
    const VerbrauchFall& f = GetParam();
    // The result is compared as text, so the form counts as well: "7,5" passes where "7,50" would
    // not.
    EXPECT_EQ(mb::verbrauch(QString::fromUtf8(f.anfang), QString::fromUtf8(f.ende)), QString::fromUtf8(f.verbrauch));
}

// Both readings must be numbers, otherwise the result is empty; an end below the start is allowed
// and gives a negative figure, 17 - 20 = -3. Points for thousands and outer blanks are accepted on
// input, but the result has no such points: 99999,1 - 98765,432 gives "1233,668". The case names
// become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Faelle, Verbrauch,
                         ::testing::Values(VerbrauchFall{"Ganz", "1045", "1121", "76"},
                                           VerbrauchFall{"Komma", "12,5", "20", "7,5"},
                                           VerbrauchFall{"Negativ", "20", "17", "-3"},
                                           VerbrauchFall{"OhneRundungsrest", "12,5", "20,1", "7,6"},
                                           // 1000,3 - 950,2 is 50,0999999999999 in binary; the readings have one decimal.
                                           VerbrauchFall{"OhneRundungsrestBeiGrossenStaenden", "950,2", "1000,3", "50,1"},
                                           VerbrauchFall{"OhneRundungsrestDreiStellen", "98765,432", "99999,1", "1233,668"},
                                           VerbrauchFall{"OhneRundungsrestNegativ", "1000,3", "950,2", "-50,1"},
                                           VerbrauchFall{"Gleich", "340", "340", "0"},
                                           VerbrauchFall{"Tausenderpunkt", "1.045", "1.121", "76"},
                                           VerbrauchFall{"Leerzeichen", " 1045 ", "1121", "76"},
                                           VerbrauchFall{"NurEndstand", "", "1121", ""},
                                           VerbrauchFall{"NurAnfangsstand", "1045", "", ""},
                                           VerbrauchFall{"KeineZahl", "abc", "5", ""},
                                           VerbrauchFall{"EndeKeineZahl", "5", "12a", ""}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// One field of a record, by its position from 0 to 15, the text put into it and the label that the
// refusal has to name.
struct PruefFall {
    const char* name;
    int feld;
    const char* text;
    const char* genannt; // empty: the fields are accepted
};

void PrintTo(const PruefFall& f, std::ostream* os) { *os << f.name; }

class Pruefen : public ::testing::TestWithParam<PruefFall> {};

TEST_P(Pruefen, NenntDasFeld)
{
    const PruefFall& p = GetParam();
    // The other fields hold a plain name or nothing, so a refusal can only come from the field
    // replaced in the next line.
    mb::Satzfelder f = Mitglied::ausZeile(QStringLiteral("Muster;Erika")).felder();
    f[static_cast<std::size_t>(p.feld)] = QString::fromUtf8(p.text);
    const Ergebnis e = mb::pruefen(f);
    // Leaves early for accepted texts, as the checks further down expect a refusal.
    if (*p.genannt == 0) {
        EXPECT_TRUE(e.ok) << e.meldung.toStdString();
        return;
    }
    ASSERT_FALSE(e.ok);
    // The quotation marks belong to the search, so the whole label must match and not just a part
    // of a longer one.
    EXPECT_TRUE(e.meldung.contains(u'"' + QString::fromUtf8(p.genannt) + u'"')) << e.meldung.toStdString();
}

// A number field as the member file holds it is not the user's typing: it passes unchanged, so an old
// record can still be saved; a changed one is checked.
TEST(Mitgliedsbearbeitung, GespeicherteFelderGeltenAlsGelesen)
{
    // Field 6 holds "300.5" and field 8 "12.50", both with a decimal point, which is refused when
    // typed.
    const mb::Satzfelder gespeichert = Mitglied::ausZeile(QStringLiteral("Muster;Erika;;;;;300.5;1;12.50")).felder();
    mb::Satzfelder f = gespeichert;
    // The second argument is the stored record; a number field equal to it is not checked.
    EXPECT_TRUE(mb::pruefen(f, &gespeichert).ok);
    // Now field 8 differs from the stored text and is checked. Field 6 still holds its old "300.5"
    // and comes earlier, yet the message names "Haftpflicht", so the exception works field by
    // field.
    f[8] = QStringLiteral("13.50");
    const Ergebnis e = mb::pruefen(f, &gespeichert);
    ASSERT_FALSE(e.ok);
    EXPECT_TRUE(e.meldung.contains(QStringLiteral("\"Haftpflicht\""))) << e.meldung.toStdString();
    // The message also shows the amount in the form that would be accepted.
    EXPECT_TRUE(e.meldung.contains(QStringLiteral("13,50"))) << e.meldung.toStdString();
}

// A semicolon would split the field and a line break would end the record, so both are refused in
// text and number fields alike. The euro sign and umlauts can be stored, "Ł" cannot. In number
// fields a point passes only as a thousands separator: "1.045" is accepted, "1.04" and "300.5" are
// not. An empty number field is fine, and field 7 takes plain words, as "drei" shows.
INSTANTIATE_TEST_SUITE_P(Faelle, Pruefen,
                         ::testing::Values(PruefFall{"SemikolonStrasse", 2, "Weg 1;2", "Str./HausNr"},
                                           PruefFall{"SemikolonAllein", 11, ";", "Gebäude"},
                                           PruefFall{"SemikolonEndstand", 13, "12;5", "Endstand (Strom)"},
                                           PruefFall{"SemikolonWasser", 14, ";", "Anfangsstand (Wasser)"},
                                           PruefFall{"Zeilenumbruch", 3, "12345\nOrt", "Plz/Ort"},
                                           PruefFall{"Wagenruecklauf", 4, "0123\r4500", "Telefon"},
                                           PruefFall{"NichtInCodepage", 0, "Łukasz", "Name"},
                                           PruefFall{"Umlaute", 0, "Müller-Weiß", ""},
                                           PruefFall{"EuroUndKomma", 2, "Weg 12,50 €", ""},
                                           PruefFall{"Leer", 5, "", ""},
                                           // The number fields take typed German numbers only.
                                           PruefFall{"PraemieMitEuro", 8, "12,50 €", "Haftpflicht"},
                                           PruefFall{"PraemieMitPunkt", 9, "12.50", "Rechtschutz"},
                                           PruefFall{"PraemieKeineZahl", 11, "zwei", "Gebäude"},
                                           PruefFall{"FlaecheMitPunkt", 6, "300.5", "Größe"},
                                           PruefFall{"StandMitPunkt", 15, "1.04", "Endstand (Wasser)"},
                                           PruefFall{"StandMitTausenderpunkt", 13, "1.045", ""},
                                           PruefFall{"StandMitKomma", 12, "1045,5", ""},
                                           PruefFall{"PraemieLeer", 10, "", ""},
                                           PruefFall{"RatenSindKeinBetrag", 7, "drei", ""}),
                         [](const auto& fall) { return std::string(fall.param.name); });

TEST(Pruefen, ErstesFeldGewinnt)
{
    // Starts with all fields empty and spoils fields 1 and 6. The message must name the lower
    // position.
    mb::Satzfelder f;
    f[1] = QStringLiteral("a;b");
    f[6] = QStringLiteral("c;d");
    EXPECT_TRUE(mb::pruefen(f).meldung.contains(QStringLiteral("\"Vorname\"")));
}

} // namespace

namespace {

// Readings of one member for two years and the questions expected, in the order in which they are
// to be asked.
struct LesungFall {
    const char* name;
    const char* strom[2];     // Anfangsstand, Endstand of this year
    const char* wasser[2];
    const char* vorjahr;      // last year's record line, "" for none
    std::vector<const char*> fragen;
};

void PrintTo(const LesungFall& f, std::ostream* os) { *os << f.name; }

// Adds nothing to the base class; it only binds the case type to the test.
class Zaehlerfragen : public ::testing::TestWithParam<LesungFall> {};

TEST_P(Zaehlerfragen, FragtInDerReihenfolgeStromWasser)
{
    const LesungFall& p = GetParam();
    mb::Satzfelder f = Mitglied::ausZeile(QStringLiteral("Muster;Erika")).felder();
    // Fields 12 and 13 are the start and end of the power meter, 14 and 15 those of the water
    // meter.
    f[12] = QString::fromUtf8(p.strom[0]);
    f[13] = QString::fromUtf8(p.strom[1]);
    f[14] = QString::fromUtf8(p.wasser[0]);
    f[15] = QString::fromUtf8(p.wasser[1]);
    QStringList erwartet;
    for (const char* frage : p.fragen)
        erwartet << QString::fromUtf8(frage);
    // The member is kept in a local variable because the call below takes a pointer to it. A null
    // pointer there stands for a member without a record last year.
    const std::optional<Mitglied> vorjahr = *p.vorjahr ? std::optional(Mitglied::ausZeile(QString::fromUtf8(p.vorjahr))) : std::nullopt;
    // Compares the whole list, so a missing, additional or swapped question fails the case.
    EXPECT_EQ(mb::zaehlerFragen(f, vorjahr ? &*vorjahr : nullptr), erwartet);
}

// Last year's record: power 1000 -> 1310 (310 KWh), water 100 -> 130 (30 m³).
constexpr const char* kVorjahr = "Muster;Erika;;;;;;;;;;;1000;1310;100;130";
// These two texts recur in several cases; the consumption questions carry figures and are written
// out in each.
constexpr const char* kStromKleiner = "Der Endstand Strom ist kleiner als der Anfangsstand. Trotzdem speichern?";
constexpr const char* kWasserKleiner = "Der Endstand Wasser ist kleiner als der Anfangsstand. Trotzdem speichern?";

// High consumption is questioned when it is more than three times last year's and at least 100
// above it. With 310 KWh last year, 930 is exactly three times and passes, while 1250 is
// questioned. After a year with 0, 100 is questioned and 99 is not. Water at 100,3 after 0,3 is
// exactly 100 more and is questioned; 150,3 after 50,1 is exactly three times and is not. Without
// a usable figure for last year, only an end below its start is questioned. Readings compare as
// numbers, so "0,30" is not below "0,3".
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zaehlerfragen,
    ::testing::Values(
        LesungFall{"Unauffaellig", {"1310", "1600"}, {"130", "160"}, kVorjahr, {}},
        LesungFall{"StromEndeKleiner", {"1310", "1300"}, {"130", "160"}, kVorjahr, {kStromKleiner}},
        LesungFall{"WasserEndeKleiner", {"1310", "1600"}, {"130", "129,5"}, kVorjahr, {kWasserKleiner}},
        LesungFall{"BeideKleiner", {"1310", "1"}, {"130", "0"}, "", {kStromKleiner, kWasserKleiner}},
        LesungFall{"StromDreifachMitTausenderpunkt", {"1310", "2560"}, {"130", "160"}, kVorjahr,
                   {"Der Stromverbrauch von 1.250 KWh ist mehr als dreimal so hoch wie im Vorjahr (310 KWh). "
                    "Trotzdem speichern?"}},
        LesungFall{"GenauDreifachFragtNicht", {"1310", "2240"}, {"130", "160"}, kVorjahr, {}},
        // 100 m³ more but not three times: 30 -> 89 is three times but only 59 above.
        LesungFall{"DreifachAberNichtHundertMehr", {"1310", "1600"}, {"130", "219"}, kVorjahr, {}},
        LesungFall{"WasserDreifachUndHundertMehr", {"1310", "1600"}, {"130", "260,5"}, kVorjahr,
                   {"Der Wasserverbrauch von 130,5 m³ ist mehr als dreimal so hoch wie im Vorjahr (30 m³). "
                    "Trotzdem speichern?"}},
        LesungFall{"VorjahrOhneVerbrauch", {"0", "100"}, {"0", "99"}, "Muster;Erika;;;;;;;;;;;500;500;7;7",
                   {"Der Stromverbrauch von 100 KWh ist mehr als dreimal so hoch wie im Vorjahr (0 KWh). "
                    "Trotzdem speichern?"}},
        LesungFall{"OhneVorjahrNurDieStaende", {"0", "99999"}, {"0", "5000"}, "", {}},
        LesungFall{"VorjahrOhneEndstand", {"0", "99999"}, {"0", "5000"}, "Muster;Erika;;;;;;;;;;;1000;;100;", {}},
        LesungFall{"LeerOderKeineZahlFragtNicht", {"1310", ""}, {"abc", "5"}, kVorjahr, {}},
        LesungFall{"GrosseZahlen", {"0", "1234567"}, {"130", "160"}, kVorjahr,
                   {"Der Stromverbrauch von 1.234.567 KWh ist mehr als dreimal so hoch wie im Vorjahr (310 KWh). "
                    "Trotzdem speichern?"}},
        // Readings with decimals: the thresholds hold for the decimal figures, not for their binary residues.
        LesungFall{"GenauDreifachMitKommastellen", {"1310", "1600"}, {"2000,2", "2150,5"},
                   "Muster;Erika;;;;;;;;;;;1000;1310;950,2;1000,3", {}},
        LesungFall{"GenauHundertMehrMitKommastellen", {"1310", "1600"}, {"2000,2", "2100,5"},
                   "Muster;Erika;;;;;;;;;;;1000;1310;0,1;0,4",
                   {"Der Wasserverbrauch von 100,3 m³ ist mehr als dreimal so hoch wie im Vorjahr (0,3 m³). "
                    "Trotzdem speichern?"}},
        LesungFall{"VorjahrMitKommastellenOhneRest", {"1310", "1600"}, {"2000,2", "2151"},
                   "Muster;Erika;;;;;;;;;;;1000;1310;950,2;1000,3",
                   {"Der Wasserverbrauch von 150,8 m³ ist mehr als dreimal so hoch wie im Vorjahr (50,1 m³). "
                    "Trotzdem speichern?"}},
        LesungFall{"GleichMitKommastellenNichtKleiner", {"1310", "1600"}, {"0,3", "0,30"}, kVorjahr, {}},
        LesungFall{"KleinerUndDreifach", {"1310", "1000"}, {"130", "400"}, kVorjahr,
                   {kStromKleiner, "Der Wasserverbrauch von 270 m³ ist mehr als dreimal so hoch wie im Vorjahr (30 m³). "
                                   "Trotzdem speichern?"}}),
    [](const auto& fall) { return std::string(fall.param.name); });

} // namespace
