// The "Druckvorlagen" tab: controls, rebuild, paging, scrolling, printing through the print dialog.
#include "Abrechnungshilfen.h"
#include "DruckvorlagenTab.h"
#include "Druckpruefung.h"
#include "Drucktestumgebung.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DruckvorlagenTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const abrechnung::Eingaben e = einfacheEingaben();
        z.Jahr = e.Jahr;
        z.Vereinsname = e.Vereinsname;
        z.preise = e.preise;
        z.verein = e.verein;
        mitglieder({"Erster", "Zweiter", "Dritter"});
        tab = std::make_unique<DruckvorlagenTab>(z, t.umgebung);
    }

    void mitglieder(std::initializer_list<const char*> namen)
    {
        z.mitglieder.leeren();
        for (const char* name : namen) {
            Mitglied m;
            m.Name = QString::fromUtf8(name);
            z.mitglieder.Mitgliedsliste << m.zeile();
        }
    }

    template <typename T> T* kind(const char* name)
    {
        T* w = tab->findChild<T*>(QString::fromUtf8(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    QString feld(const char* name) { return kind<QLineEdit>(name)->text(); }
    void klick(const char* name)
    {
        auto* k = kind<QPushButton>(name);
        ASSERT_TRUE(k && k->isEnabled()) << name;
        k->click();
    }
    // Prints with the two range fields; returns the number of sheets in the PDF (0: no file).
    int druckeBereich(const QString& von, const QString& bis)
    {
        QFile::remove(t.drucker->pdfPfad);
        kind<QLineEdit>("Text8_0")->setText(von);
        kind<QLineEdit>("Text8_1")->setText(bis);
        klick("Command6");
        return pdfSeitenzahl(t.drucker->pdfPfad);
    }

    Drucktestumgebung t;
    Programmzustand z;
    std::unique_ptr<DruckvorlagenTab> tab;
};

} // namespace

TEST_F(DruckvorlagenTabTest, BedienelementeMitIhrenBeschriftungen)
{
    for (const auto& [name, text] : {std::pair{"Command9_0", "+"}, {"Command9_1", "-"}, {"Command6", "Drucken"}})
        EXPECT_EQ(kind<QPushButton>(name)->text(), text);
    EXPECT_EQ(kind<QRadioButton>("Option1")->text(), "Alles");
    EXPECT_TRUE(kind<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(kind<QRadioButton>("Option2")->text(), "Seiten");
    EXPECT_EQ(feld("Text8_0"), "1");
    for (const char* name : {"P1", "P2"})
        EXPECT_TRUE(kind<QWidget>(name));
    EXPECT_EQ(kind<QWidget>("P1")->width(), 649);
    EXPECT_EQ(kind<QWidget>("P2")->size(), QSize(649, 893));
    EXPECT_EQ(kind<QScrollBar>("VScroll1")->orientation(), Qt::Vertical);

    QStringList rahmen, beschriftungen;
    for (auto* g : tab->findChildren<QGroupBox*>())
        rahmen << g->title();
    for (auto* l : tab->findChildren<QLabel*>())
        beschriftungen << l->text();
    EXPECT_EQ(rahmen, (QStringList{"Seiten", "Drucken"}));
    for (const char* b : {"Gesamtseitenzahl", "Angezeigte Seite", "Seite", "bis"})
        EXPECT_TRUE(beschriftungen.contains(QString::fromUtf8(b))) << b;

    kind<QRadioButton>("Option2")->click();
    EXPECT_FALSE(z.vorschau.AllesDrucken);
    kind<QRadioButton>("Option1")->click();
    EXPECT_TRUE(z.vorschau.AllesDrucken);
}

TEST_F(DruckvorlagenTabTest, AufbauUndBlaettern)
{
    tab->VorschauAufbauen();
    EXPECT_EQ(tab->seitenzahl(), 3);
    EXPECT_EQ(feld("Text9"), "3");
    EXPECT_EQ(feld("Text8_1"), "3");
    EXPECT_EQ(feld("Text7"), "1");
    EXPECT_EQ(z.vorschau.AktuelleSeite, 1);
    EXPECT_EQ(z.Summenliste.size(), 3);

    klick("Command9_0");
    klick("Command9_0");
    EXPECT_EQ(z.vorschau.AktuelleSeite, 3);
    EXPECT_EQ(feld("Text7"), "3");
    klick("Command9_0");
    EXPECT_EQ(z.vorschau.AktuelleSeite, 3);
    EXPECT_EQ(feld("Text7"), "3");

    // The page widget shows the current page.
    const QImage gezeigt = kind<QWidget>("P2")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(gezeigt, tab->seiteAlsBild(2));
    EXPECT_NE(gezeigt, tab->seiteAlsBild(0));

    // A rebuild (a member saved) shows page 1 again.
    tab->VorschauAufbauen();
    EXPECT_EQ(z.vorschau.AktuelleSeite, 1);
    EXPECT_EQ(feld("Text7"), "1");
    klick("Command9_1");
    EXPECT_EQ(z.vorschau.AktuelleSeite, 1);
    EXPECT_EQ(feld("Text7"), "1");
}

TEST_F(DruckvorlagenTabTest, RollenInZehnerschrittenUndBlaetternBehaeltDieLage)
{
    tab->resize(1100, 500);
    tab->show();
    tab->VorschauAufbauen();
    auto* p1 = kind<QWidget>("P1");
    auto* p2 = kind<QWidget>("P2");
    auto* rollen = kind<QScrollBar>("VScroll1");
    const auto erwartet = abrechnung::rollbereich(893, p1->height());
    EXPECT_EQ(rollen->maximum(), erwartet.maximum);
    EXPECT_EQ(rollen->pageStep(), erwartet.grosserSchritt);
    ASSERT_GE(rollen->maximum(), 20);

    rollen->setValue(20);
    EXPECT_EQ(p2->y(), -200);
    EXPECT_EQ(z.vorschau.Scrollversatz, -200);
    klick("Command9_0");
    EXPECT_EQ(z.vorschau.AktuelleSeite, 2);
    EXPECT_EQ(p2->y(), -200);

    // At the end of the range the page's lower edge is in view.
    rollen->setValue(rollen->maximum());
    EXPECT_LE(p2->y() + 893, p1->height() + 10);
    EXPECT_GE(p2->y() + 893, p1->height() - 5);

    // A taller viewport shortens the range.
    tab->resize(1100, 700);
    QApplication::processEvents();
    EXPECT_EQ(rollen->maximum(), abrechnung::rollbereich(893, p1->height()).maximum);
}

TEST_F(DruckvorlagenTabTest, OhneMitglieder)
{
    mitglieder({});
    tab->VorschauAufbauen();
    EXPECT_EQ(tab->seitenzahl(), 0);
    EXPECT_EQ(feld("Text9"), "0");
    EXPECT_EQ(feld("Text8_1"), "0");
    EXPECT_EQ(feld("Text7"), "1");
    EXPECT_TRUE(z.Summenliste.isEmpty());
    klick("Command9_0");
    EXPECT_EQ(feld("Text7"), "1");
    // An empty white page, nothing printed.
    const QImage bild = kind<QWidget>("P2")->grab().toImage();
    EXPECT_EQ(bild.pixelColor(300, 400), QColor(Qt::white));
    EXPECT_EQ(druckeBereich("1", "1"), 0);
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

TEST_F(DruckvorlagenTabTest, SeitenZeichnenErsetztSummenliste)
{
    tab->VorschauAufbauen();
    z.Summenliste << "alt";
    z.vorschau.Seitenauswahl = "0;0;0";
    z.preise.Beitrag = "50,00";
    tab->SeitenZeichnen();
    ASSERT_EQ(z.Summenliste.size(), 3);
    EXPECT_EQ(z.Summenliste[0], "413,3");
    EXPECT_TRUE(z.vorschau.Seitenauswahl.isEmpty());
    EXPECT_EQ(tab->seite(0).schritte.empty(), false);
    EXPECT_TRUE(tab->seite(3).schritte.empty());

    tab->seitenzahlSetzen(7);
    EXPECT_EQ(feld("Text9"), "7");
    EXPECT_EQ(feld("Text8_1"), "7");
}

TEST_F(DruckvorlagenTabTest, DruckbereicheAusDenSeitenfeldern)
{
    tab->VorschauAufbauen();
    struct Fall { const char* von; const char* bis; int blaetter; };
    const Fall faelle[] = {
        {"1", "1", 1}, {"1", "3", 3}, {"2", "1", 1}, {"3", "2", 0}, {"2", "3", 2},
        {"1", "", 0},  {"1", "x", 0}, {"", "3", 0},  {"1", "9", 3}, // past the last page: up to the last
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.von << "-" << f.bis);
        EXPECT_EQ(druckeBereich(QString::fromUtf8(f.von), QString::fromUtf8(f.bis)), f.blaetter);
    }
    EXPECT_EQ(t.drucker->aufrufe, static_cast<int>(std::size(faelle)));
    EXPECT_TRUE(t.meldungen.gezeigt.empty());

    if (pdftotextVorhanden()) {
        ASSERT_EQ(druckeBereich("2", "3"), 2);
        EXPECT_TRUE(pdfSeitentext(t.drucker->pdfPfad, 1).contains("Erika Zweiter"));
        EXPECT_TRUE(pdfSeitentext(t.drucker->pdfPfad, 2).contains("Erika Dritter"));
    }
}

// A range that starts after the last page prints nothing, whatever the number of members; one that
// starts on a page and runs past the end prints up to the last page.
TEST_F(DruckvorlagenTabTest, BereichHinterDerLetztenSeiteDrucktNichts)
{
    struct Fall { std::initializer_list<const char*> namen; const char* von; const char* bis; int blaetter; };
    const Fall faelle[] = {
        {{"Allein"}, "2", "5", 0}, {{"Allein"}, "2", "1", 0}, {{"Allein"}, "9", "9", 0},
        {{"Allein"}, "1", "5", 1}, {{"Allein"}, "1", "1", 1},
        {{"Erster", "Zweiter", "Dritter"}, "4", "9", 0}, {{"Erster", "Zweiter", "Dritter"}, "4", "1", 0},
        {{"Erster", "Zweiter", "Dritter"}, "3", "9", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.namen.size() << " members, " << f.von << "-" << f.bis);
        mitglieder(f.namen);
        tab->VorschauAufbauen();
        EXPECT_EQ(druckeBereich(QString::fromUtf8(f.von), QString::fromUtf8(f.bis)), f.blaetter);
    }
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

TEST_F(DruckvorlagenTabTest, AbbrechenBleibtStill)
{
    tab->VorschauAufbauen();
    t.drucker->abbrechen = true;
    EXPECT_EQ(druckeBereich("1", "3"), 0);
    EXPECT_EQ(t.drucker->aufrufe, 1);
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

TEST_F(DruckvorlagenTabTest, DruckfehlerWirdGemeldet)
{
    tab->VorschauAufbauen();
    t.drucker->pdfPfad = t.pfad("gibt/es/nicht/druck.pdf");
    druckeBereich("1", "3");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    const auto& m = t.meldungen.gezeigt.front();
    EXPECT_EQ(m.titel, "Hinweis");
    EXPECT_EQ(m.knoepfe, Knoepfe::Ok);
    EXPECT_TRUE(m.text.contains("druck.pdf")) << m.text.toStdString();
}

// The preview image: white page, black grid lines, the dark red overprint.
TEST_F(DruckvorlagenTabTest, SeiteAlsBildBei96Dpi)
{
    tab->VorschauAufbauen();
    const QImage bild = tab->seiteAlsBild(0);
    EXPECT_EQ(bild.size(), QSize(649, 893));
    EXPECT_EQ(bild.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(30, 200), QColor(Qt::black)); // left edge of the address window
    EXPECT_EQ(bild.pixelColor(200, 170), QColor(Qt::black)); // its top edge
    EXPECT_EQ(bild.pixelColor(620, 615), QColor(Qt::black)); // right edge of the total's cell
    bool rot = false;
    for (int x = 35; x < 70 && !rot; ++x)
        for (int y = 644; y < 656 && !rot; ++y) {
            const QColor c = bild.pixelColor(x, y);
            rot = c.red() > 150 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_TRUE(rot);
    // Some ink in the club name line, none left of the margin.
    bool tinte = false;
    for (int x = 35; x < 200 && !tinte; ++x)
        for (int y = 60; y < 80 && !tinte; ++y)
            tinte = bild.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(tinte);
}
