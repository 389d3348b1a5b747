// The "Druckvorlagen" tab: controls, rebuild, paging, scrolling, printing through the print dialog. The
// test holds the statements' run, as the program does, and lays out anew whenever the inputs change.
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
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class DruckvorlagenTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        e = einfacheEingaben();
        mitglieder({"Erster", "Zweiter", "Dritter"});
        tab = std::make_unique<DruckvorlagenTab>(lauf, t.umgebung);
    }

    // The members of the year change (a load, a member saved): a new run; the tab is told by the caller.
    void mitglieder(std::initializer_list<const char*> namen)
    {
        e.mitglieder.clear();
        for (const char* name : namen)
            e.mitglieder.push_back(mitgliedNamens(QString::fromUtf8(name)));
        neuerLauf();
    }
    void neuerLauf() { lauf = abrechnung::Seitenlauf(e); }

    // Looks through all levels below the tab for an object of this type and name. EXPECT_ is used
    // because ASSERT_ cannot leave a function that returns a value: a missing widget is reported
    // by name and null is still returned, so a caller that dereferences the result at once needs
    // the widget to exist.
    template <typename T> T* kind(const char* name)
    {
        T* w = tab->findChild<T*>(QString::fromUtf8(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    QString feld(const char* name) { return kind<QLineEdit>(name)->text(); }
    // click() does nothing on a disabled button, so the check turns a locked button into a failure
    // instead of a silent no-op. The ASSERT_ leaves only this helper; the calling test goes on.
    // The zoom buttons are of type QToolButton and are therefore reached through kind() directly.
    void klick(const char* name)
    {
        auto* k = kind<QPushButton>(name);
        ASSERT_TRUE(k && k->isEnabled()) << name;
        k->click();
    }
    // Prints with the option "Seiten" and the two range fields; returns the number of sheets in the
    // PDF (0: no file).
    int druckeBereich(const QString& von, const QString& bis)
    {
        // The file of the previous print must go first. Otherwise a print that produces nothing
        // would be counted with the old sheets instead of 0.
        QFile::remove(t.drucker->pdfPfad);
        // Without this switch the tab stays on "Alles", which ignores both range fields. The
        // choice lasts after the call.
        kind<QRadioButton>("Option2")->click();
        kind<QLineEdit>("Text8_0")->setText(von);
        kind<QLineEdit>("Text8_1")->setText(bis);
        klick("Command6");
        return pdfSeitenzahl(t.drucker->pdfPfad);
    }

    QImage gezeigteSeite() { return kind<QWidget>("P2")->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    Drucktestumgebung t;
    abrechnung::Eingaben e;
    abrechnung::Seitenlauf lauf;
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
    // The viewport takes the tab's free width; the page at 100 % is 649 pixels wide.
    tab->resize(1100, 700);
    tab->show();
    QApplication::processEvents();
    EXPECT_GE(kind<QWidget>("P1")->width(), 649);
    EXPECT_EQ(kind<QWidget>("P2")->size(), QSize(649, 893));
    EXPECT_EQ(kind<QWidget>("P2")->parentWidget(), kind<QWidget>("P1"));
    EXPECT_EQ(kind<QScrollBar>("VScroll1")->orientation(), Qt::Vertical);

    QStringList rahmen, beschriftungen;
    for (auto* g : tab->findChildren<QGroupBox*>())
        rahmen << g->title();
    for (auto* l : tab->findChildren<QLabel*>())
        beschriftungen << l->text();
    EXPECT_EQ(rahmen, (QStringList{"Seiten", "Drucken"}));
    for (const char* b : {"Gesamtseitenzahl", "Angezeigte Seite", "Seite", "bis"})
        EXPECT_TRUE(beschriftungen.contains(QString::fromUtf8(b))) << b;

    // The range belongs to "Seiten".
    kind<QRadioButton>("Option2")->click();
    EXPECT_TRUE(kind<QRadioButton>("Option2")->isChecked());
    EXPECT_TRUE(kind<QLineEdit>("Text8_0")->isEnabled());
    kind<QRadioButton>("Option1")->click();
    EXPECT_TRUE(kind<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(kind<QLineEdit>("Text8_0")->isEnabled());
}

TEST_F(DruckvorlagenTabTest, AufbauUndBlaettern)
{
    tab->VorschauAufbauen();
    EXPECT_EQ(tab->seitenzahl(), 3);
    EXPECT_EQ(feld("Text9"), "3");
    EXPECT_EQ(feld("Text8_1"), "3");
    EXPECT_EQ(feld("Text7"), "1");
    EXPECT_EQ(gezeigteSeite(), tab->seiteAlsBild(0));

    klick("Command9_0");
    klick("Command9_0");
    EXPECT_EQ(feld("Text7"), "3");
    klick("Command9_0");
    EXPECT_EQ(feld("Text7"), "3");

    // The page widget shows the current page.
    const QImage gezeigt = gezeigteSeite();
    EXPECT_EQ(gezeigt, tab->seiteAlsBild(2));
    EXPECT_NE(gezeigt, tab->seiteAlsBild(0));

    // A rebuild (a member saved) shows page 1 again, and the number of pages of the new run.
    mitglieder({"Erster", "Zweiter", "Dritter", "Vierter"});
    tab->VorschauAufbauen();
    EXPECT_EQ(feld("Text7"), "1");
    EXPECT_EQ(feld("Text9"), "4");
    EXPECT_EQ(feld("Text8_1"), "4");
    EXPECT_EQ(gezeigteSeite(), tab->seiteAlsBild(0));
    klick("Command9_1");
    EXPECT_EQ(feld("Text7"), "1");
    EXPECT_EQ(gezeigteSeite(), tab->seiteAlsBild(0));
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
    klick("Command9_0");
    EXPECT_EQ(feld("Text7"), "2");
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
    klick("Command9_0");
    EXPECT_EQ(feld("Text7"), "1");
    // An empty white page, nothing printed.
    const QImage bild = kind<QWidget>("P2")->grab().toImage();
    EXPECT_EQ(bild.pixelColor(300, 400), QColor(Qt::white));
    EXPECT_EQ(druckeBereich("1", "1"), 0);
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

// Prices saved: the pages of the new run are shown on the page that was shown; the page fields stay.
TEST_F(DruckvorlagenTabTest, SeitenAnzeigenZeigtDenNeuenLauf)
{
    tab->VorschauAufbauen();
    klick("Command9_0");
    const QImage vorher = gezeigteSeite();
    e.preise.beitrag = "50,00";
    neuerLauf();
    tab->seitenAnzeigen();
    EXPECT_EQ(feld("Text7"), "2");
    EXPECT_EQ(feld("Text9"), "3");
    EXPECT_EQ(feld("Text8_1"), "3");
    EXPECT_EQ(zelle(tab->seite(0), 630, 608), "413,30  €");
    EXPECT_EQ(zelle(tab->seite(1), 630, 608), "413,30  €");
    const QImage gezeigt = gezeigteSeite();
    EXPECT_EQ(gezeigt, tab->seiteAlsBild(1));
    EXPECT_NE(gezeigt, vorher);
    EXPECT_TRUE(tab->seite(3).schritte.empty());
    EXPECT_EQ(druckeBereich("1", "3"), 3);
}

TEST_F(DruckvorlagenTabTest, DruckbereicheAusDenSeitenfeldern)
{
    tab->VorschauAufbauen();
    struct Fall { const char* von; const char* bis; int blaetter; };
    // The fields count from 1, the print routine from 0. "2" to "1" thus corresponds to first 1
    // and last 0, and a last page of 0 prints the single current picture: one sheet. "3" to "2"
    // corresponds to 2 and 1, first after last: nothing. An empty or unreadable field prints
    // nothing either.
    const Fall faelle[] = {
        {"1", "1", 1}, {"1", "3", 3}, {"2", "1", 1}, {"3", "2", 0}, {"2", "3", 2},
        {"1", "", 0},  {"1", "x", 0}, {"", "3", 0},  {"1", "9", 3}, // past the last page: up to the last
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.von << "-" << f.bis);
        EXPECT_EQ(druckeBereich(QString::fromUtf8(f.von), QString::fromUtf8(f.bis)), f.blaetter);
    }
    // Each case reaches the print dialog once, including those that end without a sheet.
    EXPECT_EQ(t.drucker->aufrufe, static_cast<int>(std::size(faelle)));
    EXPECT_TRUE(t.meldungen.gezeigt.empty());

    if (pdftotextVorhanden()) {
        // The sheets in the PDF are numbered from 1 again, so a print of pages 2 and 3 has the
        // second member on sheet 1 and the third on sheet 2.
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
    // "2" to "1" gives no sheet with a single member, whereas it gives one with three members in
    // the test above: a start after the last page wins over the rule for a last page of 1.
    const Fall faelle[] = {
        {{"Allein"}, "2", "5", 0}, {{"Allein"}, "2", "1", 0}, {{"Allein"}, "9", "9", 0},
        {{"Allein"}, "1", "5", 1}, {{"Allein"}, "1", "1", 1},
        {{"Erster", "Zweiter", "Dritter"}, "4", "9", 0}, {{"Erster", "Zweiter", "Dritter"}, "4", "1", 0},
        {{"Erster", "Zweiter", "Dritter"}, "3", "9", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.namen.size() << " members, " << f.von << "-" << f.bis);
        mitglieder(f.namen);
        // The number of pages changes from case to case, and the range is judged by the pages of
        // the last build.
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
    // The one call proves that the dialog was reached and that the missing sheets come from
    // cancelling, not from a print that never started.
    EXPECT_EQ(t.drucker->aufrufe, 1);
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

TEST_F(DruckvorlagenTabTest, DruckfehlerWirdGemeldet)
{
    tab->VorschauAufbauen();
    // The folder of this path does not exist, so the PDF cannot be written. The sheet count is
    // ignored below, because only the message matters.
    t.drucker->pdfPfad = t.pfad("gibt/es/nicht/druck.pdf");
    druckeBereich("1", "3");
    // front() on an empty vector is undefined, so the test must stop here if no message came.
    // Exactly one is expected for the whole print, not one per page.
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
    // Where the strokes of the letters fall depends on the font and on smoothing, so a small area
    // is searched for one clearly red pixel instead of testing a fixed position. Both loops stop
    // at the first hit.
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

// "Alles" prints every page, whatever the range fields hold, which it greys out; "Seiten" takes the range.
TEST_F(DruckvorlagenTabTest, AllesDrucktJedeSeiteUndSperrtDenBereich)
{
    tab->VorschauAufbauen();
    const auto bereichGesperrt = [this] {
        QStringList frei;
        for (auto* w : {static_cast<QWidget*>(kind<QLineEdit>("Text8_0")), static_cast<QWidget*>(kind<QLineEdit>("Text8_1"))})
            if (w->isEnabled())
                frei << w->objectName();
        for (auto* l : tab->findChildren<QLabel*>())
            if ((l->text() == "Seite" || l->text() == "bis") && l->isEnabled())
                frei << l->text();
        return frei.isEmpty() ? QString() : frei.join(' ');
    };
    EXPECT_TRUE(kind<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(bereichGesperrt(), "");

    struct Fall { const char* von; const char* bis; };
    for (const Fall& f : {Fall{"2", "2"}, Fall{"3", "1"}, Fall{"x", ""}, Fall{"9", "9"}}) {
        SCOPED_TRACE(testing::Message() << f.von << "-" << f.bis);
        QFile::remove(t.drucker->pdfPfad);
        kind<QLineEdit>("Text8_0")->setText(QString::fromUtf8(f.von));
        kind<QLineEdit>("Text8_1")->setText(QString::fromUtf8(f.bis));
        klick("Command6");
        EXPECT_EQ(pdfSeitenzahl(t.drucker->pdfPfad), 3);
    }
    if (pdftotextVorhanden()) {
        for (int seite = 1; seite <= 3; ++seite)
            EXPECT_TRUE(pdfSeitentext(t.drucker->pdfPfad, seite).contains(QStringList{"Erster", "Zweiter", "Dritter"}[seite - 1]));
    }

    kind<QRadioButton>("Option2")->click();
    EXPECT_EQ(bereichGesperrt(), "Text8_0 Text8_1 Seite bis");
    kind<QLineEdit>("Text8_0")->setText("2");
    kind<QLineEdit>("Text8_1")->setText("2");
    QFile::remove(t.drucker->pdfPfad);
    klick("Command6");
    EXPECT_EQ(pdfSeitenzahl(t.drucker->pdfPfad), 1);

    kind<QRadioButton>("Option1")->click();
    EXPECT_EQ(bereichGesperrt(), "");
    EXPECT_EQ(feld("Text8_0"), "2"); // the range is kept for the next "Seiten"
    QFile::remove(t.drucker->pdfPfad);
    klick("Command6");
    EXPECT_EQ(pdfSeitenzahl(t.drucker->pdfPfad), 3);

    // No pages: nothing to print, nothing said.
    mitglieder({});
    tab->VorschauAufbauen();
    QFile::remove(t.drucker->pdfPfad);
    klick("Command6");
    EXPECT_EQ(pdfSeitenzahl(t.drucker->pdfPfad), 0);
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

// The printed document is named after the year and the club; printing to a file proposes a file of
// the year in the data folder, never a name made of anything else the year field may hold.
TEST_F(DruckvorlagenTabTest, DokumenttitelUndDateivorschlag)
{
    struct Fall { const char* jahr; const char* verein; const char* titel; const char* datei; };
    const Fall faelle[] = {
        {"2012", "KGV Am Teich e.V.", "Abrechnungen 2012 – KGV Am Teich e.V.", "Abrechnungen_2012.pdf"},
        {"2013", "Gärtnerfreunde Süd ", "Abrechnungen 2013 – Gärtnerfreunde Süd", "Abrechnungen_2013.pdf"},
        {"2014", "", "Abrechnungen 2014", "Abrechnungen_2014.pdf"},
        {"../x", "Verein", "Abrechnungen ../x – Verein", "Abrechnungen.pdf"},
    };
    const bool mitPdfinfo = !QStandardPaths::findExecutable("pdfinfo").isEmpty();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahr);
        e.jahr = QString::fromUtf8(f.jahr);
        e.vereinsname = QString::fromUtf8(f.verein);
        neuerLauf();
        tab->VorschauAufbauen();
        QFile::remove(t.drucker->pdfPfad);
        klick("Command6");
        EXPECT_EQ(t.drucker->vorschlag.titel, QString::fromUtf8(f.titel));
        EXPECT_EQ(t.drucker->vorschlag.dateipfad, t.pfad(QString::fromUtf8(f.datei)));
        ASSERT_EQ(pdfSeitenzahl(t.drucker->pdfPfad), 3);
        if (mitPdfinfo) {
            QProcess info;
            info.start("pdfinfo", {t.drucker->pdfPfad});
            ASSERT_TRUE(info.waitForFinished(30000));
            const QString ausgabe = QString::fromUtf8(info.readAllStandardOutput());
            static const QRegularExpression titelzeile(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption);
            EXPECT_EQ(titelzeile.match(ausgabe).captured(1).trimmed(), QString::fromUtf8(f.titel)) << ausgabe.toStdString();
        }
    }
}

// For what depends on a shown and active window: real viewport sizes, focus, keys and wheel
// events. It adds these to the fixture above and keeps its members and its test printer.
class DruckvorlagenAnsicht : public DruckvorlagenTabTest {
protected:
    void SetUp() override
    {
        DruckvorlagenTabTest::SetUp();
        tab->resize(1100, 700);
        tab->show();
        tab->activateWindow();
        // Without an active window QApplication::focusWidget() is null and taste() would have no
        // target. A fatal failure in SetUp() keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
        tab->VorschauAufbauen();
        flaeche()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    QWidget* p1() { return kind<QWidget>("P1"); }
    QWidget* p2() { return kind<QWidget>("P2"); }
    QScrollArea* flaeche() { return kind<QScrollArea>("Vorschau"); }
    QScrollBar* rollen() { return kind<QScrollBar>("VScroll1"); }
    // Sends the key to whatever has the focus, as the keyboard does, so the way from that widget
    // to the tab is tested as well. The events are handled before returning, so that sizes and
    // positions can be read at once.
    void taste(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
        QApplication::processEvents();
    }
    // The scroll range follows the page as large as it is shown.
    void rollbereichPasst()
    {
        const auto r = abrechnung::rollbereich(p2()->height(), p1()->height());
        EXPECT_EQ(rollen()->maximum(), r.maximum);
        EXPECT_EQ(rollen()->pageStep(), r.grosserSchritt);
    }
};

TEST_F(DruckvorlagenAnsicht, ZoomStufenMitTastenUndKnoepfen)
{
    EXPECT_EQ(tab->zoom(), 1.0);
    EXPECT_EQ(kind<QLabel>("Zoomstufe")->text(), "100 %");
    struct Schritt { int taste; Qt::KeyboardModifiers mit; const char* knopf; int prozent; };
    // The rows build on each other: each starts from the zoom the one before it left, as in 100,
    // 110, 125, 110. They cannot be reordered or taken out singly. A row with a button name clicks
    // it, the others press the key.
    const Schritt schritte[] = {
        {Qt::Key_Plus, Qt::ControlModifier, nullptr, 110},    {Qt::Key_Plus, Qt::ControlModifier, nullptr, 125},
        {Qt::Key_Minus, Qt::ControlModifier, nullptr, 110},   {Qt::Key_0, Qt::ControlModifier, nullptr, 100},
        {Qt::Key_Minus, Qt::ControlModifier, nullptr, 90},    {0, {}, "Vergroessern", 100},
        {0, {}, "Verkleinern", 90},                            {0, {}, "Originalgroesse", 100},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.prozent);
        if (s.knopf)
            kind<QToolButton>(s.knopf)->click();
        else
            taste(s.taste, s.mit);
        EXPECT_EQ(std::lround(tab->zoom() * 100), s.prozent);
        EXPECT_EQ(kind<QLabel>("Zoomstufe")->text(), QString::number(s.prozent) + " %");
        // Both sides are rounded to whole pixels on their own. At 110 % the width 713.9 becomes
        // 714 and the height 982.3 becomes 982.
        EXPECT_EQ(p2()->size(), QSize(std::lround(649 * s.prozent / 100.0), std::lround(893 * s.prozent / 100.0)));
        rollbereichPasst();
    }
    // The steps end at 25 % and 400 %.
    for (int i = 0; i < 20; ++i)
        tab->verkleinern();
    // An exact comparison is fine here, since 0.25 and 4.0 have exact binary values. The steps in
    // between, such as 1.1, do not and are rounded to percent above.
    EXPECT_EQ(tab->zoom(), 0.25);
    for (int i = 0; i < 30; ++i)
        tab->vergroessern();
    EXPECT_EQ(tab->zoom(), 4.0);
    QApplication::processEvents();
    EXPECT_TRUE(flaeche()->horizontalScrollBar()->isVisible()); // wider than the preview: scrolled sideways
}

TEST_F(DruckvorlagenAnsicht, EinpassenFolgtDerGroesse)
{
    kind<QToolButton>("Seitenbreite")->click();
    EXPECT_EQ(tab->anpassung(), DruckvorlagenTab::Anpassung::Seitenbreite);
    EXPECT_GT(tab->zoom(), 1.0);
    // Fitting to the width leaves 12 pixels of the viewport free in total; the tolerance of 1
    // covers rounding. The horizontal scroll bar must stay hidden, as the page fits sideways.
    EXPECT_NEAR(p2()->width(), p1()->width() - 12, 1);
    EXPECT_FALSE(flaeche()->horizontalScrollBar()->isVisible());
    rollbereichPasst();
    // The fitted page is larger than at 100 %, hence also taller, so it needs a longer scroll
    // range in the same viewport.
    EXPECT_GT(rollen()->maximum(), abrechnung::rollbereich(893, p1()->height()).maximum);

    // The fitted size follows the window.
    const int vorher = p2()->width();
    tab->resize(1300, 700);
    QApplication::processEvents();
    EXPECT_GT(p2()->width(), vorher);
    EXPECT_NEAR(p2()->width(), p1()->width() - 12, 1);
    rollbereichPasst();

    kind<QToolButton>("GanzeSeite")->click();
    EXPECT_EQ(tab->anpassung(), DruckvorlagenTab::Anpassung::GanzeSeite);
    EXPECT_LE(p2()->height(), p1()->height());
    EXPECT_LE(p2()->width(), p1()->width());
    EXPECT_NEAR(p2()->height(), p1()->height() - 12, 1);
    // The whole page is in view, so there is nothing left to scroll.
    EXPECT_EQ(rollen()->maximum(), 0);
    // Centred between the grey margins; the page keeps its proportions.
    EXPECT_NEAR(p2()->y(), (p1()->height() - p2()->height()) / 2, 1);
    EXPECT_NEAR(p2()->x(), (p1()->width() - p2()->width()) / 2, 1);
    // Width and height are each rounded, and half a pixel in the width already makes about 0.7 in
    // the height, hence the tolerance of 2.
    EXPECT_NEAR(p2()->width() * 893.0 / 649.0, p2()->height(), 2);
    tab->resize(1300, 500);
    QApplication::processEvents();
    EXPECT_NEAR(p2()->height(), p1()->height() - 12, 1);

    // A zoom step leaves the fitting, to the next step that makes a visible difference.
    const double eingepasst = tab->zoom();
    taste(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(tab->anpassung(), DruckvorlagenTab::Anpassung::Frei);
    EXPECT_GT(tab->zoom(), eingepasst * 1.04);
    // After a manual step the size is fixed: the resize below must not fit the page again.
    const QSize fest = p2()->size();
    tab->resize(1100, 700);
    QApplication::processEvents();
    EXPECT_EQ(p2()->size(), fest);
}

// Scrolling stays in steps of 10 screen pixels at every size, and paging keeps the position.
TEST_F(DruckvorlagenAnsicht, RollenUndBlaetternBeiJederGroesse)
{
    tab->zoomSetzen(2.0);
    rollbereichPasst();
    rollen()->setValue(30);
    EXPECT_EQ(p2()->y(), -300);
    taste(Qt::Key_PageDown);
    EXPECT_EQ(feld("Text7"), "2");
    EXPECT_EQ(p2()->y(), -300);
    // The arrow keys scroll the page through VScroll1.
    taste(Qt::Key_Down);
    EXPECT_EQ(rollen()->value(), 31);
    EXPECT_EQ(p2()->y(), -310);
    taste(Qt::Key_End);
    EXPECT_EQ(rollen()->value(), rollen()->maximum());
    EXPECT_NEAR(p2()->y() + p2()->height(), p1()->height(), 10);

    // Back to 100 %: the same part of the page in view, the range of the page at 100 %.
    rollen()->setValue(40);
    tab->zoomSetzen(1.0);
    EXPECT_EQ(rollen()->value(), 20);
    EXPECT_EQ(p2()->y(), -200);
    rollbereichPasst();

    // The mouse wheel over the page scrolls the tab's scroll bar, with Ctrl it zooms.
    QWheelEvent rad(QPointF(100, 100), p1()->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p1(), &rad);
    EXPECT_GT(rollen()->value(), 20);
    // (At the last step the page stops with its lower edge at the viewport's, up to 5 pixels early.)
    EXPECT_EQ(p2()->y(), std::max(-10 * rollen()->value(), p1()->height() - p2()->height()));
    QWheelEvent strgRad(QPointF(100, 100), p1()->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, 120), Qt::NoButton,
                        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p1(), &strgRad);
    EXPECT_EQ(std::lround(tab->zoom() * 100), 110);
}

TEST_F(DruckvorlagenAnsicht, BildAufUndAbBlaettern)
{
    struct Schritt { int taste; int seite; };
    for (const Schritt& s : {Schritt{Qt::Key_PageDown, 2}, Schritt{Qt::Key_PageDown, 3}, Schritt{Qt::Key_PageDown, 3},
                             Schritt{Qt::Key_PageUp, 2}, Schritt{Qt::Key_PageUp, 1}, Schritt{Qt::Key_PageUp, 1}}) {
        taste(s.taste);
        EXPECT_EQ(feld("Text7"), QString::number(s.seite));
        EXPECT_EQ(p2()->grab().toImage().convertToFormat(QImage::Format_RGB32), tab->seiteAlsBild(s.seite - 1));
    }
    // From the range fields, too (with "Seiten" they take the focus).
    kind<QRadioButton>("Option2")->click();
    kind<QLineEdit>("Text8_0")->setFocus(Qt::TabFocusReason);
    taste(Qt::Key_PageDown);
    EXPECT_EQ(feld("Text7"), "2");
    const QImage gezeigt = p2()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(gezeigt, tab->seiteAlsBild(1));
}
