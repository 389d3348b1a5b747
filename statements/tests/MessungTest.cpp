// Measured widths in MS Sans Serif 8.25 pt and the right alignment built on them.
#include "Abrechnung.h"
#include "Messung.h"

#include <gtest/gtest.h>

TEST(Messung, BreitenDerBeispiele)
{
    struct Fall { const char16_t* text; int pixel; };
    const Fall faelle[] = {
        {u"1234,50", 39},      {u"-0,00", 24},   {u"1234,50  €", 51}, {u"0,25", 21},
        {u"", 0},              {u" ", 3},        {u"Wy", 16},         {u"m²", 11},
        {u"Größe", 29},        {u"€‰Œ", 27},     {u"ÄÖÜäöüß", 47},    {u"\u0081", 3}, // unassigned byte 0x81
        {u"\u4E2D", 3},        {u"\U0001F600", 3}, // not in Windows-1252: the default character, once
        {u"@W|~", 31},
    };
    for (const auto& f : faelle) {
        const QString t = QString::fromUtf16(f.text);
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(messung::breitePixel(t), f.pixel);
        EXPECT_EQ(messung::breiteTwips(t), f.pixel * 15);
    }
}

TEST(Messung, RechtsbuendigEndetAmRand)
{
    EXPECT_FLOAT_EQ(abrechnung::rechtsX(458, QStringLiteral("0,25")), 437.0f);
    EXPECT_FLOAT_EQ(abrechnung::rechtsX(538, QStringLiteral("1234,50")), 499.0f);
    EXPECT_FLOAT_EQ(abrechnung::rechtsX(630, QStringLiteral("1234,50  €")), 579.0f);
    EXPECT_FLOAT_EQ(abrechnung::rechtsX(378, QString()), 378.0f);
}
