// Tables of number texts: reading, plain text, the patterns and the statements' rounding.
#include "Zahlen.h"

#include <gtest/gtest.h>

using namespace zahlen;

TEST(Zahlen, LesenNimmtDeutscheSchreibweise)
{
    struct Fall { const char16_t* text; std::optional<double> wert; };
    const Fall faelle[] = {
        {u"12,5", 12.5}, {u" 12,5 ", 12.5}, {u"1.234,5", 1234.5}, {u"0.00", 0.0}, {u"1.2345", 12345.0},
        {u"-3", -3.0}, {u"+7", 7.0}, {u"0,25", 0.25}, {u",5", 0.5}, {u"-0,00", 0.0},
        {u"", std::nullopt}, {u"   ", std::nullopt}, {u"abc", std::nullopt}, {u"12a", std::nullopt},
        {u"1,2,3", std::nullopt}, {u"-", std::nullopt}, {u"1 2", std::nullopt}, {u"--1", std::nullopt},
        {u".", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.text).toStdString());
        EXPECT_EQ(leseDouble(QString::fromUtf16(f.text)), f.wert);
    }
}

TEST(Zahlen, SingleWirdNachDemLesenGerundet)
{
    EXPECT_EQ(*leseSingle("0,1"), 0.1f);
    EXPECT_NE(static_cast<double>(*leseSingle("0,1")), 0.1);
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
    const Fall faelle[] = {
        {2.675, "2,68"}, {1.005, "1,01"}, {0.125, "0,13"}, {-2.5, "-2,50"}, {308.5, "308,50"},
        {1234.5, "1234,50"}, {0.0, "0,00"}, {-12.5, "-12,50"}, {0.004, "0,00"}, {99.995, "100,00"},
        {-0.001, "0,00"}, {1e-7, "0,00"}, {123456789.125, "123456789,13"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(format(f.wert, Muster::ZweiStellen), QString::fromUtf8(f.erwartet));
    }
    // a single is first written with 7 digits: 0.125f is exact, 2.675f reads "2.675" at 7 digits
    EXPECT_EQ(format(2.675f, Muster::ZweiStellen), "2,68");
    EXPECT_EQ(format(1234.5f, Muster::ZweiStellen), "1234,50");
}

TEST(Zahlen, MusterVarianten)
{
    EXPECT_EQ(format(123.0, Muster::MinusZweiStellen), "-123,00");
    EXPECT_EQ(format(0.0, Muster::MinusZweiStellen), "-0,00");
    EXPECT_EQ(format(-5.0, Muster::MinusZweiStellen), "--5,00");
    EXPECT_EQ(format(1234.5, Muster::EuroZweiLeer), QString::fromUtf8("1234,50  €"));
    EXPECT_EQ(format(-250.0, Muster::EuroEinLeer), QString::fromUtf8("-250,00 €"));
    EXPECT_EQ(format(QStringLiteral("12,5"), Muster::ZweiStellen), "12,50");
    EXPECT_EQ(format(QString(), Muster::ZweiStellen), "");
    EXPECT_EQ(format(QStringLiteral("abc"), Muster::EuroEinLeer), "abc");
}

TEST(Zahlen, RundenZurGeradenNachbarzahl)
{
    EXPECT_EQ(round0(2.5), 2.0);
    EXPECT_EQ(round0(3.5), 4.0);
    EXPECT_EQ(round0(308.5f), 308.0f);
    EXPECT_EQ(round0(-2.5), -2.0);
    EXPECT_EQ(round2(0.125), 0.12);
    EXPECT_EQ(round2(2.675), 2.67);
    EXPECT_EQ(round2(308.5), 308.5);
    EXPECT_FLOAT_EQ(round2(12.345f), 12.35f); // 12.345f lies a little above the half
}

TEST(Zahlen, Jahre)
{
    EXPECT_EQ(jahrPlus("2012", -1), "2011");
    EXPECT_EQ(jahrPlus("2012", 1), "2013");
    EXPECT_EQ(jahrPlus("x", 1), "");
}
