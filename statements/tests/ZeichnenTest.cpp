// The painter's text layout: whole-pixel advances, and the unit labels of the grid ending left of the
// consumption box on the 96-dpi page, on a scaled device (printer, high-dpi screen) and in the PDF.
#include "Abrechnung.h"
#include "Abrechnungshilfen.h"
#include "Drucken.h"
#include "Zeichnen.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The grid rows whose item text ends in a unit label just left of the consumption box at x 320.
struct Einheitenzeile {
    const char* name;
    float y;
};
constexpr Einheitenzeile kEinheiten[] = {
    {"1 KWh", 306}, {"6 m³", 378}, {"11 m²", 464}, {"12 m²", 488}, {"13 m²", 512},
};
constexpr int kKastenlinie = 320;

// A page that holds nothing but the item texts of the unit rows, as the layout draws them: no box
// line to mistake for ink of a label.
Seite einheitenSeite()
{
    abrechnung::Eingaben e = einfacheEingaben();
    e.mitglieder = {Mitgliedssatz().mitglied()};
    const Seite voll = alleSeiten(e).seiten.at(0);
    Seite s;
    for (const auto& z : kEinheiten) {
        const Zeichenschritt* t = textBei(voll, 35, z.y);
        EXPECT_TRUE(t) << z.name;
        if (t)
            s.schritte.push_back(*t);
    }
    return s;
}

// Rightmost image column with ink (darker than light grey) in the rows [oben, unten); -1: none.
int tinteRechts(const QImage& bild, int links, int rechts, int oben, int unten)
{
    int x = -1;
    for (int yy = std::max(0, oben); yy < std::min(unten, bild.height()); ++yy)
        for (int xx = std::max(0, links); xx < std::min(rechts, bild.width()); ++xx)
            if (qGray(bild.pixel(xx, yy)) < 200)
                x = std::max(x, xx);
    return x;
}

// Checks every unit row of an image of the page drawn at massstab image pixels per page pixel, with
// page point (x0, y0) at the image's top-left corner: ink in the row, and its right end at least one
// page pixel clear of the box line.
void pruefeEinheiten(const QImage& bild, double massstab, double x0, double y0)
{
    for (const auto& z : kEinheiten) {
        SCOPED_TRACE(z.name);
        const auto px = [&](double seitenX) { return static_cast<int>(std::floor((seitenX - x0) * massstab)); };
        const auto py = [&](double seitenY) { return static_cast<int>(std::floor((seitenY - y0) * massstab)); };
        const int ende = tinteRechts(bild, px(250), px(kKastenlinie + 40), py(z.y), py(z.y + 12));
        ASSERT_GT(ende, px(290)) << "the label is not where it belongs";
        const double seitenEnde = x0 + (ende + 1) / massstab; // right edge of the last inked pixel
        EXPECT_LE(seitenEnde, kKastenlinie - 1.0) << "ink ends at page x " << seitenEnde;
    }
}

} // namespace

// Each character advances a whole number of page pixels: the widths of the item texts are sums of
// whole-pixel advances of the 11-pixel page font, whatever device they are painted on.
TEST(Zeichnen, TextbreitenInGanzenPixeln)
{
    struct Fall { const char* form; bool fett; qreal breite; };
    const Fall faelle[] = {
        {"[5]1 Strom[69]", false, 260},            // 75 blanks of 3, "1" 6, "Strom" 29
        {"[5]1 Strom[69]KWh", false, 283},         // "KWh" 23: it ends at x 318
        {"[5]6 Wasser[70]m³", false, 283},         // "Wasser" 36 (s 5 each), "m³" 13
        {"[4]11 Pacht 2013[62]m²", true, 284},
        {"[3]12 Grundsteuer(GS)A 2013[39]m²", true, 281},
        {"[4]13 Flächenbeitrag[54]m²", true, 282},
        {"", false, 0},
        {"0,25", false, 21},
        {"a\tb", false, 15}, // a control character counts as a blank

    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.form);
        Zeichenschritt s;
        s.text = ausForm(QString::fromUtf8(f.form));
        s.fett = f.fett;
        EXPECT_EQ(zeichnen::textbreite(s), f.breite);
        EXPECT_EQ(zeichnen::textbreite(s), std::round(zeichnen::textbreite(s)));
    }
}

// On the 96-dpi page (the preview and the page image).
TEST(Zeichnen, EinheitenEndenVorDemKastenAufDerSeite)
{
    pruefeEinheiten(zeichnen::alsBild(einheitenSeite()), 1.0, 0, 0);
}

// Scaled as on a printer or a high-dpi screen: the same page extents at every resolution. Only the
// part of the page around the labels is rendered, so the image stays small at 1200 dpi.
TEST(Zeichnen, EinheitenEndenVorDemKastenBeiJederAufloesung)
{
    const Seite s = einheitenSeite();
    for (const double massstab : {1.5, 2.0, 3.125, 6.25, 12.5}) { // 144, 192, 300, 600, 1200 dpi
        SCOPED_TRACE(massstab);
        const double x0 = 240, y0 = 300;
        QImage bild(static_cast<int>(100 * massstab), static_cast<int>(230 * massstab), QImage::Format_RGB32);
        const int dpm = static_cast<int>(std::lround(3780 * massstab));
        bild.setDotsPerMeterX(dpm);
        bild.setDotsPerMeterY(dpm);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        zeichnen::seiteMalen(maler, s, QRectF(-x0 * massstab, -y0 * massstab, s.breite * massstab, s.hoehe * massstab));
        maler.end();
        pruefeEinheiten(bild, massstab, x0, y0);
    }
}

// Printed to a PDF by the print routine, then rasterised at 300 dpi: the page fills the printable
// width of A4, so a page pixel is that width / 649.
TEST(Zeichnen, EinheitenEndenVorDemKastenImPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    Testumgebung t;
    const Seite s = einheitenSeite();
    const QString pdf = t.pfad("einheiten.pdf");
    {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        const auto r = druck::SeitenDrucken(drucker, s, {s}, 0, 0, QString());
        ASSERT_EQ(r.status, druck::Druckstatus::Gedruckt) << r.meldung.toStdString();
        const QRectF flaeche = drucker.pageLayout().paintRect(QPageLayout::Point);
        constexpr double dpi = 300;
        const double massstab = flaeche.width() / s.breite * dpi / 72; // raster pixels per page pixel
        QProcess p;
        const QString stamm = t.pfad("einheiten");
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, stamm});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QImage bild(stamm + QStringLiteral(".png"));
        ASSERT_FALSE(bild.isNull());
        // The page's origin on the raster is the printable area's corner.
        pruefeEinheiten(bild, massstab, -flaeche.left() * dpi / 72 / massstab, -flaeche.top() * dpi / 72 / massstab);
    }
}
