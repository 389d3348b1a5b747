// The payment code as a member's banking app sees it: the demo club's statements printed to PDF through
// the window, rendered at 300 dpi and read by an independent QR reader, every payload line compared with
// what the page prints; without the box no page carries a code.
#include "Codeleser.h"
#include "Drucktestumgebung.h"
#include "Druckpruefung.h"
#include "Fensterhilfen.h"
#include "Form1.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>

namespace {

const QString kIban = QStringLiteral("DE89 3704 0044 0532 0130 00");

void tab(const QWidget& f, int index)
{
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(index);
    QApplication::processEvents();
}

void drucken(const Form1& f, const QString& von, const QString& bis)
{
    tab(f, 1);
    finde<QRadioButton>(f, "Option2")->click(); // the range of the fields, not "Alles"
    ersetze(f, "Text8_0", von);
    ersetze(f, "Text8_1", bis);
    klicke(f, "Command6");
}

// The grand total of row 18 as the page prints it ("363,82  €"), or empty.
QString gesamtsumme(const QString& seitentext)
{
    static const QRegularExpression summe(QStringLiteral("(-?\\d+,\\d\\d) +€"));
    const auto m = summe.match(seitentext);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Width in millimetres of the code in the top right quarter of a 300-dpi page image: the block of rows
// with dark pixels there, down to the first white row (the caption stands below a white gap).
double codebreiteMm(const QImage& bild)
{
    const int x0 = bild.width() * 62 / 100;
    const int y0 = bild.height() * 10 / 100;
    int links = bild.width(), rechts = -1, y = y0;
    bool begonnen = false;
    for (; y < bild.height() / 3; ++y) {
        bool dunkel = false;
        for (int x = x0; x < bild.width(); ++x) {
            if (qGray(bild.pixel(x, y)) < 128) {
                dunkel = true;
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
        }
        if (dunkel)
            begonnen = true;
        else if (begonnen)
            break;
    }
    return rechts < links ? 0.0 : (rechts - links + 1) * 25.4 / 300.0;
}

} // namespace

TEST(GiroCodeDruck, JedeSeiteTraegtIhrenCode)
{
    if (!codeleserVorhanden())
        GTEST_SKIP() << "zbarimg or pdftoppm missing (packages zbar-tools, poppler-utils; scripts/gartolan.sh test installs them)";
    Drucktestumgebung t(QDate(2013, 11, 20));
    ASSERT_TRUE(t.demoKopieren()) << "demo club not found beside the checkout";
    Form1 f(t.umgebung);
    f.show();
    f.starten();

    // The club's bank details, typed in the settings and saved: a valid IBAN says nothing but "saved".
    tab(f, 3);
    ASSERT_TRUE(finde<QCheckBox>(f, "GiroCode")->isChecked());
    ersetze(f, "Text6_1", kIban);
    ersetze(f, "Text6_2", "cobadeffxxx");
    t.meldungen.gezeigt.clear();
    klicke(f, "Command7");
    EXPECT_EQ(t.meldungen.texte(), QStringList{QString::fromUtf8("Datenänderung ist gespeichert !")});

    const std::vector<Mitglied> mitglieder = f.mitglieder().mitglieder();
    ASSERT_EQ(mitglieder.size(), 12u);
    drucken(f, "1", "12");
    const QString pdf = t.pfad("druck.pdf");
    ASSERT_EQ(pdfSeitenzahl(pdf), 12);

    int mitCode = 0;
    for (int i = 0; i < static_cast<int>(mitglieder.size()); ++i) {
        const QString name = mitglieder[static_cast<std::size_t>(i)].name().toString();
        SCOPED_TRACE(name.toStdString());
        const QString summe = gesamtsumme(pdfSeitentext(pdf, i + 1));
        ASSERT_FALSE(summe.isEmpty()) << "row 18 not found";
        // The ledger and the bank import compare payments with the total in cents as row 18 prints it.
        const std::optional<abrechnung::Gesamtsumme> gesamt = f.abrechnungen().summe(i);
        ASSERT_TRUE(gesamt);
        EXPECT_EQ(gesamt->cent(), QString(summe).remove(u',').toLongLong());
        const QString bild = pdfSeiteAlsBild(pdf, i + 1, 300, t.pfad(QStringLiteral("seite%1").arg(i + 1)));
        ASSERT_FALSE(bild.isEmpty());
        const auto gelesen = codeLesen(bild);
        if (summe.startsWith(u'-') || summe == u"0,00") {
            EXPECT_FALSE(gelesen) << "nothing to pay, no code";
            continue;
        }
        ASSERT_TRUE(gelesen) << "no code read on page " << i + 1;
        ++mitCode;
        const QStringList zeilen = QString::fromUtf8(*gelesen).split(u'\n');
        const QStringList erwartet = {"BCD", "002", "1", "SCT", "COBADEFFXXX", f.einstellungsstand().vereinsname(),
                                      "DE89370400440532013000", "EUR" + QString(summe).replace(u',', u'.'), "", "",
                                      "Abrechnung " + name + " 2013"};
        ASSERT_EQ(zeilen.size(), erwartet.size()) << gelesen->toStdString();
        for (qsizetype z = 0; z < erwartet.size(); ++z)
            EXPECT_EQ(zeilen[z], erwartet[z]) << "payload line " << z + 1;
        EXPECT_GE(codebreiteMm(QImage(bild)), 26.0) << "printed on A4";
    }
    EXPECT_GE(mitCode, 10) << "the demo club's members owe something";

    // Without the box the same page prints without a code.
    tab(f, 3);
    finde<QCheckBox>(f, "GiroCode")->click();
    klicke(f, "Command7");
    QFile::remove(pdf);
    drucken(f, "1", "1");
    const QString ohne = pdfSeiteAlsBild(pdf, 1, 300, t.pfad("ohne"));
    ASSERT_FALSE(ohne.isEmpty());
    EXPECT_FALSE(codeLesen(ohne));
    EXPECT_FALSE(pdfSeitentext(pdf, 1).contains("Bezahlen mit Code"));
}
