// Tables of number texts: reading, plain text, the patterns and the statements' rounding.
#include "Zahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zahlen;

// Pins down the number functions with tables of values and exact texts. Reading comes first, then
// a round trip that feeds written texts back into the reader, then plain text, the patterns, the
// limits of float and double, and year arithmetic. Two kinds of rounding are kept apart: format()
// rounds the decimal text, half away from zero, whereas round0() and round2() round the binary
// value, half to even. The same number can therefore give different cents, and the tests fix both
// results.
TEST(Zahlen, LesenNimmtDeutscheSchreibweise)
{
    struct Fall { const char16_t* text; std::optional<double> wert; };
    // Points are skipped wherever they stand in the mantissa, so "1.2345" is 12345, but "." alone
    // has no digit and "1E.5" has a point in the exponent; both are refused. "1E400" is well
    // formed but too large for a double.
    const Fall faelle[] = {
        {u"12,5", 12.5}, {u" 12,5 ", 12.5}, {u"1.234,5", 1234.5}, {u"0.00", 0.0}, {u"1.2345", 12345.0},
        {u"-3", -3.0}, {u"+7", 7.0}, {u"0,25", 0.25}, {u",5", 0.5}, {u"-0,00", 0.0},
        {u"", std::nullopt}, {u"   ", std::nullopt}, {u"abc", std::nullopt}, {u"12a", std::nullopt},
        {u"1,2,3", std::nullopt}, {u"-", std::nullopt}, {u"1 2", std::nullopt}, {u"--1", std::nullopt},
        {u".", std::nullopt},
        // the exponent form that text() writes for very small and very large values
        {u"-7,629395E-06", -7.629395e-06}, {u"1,234568E+07", 12345680.0}, {u"1E+20", 1e20}, {u"1,5e3", 1500.0},
        {u" 2,5E-3 ", 0.0025}, {u"1E5", 1e5}, {u"-1,4210854715202E-14", -1.4210854715202e-14},
        {u"E5", std::nullopt}, {u"1E", std::nullopt}, {u"1E+", std::nullopt}, {u"1E5,5", std::nullopt},
        {u"1E.5", std::nullopt}, {u"1E5E5", std::nullopt}, {u"1E 5", std::nullopt}, {u"1E400", std::nullopt},
        {u"-E-5", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.text).toStdString());
        // Optionals compare by presence and by exact value. The row "-0,00" passes with either
        // sign of zero, because -0.0 equals 0.0.
        EXPECT_EQ(leseDouble(QString::fromUtf16(f.text)), f.wert);
    }
}

// Every plain text the program writes reads back, however small or large the value: the same text
// comes out when the value read is written again.
TEST(Zahlen, JederGeschriebeneTextLiestSichZurueck)
{
    // The values lie on both sides of the switch to the exponent form, such as 1e-4 and 9.99e-5,
    // and reach down to the smallest normal double.
    const double werte[] = {0.0, 1.0, -3.0, 0.1, 1234.5, -7.62939453125e-06, 1.4210854715202004e-14, 1e-4, 9.99e-5,
                            1234567.0, 12345678.0, -12345678.0, 1e15, 1e16, 1e20, -1e40, 1e300, 1e308, 2.2250738585072014e-308};
    for (const double w : werte) {
        const QString t = text(w);
        SCOPED_TRACE(t.toStdString());
        const auto d = leseDouble(t);
        ASSERT_TRUE(d.has_value());
        // Texts are compared, not values: 15 digits do not identify every double.
        // 1.4210854715202004e-14 is written "1,4210854715202E-14" and reads back as a slightly
        // different number that gives the same text.
        EXPECT_EQ(text(*d), t);
        EXPECT_EQ(format(t, Muster::ZweiStellen), format(w, Muster::ZweiStellen));
        // Converting a double beyond the float range is undefined, so 1e300 and its like skip this
        // part; 3.4e38 lies just below the largest float.
        if (std::fabs(w) <= 3.4e38) {
            const float f = static_cast<float>(w);
            const QString tf = text(f);
            SCOPED_TRACE(tf.toStdString());
            const auto s = leseSingle(tf);
            ASSERT_TRUE(s.has_value());
            EXPECT_EQ(text(*s), tf);
        }
    }
    EXPECT_EQ(text(-7.629395e-06f), "-7,629395E-06");
    EXPECT_EQ(text(12345680.0f), "1,234568E+07");
}

