// Typed amounts: which texts are read, as what, and what the refusal tells the user.
#include "Eingabe.h"

#include <gtest/gtest.h>

#include <optional>

// Runs tables of typed texts through eingabe::betrag and eingabe::pruefeBetrag and compares the
// outcome with fixed expectations. The first table holds the two functions to one rule: a text
// that betrag reads brings no message, and a text it refuses brings one. The second table looks
// inside the message for the field, the typed text and the form to type instead. Rows share no
// state, so their order does not matter.
TEST(Eingabe, BetragNurInDeutscherSchreibweise)
{
    struct Fall {
        const char16_t* text;
        std::optional<double> wert; // nullopt: refused
    };
    // A point passes only between proper groups of three: "1.234" is 1234, but "1.23" and "1.2345"
    // are refused, as are "0.234" with its leading zero and "1234.567" with four digits in front.
    const Fall faelle[] = {
        // accepted
        {u"12,50", 12.5}, {u" 12,5 ", 12.5}, {u"0,25", 0.25}, {u"1234", 1234.0}, {u"1234,56", 1234.56},
        {u"1.234,50", 1234.5}, {u"1.234", 1234.0}, {u"12.345.678,9", 12345678.9}, {u"-3", -3.0},
        {u"+7", 7.0}, {u"-1.000,00", -1000.0}, {u",5", 0.5}, {u"12,", 12.0}, {u"0", 0.0}, {u"0,00", 0.0},
        // a point that is no thousands mark
        {u"12.50", std::nullopt}, {u"1,234.50", std::nullopt}, {u"0.5", std::nullopt}, {u"0.234", std::nullopt},
        {u"1.2345", std::nullopt}, {u"1.23", std::nullopt}, {u"1.234.5", std::nullopt}, {u"1234.567", std::nullopt},
        {u"1.234,5.0", std::nullopt}, {u"1,234", 1.234}, {u".5", std::nullopt}, {u"12.", std::nullopt},
        {u"1..234", std::nullopt},
        // no number at all
        {u"zwei", std::nullopt}, {u"", std::nullopt}, {u"   ", std::nullopt}, {u"12a", std::nullopt},
        {u"1E3", std::nullopt}, {u"1,5e3", std::nullopt}, {u"1 234", std::nullopt}, {u"--1", std::nullopt},
        {u"-", std::nullopt}, {u",", std::nullopt}, {u"1,2,3", std::nullopt}, {u"12,50 €", std::nullopt},
        {u"nan", std::nullopt}, {u"inf", std::nullopt}, {u"١٢", std::nullopt},
    };
    for (const Fall& f : faelle) {
        const QString text = QString::fromUtf16(f.text);
        SCOPED_TRACE(text.toStdString());
        const auto wert = eingabe::betrag(text);
        ASSERT_EQ(wert.has_value(), f.wert.has_value());
        if (wert) {
            EXPECT_DOUBLE_EQ(*wert, *f.wert);
        }
        // The false makes a blank text count as refused, as betrag does; with the default a blank
        // brings no message and the two blank rows would fail.
        EXPECT_EQ(eingabe::pruefeBetrag(text, QStringLiteral("Feld"), false).has_value(), !f.wert.has_value());
    }
}

TEST(Eingabe, AblehnungNenntFeldUndRichtigeForm)
{
    struct Fall {
        const char* text;
        const char* richtig; // the form the message shows
    };
    const Fall faelle[] = {
        {"12.50", "12,50"}, {"1,234.50", "1234,50"}, {"0.27", "0,27"}, {"-3.5", "-3,5"},
        {"zwei", "12,50"}, {"1.234.5", "12,50"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto m = eingabe::pruefeBetrag(QString::fromUtf8(f.text), QStringLiteral("Einzahlen"));
        ASSERT_TRUE(m.has_value());
        EXPECT_TRUE(m->contains(QStringLiteral("\"Einzahlen\""))) << m->toStdString();
        EXPECT_TRUE(m->contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(f.text)))) << m->toStdString();
        // The blank after %1 pins the end of the example: "0,27" expected does not match a message
        // showing "0,270".
        EXPECT_TRUE(m->contains(QStringLiteral("zum Beispiel %1 ").arg(QString::fromUtf8(f.richtig)))) << m->toStdString();
    }
    EXPECT_FALSE(eingabe::pruefeBetrag(QStringLiteral("  "), QStringLiteral("Pacht")).has_value()) << "blank allowed";
    EXPECT_TRUE(eingabe::pruefeBetrag(QStringLiteral("  "), QStringLiteral("Pacht"), false).has_value());
}
