// The print routine: printed size, range and selection rules, one sheet per page, printing errors.
#include "Abrechnung.h"
#include "Abrechnungshilfen.h"
#include "Drucken.h"
#include "Druckpruefung.h"
#include "Testumgebung.h"

#include <QPrinter>

#include <gtest/gtest.h>

using druck::Druckstatus;

TEST(Druckgroesse, FuelltDieDruckflaeche)
{
    struct Fall { const char* name; QSizeF bild, bereich; double skala; QSize erwartet; };
    const Fall faelle[] = {
        // A portrait page on A4 portrait fills the printable width.
        {"hochformat", {649, 893}, {9449, 13606}, 1.0, {9449, 13001}},
        // On a landscape area it fills the height.
        {"querformat", {649, 893}, {13606, 9449}, 1.0, {6867, 9449}},
        // A wide picture on a portrait area: as wide as the area.
        {"breites bild", {893, 649}, {9449, 13606}, 1.0, {9449, 6867}},
        // The scale counts twice: once on the area, once on the result.
        {"halbe skala", {649, 893}, {9449, 13606}, 0.5, {2362, 3250}},
        {"leeres bild", {0, 893}, {9449, 13606}, 1.0, {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(druck::druckgroesse(f.bild, f.bereich, f.skala), f.erwartet) << f.name;
}

namespace {

class SeitenDruckenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        abrechnung::Eingaben e = einfacheEingaben();
        for (const char* name : {"Erster", "Zweiter", "Dritter"})
            e.mitglieder.push_back(mitgliedNamens(QString::fromUtf8(name)));
        seiten = alleSeiten(e).seiten;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageOrientation(QPageLayout::Landscape); // the routine sets it from the page
    }

    druck::Druckergebnis drucke(int erste, int letzte, const QString& auswahl = QString())
    {
        return druck::SeitenDrucken(drucker, seiten.at(0), seiten, static_cast<qint16>(erste),
                                     static_cast<qint16>(letzte), auswahl);
    }

    Testumgebung t;
    QString pdf = t.pfad("seiten.pdf");
    QPrinter drucker{QPrinter::HighResolution};
    std::vector<Seite> seiten;
};

} // namespace

TEST_F(SeitenDruckenTest, BereicheUndBlaetter)
{
    struct Fall { int erste, letzte; const char* auswahl; int blaetter; std::vector<QString> namen; };
    const Fall faelle[] = {
        {0, 0, "", 1, {"Erster"}},
        {0, 2, "", 3, {"Erster", "Zweiter", "Dritter"}},
        {1, 0, "", 1, {"Erster"}},       // last page 0: the picture alone
        {1, 2, "", 2, {"Zweiter", "Dritter"}},
        {-4, 0, "0;0", 1, {"Erster"}},   // last page 0 ignores first page and selection
        {0, 2, "1;0;1", 3, {"Erster", "", "Dritter"}}, // a page left out is an empty sheet
        {0, 2, "1;0;0", 3, {"Erster", "", ""}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.erste << "-" << f.letzte << " '" << f.auswahl << "'");
        QFile::remove(pdf);
        const auto r = drucke(f.erste, f.letzte, QString::fromUtf8(f.auswahl));
        EXPECT_EQ(r.status, Druckstatus::Gedruckt) << r.meldung.toStdString();
        EXPECT_EQ(r.blaetter, f.blaetter);
        EXPECT_EQ(pdfSeitenzahl(pdf), f.blaetter);
        EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Portrait);
        if (pdftotextVorhanden())
            for (std::size_t i = 0; i < f.namen.size(); ++i) {
                const QString text = pdfSeitentext(pdf, static_cast<int>(i) + 1);
                if (f.namen[i].isEmpty())
                    EXPECT_TRUE(text.trimmed().isEmpty()) << "sheet " << i + 1;
                else
                    EXPECT_TRUE(text.contains("Erika " + f.namen[i])) << "sheet " << i + 1;
            }
    }
}

TEST_F(SeitenDruckenTest, NichtsGedrucktOhneDokument)
{
    struct Fall { int erste, letzte; const char* auswahl; Druckstatus status; };
    const Fall faelle[] = {
        {2, 1, "", Druckstatus::NichtsGedruckt},   // first after last
        {0, 3, "", Druckstatus::Bereichsfehler},   // a page that does not exist
        {-1, 1, "", Druckstatus::Bereichsfehler},
        {0, 2, "1;1", Druckstatus::Bereichsfehler}, // selection too short
        {0, 1, "1;x", Druckstatus::Bereichsfehler},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.erste << "-" << f.letzte << " '" << f.auswahl << "'");
        const auto r = drucke(f.erste, f.letzte, QString::fromUtf8(f.auswahl));
        EXPECT_EQ(r.status, f.status);
        EXPECT_EQ(r.blaetter, 0);
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(SeitenDruckenTest, NichtSchreibbaresPdfWirdGemeldet)
{
    drucker.setOutputFileName(t.pfad("fehlt/seiten.pdf"));
    const auto r = drucke(0, 2);
    EXPECT_EQ(r.status, Druckstatus::Druckfehler);
    EXPECT_TRUE(r.meldung.contains("seiten.pdf")) << r.meldung.toStdString();
    EXPECT_TRUE(r.meldung.contains("nichts gedruckt")) << r.meldung.toStdString();
}