TEST(Zahlen, SingleWirdNachDemLesenGerundet)
{
    EXPECT_EQ(*leseSingle("0,1"), 0.1f);
    // The nearest float to 0.1 is not the nearest double, so widening it does not give 0.1; as a
    // double it is written "0,100000001490116".
    EXPECT_NE(static_cast<double>(*leseSingle("0,1")), 0.1);
    // 1e50 fits a double but not a float, so the range has to be checked again after the reading.
    EXPECT_FALSE(leseSingle("1e50").has_value());
}

TEST(Zahlen, TextOhneMuster)
{
    EXPECT_EQ(text(1234.0f), "1234");
    EXPECT_EQ(text(12.5f), "12,5");
    EXPECT_EQ(text(0.0f), "0");
    EXPECT_EQ(text(-0.0f), "0");
    EXPECT_EQ(text(-3.0f), "-3");
    EXPECT_EQ(text(0.1f), "0,1");
    EXPECT_EQ(text(1234.5f), "1234,5");
    // The sum is 0.30000000000000004 as a double; the 15-digit limit drops the tail.
    EXPECT_EQ(text(0.1 + 0.2), "0,3");
    EXPECT_EQ(text(1234.5), "1234,5");
    EXPECT_EQ(text(308.5), "308,5");
    EXPECT_EQ(text(0.1f + 0.2f), "0,3");
    EXPECT_EQ(text(static_cast<double>(0.1f)), "0,100000001490116");
    EXPECT_EQ(text(1000000.0f), "1000000");
    EXPECT_EQ(text(0.0001), "0,0001");
}

