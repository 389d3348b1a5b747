// The ledger tab by keyboard and on any palette: the name list picks a member as a click does, and the
// balances are red below zero and otherwise in the palette's own text colour, light or dark.
#include "Fensterhilfen.h"
#include "Reiterumgebung.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <cmath>
#include <memory>

namespace {

// Contrast of two colours as the accessibility guidelines reckon it (1 to 21).
double kontrast(const QColor& a, const QColor& b)
{
    const auto leuchtdichte = [](const QColor& c) {
        const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool istRot(const QColor& c) { return c.red() > 190 && c.green() < 140 && c.blue() < 140; }

QPalette dunklePalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    return p;
}

class KontofuehrungBedienung : public Kontoreiter {
protected:
    void SetUp() override
    {
        ASSERT_OK(einstellungen.vereinsnameSpeichern(t.umgebung, "KGV Sonnenhang"));
        mitglieder({"Müller,Hans", "von Berg,Eva", "Özdemir,Ayse"}, {"3", "1", "2"}, {"123,4", "", "480"});
    }

    void laden(const QStringList& konto)
    {
        t.schreibeZeilen("Konto2012.jb", konto);
        konten.beginnen("2012");
        ASSERT_TRUE(konten.kassendateiAnhaengen(t.umgebung).empty());
        ASSERT_TRUE(konten.laden(t.umgebung).empty());
        tab->jahrAnzeigen();
        tab->resize(1280, 720);
        tab->show();
        QApplication::processEvents();
    }

    QListView* namen() { return kind<QListView>("List4"); }
    QLabel* saldo() { return kind<QLabel>("Label27"); }
    QAbstractItemModel* modell() { return kind<QTreeView>("ListView1")->model(); }
};

} // namespace

TEST_F(KontofuehrungBedienung, NamenlisteFolgtDerTastatur)
{
    laden({"01.01.2012;Start;100,00;0,00"});
    feld(1)->setText("Porto");
    // Coming in by the keyboard picks no one: what was typed stays.
    namen()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(aktuelleZeile(namen()), -1);
    EXPECT_EQ(feld(1)->text(), "Porto");

    struct Schritt {
        Qt::Key taste;
        int zeile;
        const char* vorgang;
        const char* betrag;
        const char* raten;
    };
    for (const Schritt& s : {Schritt{Qt::Key_Down, 0, "Abrechnung Müller", "123,40", "3 Raten"},
                             Schritt{Qt::Key_Down, 1, "Abrechnung von", "0,00", "1 Raten"},
                             Schritt{Qt::Key_End, 2, "Abrechnung Özdemir", "480,00", "2 Raten"},
                             Schritt{Qt::Key_Home, 0, "Abrechnung Müller", "123,40", "3 Raten"},
                             Schritt{Qt::Key_V, 1, "Abrechnung von", "0,00", "1 Raten"}}) {
        SCOPED_TRACE(s.vorgang);
        QTest::keyClick(namen(), s.taste);
        EXPECT_EQ(aktuelleZeile(namen()), s.zeile);
        EXPECT_EQ(feld(1)->text(), QString::fromUtf8(s.vorgang));
        EXPECT_EQ(feld(2)->text(), s.betrag);
        EXPECT_EQ(kind<QLineEdit>("Text11")->text(), s.raten);
    }

    // Posting ends the pick: no name stays current.
    feld(0)->setText("01.12.2012");
    kind<QPushButton>("Command12_0")->click();
    EXPECT_EQ(aktuelleZeile(namen()), -1);
    EXPECT_TRUE(gewaehlteZeilen(namen()).isEmpty());

    // With the cash box active the keys pick nothing, as a click does.
    kind<QPushButton>("Command15")->click();
    feld(1)->setText("Porto");
    namen()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(namen(), Qt::Key_Down);
    EXPECT_EQ(feld(1)->text(), "Porto");

    // Enter on a recurring transaction takes it as a click does.
    auto* vorgaenge = kind<QListWidget>("List9");
    vorgaenge->setFocus(Qt::TabFocusReason);
    vorgaenge->setCurrentRow(3);
    QTest::keyClick(vorgaenge, Qt::Key_Return);
    EXPECT_EQ(feld(1)->text(), "Gartenzeitung 2012");
}

struct Palettenfall {
    const char* name;
    bool dunkel;
};

void PrintTo(const Palettenfall& f, std::ostream* os) { *os << f.name; }

class KontofuehrungFarben : public KontofuehrungBedienung, public ::testing::WithParamInterface<Palettenfall> {};

// Balance label and running balances readable on the palette: red below zero, the palette's text colour
// otherwise, both with enough contrast to their ground; the palette may change while the tab is shown.
TEST_P(KontofuehrungFarben, SaldenInDenFarbenDerPalette)
{
    laden({"01.01.2012;Start;100,00;0,00", "02.01.2012;Miete;0,00;250,00", "03.01.2012;Spende;20,00;0,00"});
    if (GetParam().dunkel)
        tab->setPalette(dunklePalette());
    QApplication::processEvents();
    const QPalette p = tab->palette();

    ASSERT_EQ(saldo()->text(), "-130,00 €");
    const QColor rot = saldo()->palette().color(QPalette::WindowText);
    EXPECT_TRUE(istRot(rot)) << rot.name().toStdString();
    EXPECT_GE(kontrast(rot, saldo()->palette().color(QPalette::Window)), 3.0) << rot.name().toStdString();

    // Rows: only the running balances below zero are red.
    const auto vorne = [this](int zeile, int spalte) { return modell()->index(zeile, spalte).data(Qt::ForegroundRole); };
    EXPECT_FALSE(vorne(0, 4).isValid());
    for (int zeile : {1, 2}) {
        const QColor c = vorne(zeile, 4).value<QBrush>().color();
        EXPECT_TRUE(istRot(c)) << zeile << " " << c.name().toStdString();
        EXPECT_GE(kontrast(c, p.color(QPalette::Base)), 3.0) << zeile;
        for (int spalte = 0; spalte < 4; ++spalte)
            EXPECT_FALSE(vorne(zeile, spalte).isValid()) << zeile << "/" << spalte;
    }

    // What the label paints: its reddest pixel is red.
    const auto pixel = [this](auto besser) {
        const QImage bild = saldo()->grab().toImage();
        QColor best = bild.pixelColor(0, 0);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (besser(bild.pixelColor(x, y), best))
                    best = bild.pixelColor(x, y);
        return best;
    };
    EXPECT_TRUE(istRot(pixel([](const QColor& a, const QColor& b) { return a.red() - a.green() > b.red() - b.green(); })));

    // Above zero: the palette's own text colour, drawn as such (light on a dark ground).
    buche("04.01.2012", "Zuschuss", "200,00", "0,00");
    ASSERT_EQ(saldo()->text(), "70,00 €");
    EXPECT_EQ(saldo()->palette().color(QPalette::WindowText), p.color(QPalette::WindowText));
    EXPECT_GE(kontrast(saldo()->palette().color(QPalette::WindowText), p.color(QPalette::Window)), 4.5);
    const auto abstand = [&p](const QColor& c) { return std::abs(c.lightness() - p.color(QPalette::Window).lightness()); };
    const QColor tinte = pixel([&](const QColor& a, const QColor& b) { return abstand(a) > abstand(b); });
    EXPECT_LT(std::abs(tinte.lightness() - p.color(QPalette::WindowText).lightness()), 60) << tinte.name().toStdString();
    EXPECT_FALSE(vorne(3, 4).isValid());

    // With GARTOLAN_BILDER set to a folder the tab is saved there, back below zero, as PNG.
    const QString ordner = qEnvironmentVariable("GARTOLAN_BILDER");
    if (!ordner.isEmpty()) {
        buche("05.01.2012", "Reparatur", "0,00", "90,00");
        EXPECT_TRUE(tab->grab().save(ordner + "/kontofuehrung-" + QString::fromLatin1(GetParam().name).toLower() + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Paletten, KontofuehrungFarben,
                         ::testing::Values(Palettenfall{"Hell", false}, Palettenfall{"Dunkel", true}),
                         [](const auto& fall) { return std::string(fall.param.name); });