TEST(Zahlen, MusterRundenHalbeVonNullWeg)
{
    struct Fall { double wert; const char* erwartet; };
    // 2.675 is stored a little below the half, yet gives "2,68", because its text "2,675" is what
    // gets rounded. Negative values that round to zero lose their sign: -0.001 gives "0,00", not
    // "-0,00".
    const Fall faelle[] = {
        {2.675, "2,68"}, {1.005, "1,01"}, {0.125, "0,13"}, {-2.5, "-2,50"}, {308.5, "308,50"},
        {1234.5, "1234,50"}, {0.0, "0,00"}, {-12.5, "-12,50"}, {0.004, "0,00"}, {99.995, "100,00"},
        {-0.001, "0,00"}, {-0.0, "0,00"}, {-7.629395e-06, "0,00"}, {1e-7, "0,00"}, {123456789.125, "123456789,13"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(format(f.wert, Muster::ZweiStellen), QString::fromUtf8(f.erwartet));
    }
    // a single is first written with 7 digits: 0.125f is exact, 2.675f reads "2.675" at 7 digits
    EXPECT_EQ(format(2.675f, Muster::ZweiStellen), "2,68");
    EXPECT_EQ(format(1234.5f, Muster::ZweiStellen), "1234,50");
}

// The ends of the range: the longest texts there are (309 digits before the decimals of the largest
// double), the smallest values, and the roundings just below 0,01.
TEST(Zahlen, TexteAnDenGrenzenDesBereichs)
{
    const double groesste = std::numeric_limits<double>::max();
    EXPECT_EQ(text(groesste), "1,79769313486232E+308");
    // The 15 significant digits are followed by 294 zeros, 309 digits in all; the digits a double
    // holds beyond the fifteenth do not appear.
    EXPECT_EQ(format(groesste, Muster::ZweiStellen), QStringLiteral("179769313486232") + QString(294, u'0') + QStringLiteral(",00"));
    EXPECT_EQ(format(-groesste, Muster::EuroEinLeer),
              QStringLiteral("-179769313486232") + QString(294, u'0') + QStringLiteral(",00 €"));
    EXPECT_EQ(text(std::numeric_limits<double>::denorm_min()), "4,94065645841247E-324");
    EXPECT_EQ(format(std::numeric_limits<double>::denorm_min(), Muster::ZweiStellen), "0,00");
    EXPECT_EQ(text(1e100), "1E+100");
    EXPECT_EQ(text(-2.5e-300), "-2,5E-300");
    // The value has 16 digits, so writing it with 15 already rounds it up to 1E+15, before the two
    // decimals come into play.
    EXPECT_EQ(format(999999999999999.9, Muster::ZweiStellen), "1000000000000000,00");
    EXPECT_EQ(text(std::numeric_limits<float>::max()), "3,402823E+38");
    EXPECT_EQ(format(-std::numeric_limits<float>::max(), Muster::ZweiStellen), "-3402823" + QString(32, u'0') + ",00");
    EXPECT_EQ(text(std::numeric_limits<float>::denorm_min()), "1,401298E-45");
    // The text is rounded once, straight to two decimals: 0.0005 is far below the half cent, while
    // 0.005 is exactly half in its text and goes up.
    EXPECT_EQ(format(0.0005, Muster::ZweiStellen), "0,00");
    EXPECT_EQ(format(0.005, Muster::ZweiStellen), "0,01");
    EXPECT_EQ(format(0.009995, Muster::ZweiStellen), "0,01");
    EXPECT_EQ(format(99999.995f, Muster::ZweiStellen), "99999,99"); // the single holds 99999,9921875
    // A text longer than any number text reads as any other.
    EXPECT_EQ(leseDouble(QString(200, u'9')), 1e200);
    // The point is skipped, so the text is a 1 with 150 zeros and a half; at that size the half is
    // lost in the double on both sides of the comparison.
    EXPECT_EQ(leseDouble(QStringLiteral("1.") + QString(150, u'0') + QStringLiteral(",5")), 1e150 + 0.5);
}

TEST(Zahlen, MusterVarianten)
{
    EXPECT_EQ(format(123.0, Muster::MinusZweiStellen), "-123,00");
    EXPECT_EQ(format(0.0, Muster::MinusZweiStellen), "-0,00");
    EXPECT_EQ(format(-5.0, Muster::MinusZweiStellen), "--5,00");
    EXPECT_EQ(format(1234.5, Muster::EuroZweiLeer), QString::fromUtf8("1234,50  €"));
    EXPECT_EQ(format(-250.0, Muster::EuroEinLeer), QString::fromUtf8("-250,00 €"));
    EXPECT_EQ(format(QStringLiteral("12,5"), Muster::ZweiStellen), "12,50");
    // A null text is no number and comes back as it is; QString counts it equal to "".
    EXPECT_EQ(format(QString(), Muster::ZweiStellen), "");
    EXPECT_EQ(format(QStringLiteral("abc"), Muster::EuroEinLeer), "abc");
}

TEST(Zahlen, RundenZurGeradenNachbarzahl)
{
    EXPECT_EQ(round0(2.5), 2.0);
    EXPECT_EQ(round0(3.5), 4.0);
    EXPECT_EQ(round0(308.5f), 308.0f);
    EXPECT_EQ(round0(-2.5), -2.0);
    // 0.125 is exact in binary and thus a true half, which goes to the even 0.12; format() makes
    // "0,13" of it.
    EXPECT_EQ(round2(0.125), 0.12);
    // The stored value lies just below 2.675, so it is no half and goes down, while format() gives
    // "2,68" for the same number.
    EXPECT_EQ(round2(2.675), 2.67);
    EXPECT_EQ(round2(308.5), 308.5);
    EXPECT_FLOAT_EQ(round2(12.345f), 12.35f); // 12.345f lies a little above the half
}

// Cents are what the pattern prints: the decimal text rounded half away from zero, in the precision of the
// value (a single's 7 digits), not the binary value times 100.
TEST(Zahlen, CentWieDasMusterSchreibt)
{
    EXPECT_EQ(cent(2.675), 268);   // 2.675 is a little below the half in binary; its text is not
    EXPECT_EQ(cent(2.675f), 268);
    EXPECT_EQ(cent(1.005), 101);
    EXPECT_EQ(cent(-12.5), -1250);
    EXPECT_EQ(cent(-0.004), 0);
    EXPECT_EQ(cent(-2.5), -250);
    EXPECT_EQ(cent(603.1f), 60310);
    EXPECT_EQ(cent(12345678.0f), 1234568000); // 7 digits of a single
    EXPECT_EQ(cent(9999999999999.99), 999999999999999);
    EXPECT_EQ(cent(1e13), std::nullopt);
    EXPECT_EQ(cent(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(cent(std::numeric_limits<float>::quiet_NaN()), std::nullopt);
}

TEST(Zahlen, Jahre)
{
    EXPECT_EQ(jahrPlus("2012", -1), "2011");
    EXPECT_EQ(jahrPlus("2012", 1), "2013");
    EXPECT_EQ(jahrPlus("x", 1), "");
    // 2147483647 is the largest 32-bit integer, so the year has to be read and added in a wider
    // type.
    EXPECT_EQ(jahrPlus("2147483647", 1), "2147483648"); // a hand-edited year never overflows
    EXPECT_EQ(jahrPlus("-2147483648", -1), "-2147483649");
}
