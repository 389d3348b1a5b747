// The payment code of a statement: the payload from a table of cases, the encoding limits, where and how
// the code stands on the page, and that a page without a code is the page it always was.
#include "GiroCode.h"

#include "Abrechnungshilfen.h"
#include "Codeleser.h"
#include "Zeichnen.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using girocode::Zahlung;

// The blanks between the groups of four are deliberate: zeilen() expects the same number without
// them, so the cases that keep this account also check that the blanks are removed before the
// payload is built.
const QString kIban = QStringLiteral("DE89 3704 0044 0532 0130 00");

// A payment that is due a code. The table cases each change a field of a fresh copy. The box is
// not set here, and since the base case still expects a payload, the code relies on Zahlung being
// switched on by default.
Zahlung grundfall()
{
    Zahlung z;
    z.iban = kIban;
    z.bic = QStringLiteral("COBADEFFXXX");
    z.empfaenger = QStringLiteral("KGV Sonnenschein e.V.");
    z.name = QString::fromUtf8("Bäcker");
    z.jahr = QStringLiteral("2013");
    z.summe = QStringLiteral("363,82");
    return z;
}

// The expected payload as eleven lines whose positions matter: index 4 is the BIC, 5 the
// recipient, 6 the IBAN, 7 the amount and 10 the text. Indices 8 and 9 stay as empty lines,
// because dropping them would move the text up. The IBAN is fixed, so this helper only suits cases
// that keep the same account.
QStringList zeilen(const QString& bic, const QString& empfaenger, const QString& betrag, const QString& text)
{
    return {"BCD", "002", "1", "SCT", bic, empfaenger, "DE89370400440532013000", betrag, "", "", text};
}

// Joined from the name and year in grundfall(). If either changes there, this text has to change
// with it, or the cases that leave them alone fail.
const QString kText = QString::fromUtf8("Abrechnung Bäcker 2013");

struct Fall {
    const char* name;
    std::function<void(Zahlung&)> aendern;
    std::optional<QStringList> erwartet; // nullopt: no code
};

TEST(GiroCode, NutzdatenAusDerTabelle)
{
    // The first 66 characters end with the blank before "Sparte", so left(70) ends in "Spar": the
    // expected cut falls inside a word and not at a word boundary. The assertion below keeps a
    // shorter name from turning the case into one without a cut.
    const QString langerName = QString::fromUtf8("Kleingärtnerverein „Frohe Zukunft“ Gartenstadt-Süd von 1921 e.V., Sparte Am Mühlenteich");
    ASSERT_GT(langerName.size(), 70);
    // The two optional outcomes differ. An unusable BIC only empties its own line, while an
    // unusable IBAN, amount or recipient suppresses the whole code. Amounts are rounded to cents
    // before they are judged: "0,005" becomes 0.01 and gets a code, "0,004" becomes 0.00 and gets
    // none. A line break in the recipient turns into a blank, so the payload still has eleven
    // lines. One lambda captures langerName by reference, so that string has to outlive the loop
    // below.
    const Fall faelle[] = {
        {"Grundfall", [](Zahlung&) {}, zeilen("COBADEFFXXX", "KGV Sonnenschein e.V.", "EUR363.82", kText)},
        {"Umlaute im Vereinsnamen", [](Zahlung& z) { z.empfaenger = QString::fromUtf8("Gartenfreunde Grünau-Süd e.V."); },
         zeilen("COBADEFFXXX", QString::fromUtf8("Gartenfreunde Grünau-Süd e.V."), "EUR363.82", kText)},
        {"langer Vereinsname nach 70 Zeichen abgeschnitten", [&](Zahlung& z) { z.empfaenger = langerName; },
         zeilen("COBADEFFXXX", langerName.left(70), "EUR363.82", kText)},
        {"Blanks um den Vereinsnamen", [](Zahlung& z) { z.empfaenger = "  KGV Nord  "; },
         zeilen("COBADEFFXXX", "KGV Nord", "EUR363.82", kText)},
        {"Zeilenumbruch im Vereinsnamen verschiebt keine Zeile", [](Zahlung& z) { z.empfaenger = "KGV\nEUR1.00\r"; },
         zeilen("COBADEFFXXX", "KGV EUR1.00", "EUR363.82", kText)},
        {"BIC leer", [](Zahlung& z) { z.bic.clear(); }, zeilen("", "KGV Sonnenschein e.V.", "EUR363.82", kText)},
        {"BIC mit vier Zeichen", [](Zahlung& z) { z.bic = "SOLA"; }, zeilen("", "KGV Sonnenschein e.V.", "EUR363.82", kText)},
        {"BIC mit Ziffer in der Bank", [](Zahlung& z) { z.bic = "C0BADEFF"; },
         zeilen("", "KGV Sonnenschein e.V.", "EUR363.82", kText)},
        {"BIC klein mit Blanks", [](Zahlung& z) { z.bic = "coba de ff"; },
         zeilen("COBADEFF", "KGV Sonnenschein e.V.", "EUR363.82", kText)},
        {"IBAN klein ohne Blanks", [](Zahlung& z) { z.iban = "de89370400440532013000"; },
         zeilen("COBADEFFXXX", "KGV Sonnenschein e.V.", "EUR363.82", kText)},
        {"Summe 0,01", [](Zahlung& z) { z.summe = "0,01"; }, zeilen("COBADEFFXXX", "KGV Sonnenschein e.V.", "EUR0.01", kText)},
        {"Summe 1234,5 mit zwei Stellen", [](Zahlung& z) { z.summe = "1234,5"; },
         zeilen("COBADEFFXXX", "KGV Sonnenschein e.V.", "EUR1234.50", kText)},
        {"ganze Summe", [](Zahlung& z) { z.summe = "42"; }, zeilen("COBADEFFXXX", "KGV Sonnenschein e.V.", "EUR42.00", kText)},
        {"Summe gerundet wie in Zeile 18", [](Zahlung& z) { z.summe = "12,345"; },
         zeilen("COBADEFFXXX", "KGV Sonnenschein e.V.", "EUR12.35", kText)},
        {"Summe 0,005 druckt 0,01", [](Zahlung& z) { z.summe = "0,005"; },
         zeilen("COBADEFFXXX", "KGV Sonnenschein e.V.", "EUR0.01", kText)},
        {"Kennzeichen 2 im Namen bleibt wie gespeichert", [](Zahlung& z) { z.name = "Lehmann2"; },
         zeilen("COBADEFFXXX", "KGV Sonnenschein e.V.", "EUR363.82", "Abrechnung Lehmann2 2013")},
        {"Name aus zwei Wörtern", [](Zahlung& z) { z.name = "von Berg"; },
         zeilen("COBADEFFXXX", "KGV Sonnenschein e.V.", "EUR363.82", "Abrechnung von Berg 2013")},
        {"langer Name: Text nach 140 Zeichen abgeschnitten", [](Zahlung& z) { z.name = QString(150, u'x'); },
         zeilen("COBADEFFXXX", "KGV Sonnenschein e.V.", "EUR363.82", ("Abrechnung " + QString(150, u'x')).left(140))},
        {"Summe 0,00", [](Zahlung& z) { z.summe = "0"; }, std::nullopt},
        {"Summe 0,004 druckt 0,00", [](Zahlung& z) { z.summe = "0,004"; }, std::nullopt},
        {"Gutschrift", [](Zahlung& z) { z.summe = "-12,5"; }, std::nullopt},
        {"Summe keine Zahl", [](Zahlung& z) { z.summe = "abc"; }, std::nullopt},
        {"Summe leer", [](Zahlung& z) { z.summe.clear(); }, std::nullopt},
        {"Summe über dem Höchstbetrag", [](Zahlung& z) { z.summe = "1000000000"; }, std::nullopt},
        {"IBAN leer", [](Zahlung& z) { z.iban.clear(); }, std::nullopt},
        {"IBAN mit falscher Prüfziffer", [](Zahlung& z) { z.iban = "DE89370400440532013001"; }, std::nullopt},
        {"IBAN zu kurz", [](Zahlung& z) { z.iban = "DE00 1111"; }, std::nullopt},
        {"IBAN mit falscher Länge", [](Zahlung& z) { z.iban = "DE5137040044053201300"; }, std::nullopt},
        {"Kästchen aus", [](Zahlung& z) { z.eingeschaltet = false; }, std::nullopt},
        {"kein Vereinsname", [](Zahlung& z) { z.empfaenger = "  "; }, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zahlung z = grundfall();
        f.aendern(z);
        // Both sides are optionals, so one comparison covers both outcomes: nullopt equals only
        // nullopt, and a payload that appears where none is expected fails as clearly as a wrong
        // line.
        EXPECT_EQ(girocode::nutzdatenzeilen(z), f.erwartet);
    }
}

TEST(GiroCode, NutzdatenInUtf8MitZeilenvorschub)
{
    Zahlung z = grundfall();
    z.empfaenger = QString::fromUtf8("Grün");
    const auto zeilen = girocode::nutzdatenzeilen(z);
    ASSERT_TRUE(zeilen);
    // The two empty lines show up as three line feeds in a row, and there is no line feed after
    // the last line. The literal is split after \xA4 because a hex escape takes in every hex digit
    // that follows, and the "c" of "cker" is one.
    EXPECT_EQ(girocode::nutzdaten(*zeilen),
              QByteArray("BCD\n002\n1\nSCT\nCOBADEFFXXX\nGr\xC3\xBCn\nDE89370400440532013000\nEUR363.82\n\n\nAbrechnung B\xC3\xA4"
                         "cker 2013"));
}

// The longest club name full of umlauts and a long surname: the text gives way until the payload fits
// into version 13; nothing else is cut.
TEST(GiroCode, LangeNutzdatenPassenInVersion13)
{
    Zahlung z = grundfall();
    // The recipient is cut by characters, not bytes: 70 of the 80 letters remain and take 140
    // bytes. The text would have 11 + 70 + 5 = 86 characters, well below its own limit of 140, so
    // only the byte limit can shorten it. Uncut, it takes 11 + 140 + 5 = 156 bytes and the whole
    // payload 364.
    z.empfaenger = QString(80, QChar(0x00FC)); // "ü", two bytes each
    z.name = QString(70, QChar(0x00D6)); // "Ö"
    z.summe = "123456789,99";
    const auto zeilen = girocode::nutzdatenzeilen(z);
    ASSERT_TRUE(zeilen);
    EXPECT_EQ((*zeilen)[5], QString(70, QChar(0x00FC)));
    EXPECT_EQ((*zeilen)[7], "EUR123456789.99");
    const QByteArray daten = girocode::nutzdaten(*zeilen);
    EXPECT_LE(daten.size(), girocode::kGrenzeBytes);
    // The letters being dropped take two bytes each, so a cut made letter by letter can leave a
    // byte unused. The check accepts a payload at the limit or up to two bytes below it.
    EXPECT_GT(daten.size(), girocode::kGrenzeBytes - 3) << "the text is cut no further than needed";
    EXPECT_TRUE((*zeilen)[10].startsWith(QString::fromUtf8("Abrechnung ÖÖÖ")));
    // The arguments are the other way round from the line above: the shortened text must be a
    // prefix of the full one without its year. This shows that the cut comes off the end and has
    // already swallowed the year.
    EXPECT_TRUE((QStringLiteral("Abrechnung ") + z.name).startsWith((*zeilen)[10]));
    const auto code = girocode::kodieren(daten);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->version, 13);
}

// The width of a symbol follows from its version as 17 + 4 * version, which gives 21 modules for
// version 1 and 69 for version 13. A short payload must get the smallest symbol and not a fixed
// size.
TEST(GiroCode, KodierenBisVersion13)
{
    const auto klein = girocode::kodieren("BCD");
    ASSERT_TRUE(klein);
    EXPECT_EQ(klein->version, 1);
    EXPECT_EQ(klein->breite, 21);
    // The finder pattern in the top-left corner: a dark ring of 7 modules, a light ring, a dark 3x3 core.
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(klein->dunkel(i, 0) && klein->dunkel(0, i) && klein->dunkel(i, 6) && klein->dunkel(6, i)) << i;
    }
    EXPECT_FALSE(klein->dunkel(1, 1));
    EXPECT_TRUE(klein->dunkel(3, 3));

    // Both sides of the limit: a payload of exactly kGrenzeBytes still fits into the highest
    // version, one byte more gives no code, and neither does an empty payload.
    const auto voll = girocode::kodieren(QByteArray(girocode::kGrenzeBytes, 'x'));
    ASSERT_TRUE(voll);
    EXPECT_EQ(voll->version, 13);
    EXPECT_EQ(voll->breite, 69);
    EXPECT_FALSE(girocode::kodieren(QByteArray(girocode::kGrenzeBytes + 1, 'x')));
    EXPECT_FALSE(girocode::kodieren(QByteArray()));
}

// The module size is a whole number of pixels, so the printed width jumps from version to version.
// The two checks together pin it to the smallest whole number that reaches kMindestbreite, for
// every version in use.
TEST(GiroCode, ModulgroesseErreichtDieMindestbreite)
{
    for (int version = 1; version <= girocode::kHoechsteVersion; ++version) {
        const int breite = 17 + 4 * version;
        const int m = girocode::modulgroesse(breite);
        SCOPED_TRACE(version);
        EXPECT_GE(m * breite, girocode::kMindestbreite);
        EXPECT_LT((m - 1) * breite, girocode::kMindestbreite) << "no larger than needed";
    }
}

// A club whose page has every text at its widest: long club name, long address, both contacts found.
abrechnung::Eingaben breiteEingaben()
{
    abrechnung::Eingaben e = einfacheEingaben();
    e.vereinsname = QString::fromUtf8("Kleingärtnerverein Gartenstadt-Süd am Mühlenteich e.V. von 1921 Sparte Nord");
    e.verein.iban = kIban;
    e.verein.bic = QStringLiteral("COBADEFFXXX");
    // Both contacts name the second member below. The lookup compares surname and first name
    // exactly, so the "2" belongs here, and the first name has to be the one Mitgliedssatz gives
    // by default, because it is not set on that record.
    e.verein.ansprechpartner1 = QStringLiteral("Muster2,Erika");
    e.verein.ansprechpartner2 = QStringLiteral("Muster2,Erika");
    Mitgliedssatz m;
    m.Vorname = QString::fromUtf8("Anna-Magdalena Friederike");
    m.Name = QString::fromUtf8("Müller-Lüdenscheidt");
    m.Strasse = QString::fromUtf8("Am Großen Wannsee Hinterhaus 123b");
    m.PlzOrt = QString::fromUtf8("12345 Gartenstadt-Süd/OT Mühlenviertel");
    Mitgliedssatz null; // exempt from both fees, nothing used: owes nothing
    null.Name = QStringLiteral("Muster2");
    null.Haftpflicht = null.Rechtschutz = "0,00";
    // Each end reading is copied from its own start reading, so the usage is zero whatever
    // readings the record starts with. The area of 0 below does the same for the rows that are
    // charged by square metre.
    null.StromEnde = null.StromAnfang;
    null.WasserEnde = null.WasserAnfang;
    null.Groesse = "0";
    // The order matters: the tests take index 0 as the member who gets a code and index 1 as the
    // one who owes nothing.
    e.mitglieder = {m.mitglied(), null.mitglied()};
    return e;
}

// The tests look up pixels with the coordinates of the layout, so they depend on this image having
// one pixel for each layout unit.
QImage bild(const Seite& s) { return zeichnen::alsBild(s); }

// The first of the first n steps in which the two lists differ, described; "" when they agree.
std::string ersterUnterschied(const std::vector<Zeichenschritt>& a, const std::vector<Zeichenschritt>& b, std::size_t n)
{
    // Only the first n steps are compared, so further steps in either list go unnoticed. Callers
    // that want equal pages compare the sizes as well.
    if (a.size() < n || b.size() < n)
        return "fewer than " + std::to_string(n) + " steps";
    for (std::size_t i = 0; i < n; ++i) {
        const Zeichenschritt& x = a[i];
        const Zeichenschritt& y = b[i];
        // Coordinates are compared exactly, without a tolerance. Both lists come from the same
        // layout run on nearly the same inputs, so even a tiny shift is a real change.
        if (x.art != y.art || x.text != y.text || x.x != y.x || x.y != y.y || x.x2 != y.x2 || x.y2 != y.y2
            || x.groesse != y.groesse || x.fett != y.fett || x.farbe != y.farbe || x.schrift != y.schrift)
            return "step " + std::to_string(i) + ": " + x.text.toStdString() + " / " + y.text.toStdString();
    }
    return "";
}

// QRect::right() and bottom() are the last column and row inside the rectangle, hence the "<=".
// The comparison includes alpha, so a transparent pixel does not count as white.
bool weiss(const QImage& b, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (b.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Everything the code may cover, its quiet zone of four modules included, for a code of the version,
// and the caption's line below it.
QRect codeflaeche(int version)
{
    // The code is anchored at its lower right corner, kRechts and kUnten, and grows to the left
    // and upwards. The quiet zone goes around all four sides, so it reaches past the anchor by
    // four modules. The corner points are inclusive, which explains the "- 1" on the second one.
    const int breite = 17 + 4 * version;
    const int m = girocode::modulgroesse(breite);
    const int seite = m * breite;
    const int rand = 4 * m;
    return QRect(QPoint(girocode::kRechts - seite - rand, girocode::kUnten - seite - rand),
                 QPoint(girocode::kRechts + rand - 1, girocode::kUnten + rand - 1));
}

TEST(GiroCode, FlaecheIstAufJederSeiteFrei)
{
    abrechnung::Eingaben e = breiteEingaben();
    // With the box off, every dark pixel found below belongs to the layout itself and not to a
    // code.
    e.verein.giroCode = false;
    const GanzerLauf lauf = alleSeiten(e);
    ASSERT_EQ(lauf.seiten.size(), 2u);
    const QImage ohne = bild(lauf.seiten[0]);
    // Checking only the highest version would not do: a low version has fewer but larger modules,
    // and with them a wider quiet zone.
    for (int version = 1; version <= girocode::kHoechsteVersion; ++version) {
        SCOPED_TRACE(version);
        const QRect r = codeflaeche(version);
        // 350 is the right edge of the address frame; the area must stay at least four pixels
        // clear of it.
        EXPECT_GE(r.left(), 350 + 4) << "right of the address box";
        EXPECT_LT(r.right(), Seite::kBreite);
        EXPECT_TRUE(weiss(ohne, r)) << "no text of the layout reaches into the code or its quiet zone";
    }
    const QRect beschriftung(girocode::kRechts - 160, girocode::kBeschriftungY - 2, 160, 16);
    EXPECT_TRUE(weiss(ohne, beschriftung)) << "the caption's line is free";
}

TEST(GiroCode, SeiteMitCodeIstDieAlteSeiteMitCodeDarauf)
{
    abrechnung::Eingaben e = breiteEingaben();
    e.verein.giroCode = false;
    const GanzerLauf alt = alleSeiten(e);
    e.verein.giroCode = true;
    const GanzerLauf neu = alleSeiten(e);
    // The box may only add a drawing. Were the totals to differ, comparing the steps would mix two
    // causes.
    ASSERT_EQ(neu.summen, alt.summen);
    ASSERT_EQ(neu.summen[1].text(), "0") << "the second member owes nothing";

    // Member 0: the old steps unchanged and in order, then only squares and the caption.
    const auto& a = alt.seiten[0].schritte;
    const auto& n = neu.seiten[0].schritte;
    ASSERT_GT(n.size(), a.size());
    EXPECT_EQ(ersterUnterschied(n, a, a.size()), "");
    QRect codeRaum;
    // The bound "i + 1 < n.size()" leaves out the last step, which is the caption and is checked
    // separately below. Everything between the old steps and the caption has to be a black square.
    for (std::size_t i = a.size(); i + 1 < n.size(); ++i) {
        ASSERT_EQ(n[i].art, Zeichenschritt::Art::Flaeche);
        EXPECT_EQ(n[i].farbe, kSchwarz);
        // The end coordinates of a square lie just outside it, while QRect's corner points lie
        // inside: a square from 10 to 13 covers 10, 11 and 12. Without the "- 1" the edge checks
        // below would be off by one.
        codeRaum |= QRect(QPoint(static_cast<int>(n[i].x), static_cast<int>(n[i].y)), QPoint(n[i].x2 - 1, n[i].y2 - 1));
    }
    // Only dark squares are collected, yet they span the whole symbol, because the finder patterns
    // in three corners put dark modules on all four edges. That is why the union can be checked
    // for its exact right and bottom edges and for being square.
    EXPECT_EQ(codeRaum.right(), girocode::kRechts - 1);
    EXPECT_EQ(codeRaum.bottom(), girocode::kUnten - 1);
    EXPECT_GE(codeRaum.width(), girocode::kMindestbreite);
    EXPECT_EQ(codeRaum.width(), codeRaum.height());
    const Zeichenschritt& b = n.back();
    EXPECT_EQ(b.art, Zeichenschritt::Art::Text);
    EXPECT_EQ(b.text, "Bezahlen mit Code");
    EXPECT_EQ(b.groesse, 8);
    EXPECT_FALSE(b.fett);
    EXPECT_EQ(b.y, girocode::kBeschriftungY);
    // The step stores the left edge of the caption, and 45 is taken as half its width. The
    // tolerance of one pixel absorbs the rounding of both centres.
    EXPECT_NEAR(b.x + 45, codeRaum.center().x(), 1.0) << "centred under the code";

    // Member 1 owes nothing: the page is the old one, step for step.
    EXPECT_EQ(neu.seiten[1].schritte.size(), alt.seiten[1].schritte.size());
    EXPECT_EQ(ersterUnterschied(neu.seiten[1].schritte, alt.seiten[1].schritte, alt.seiten[1].schritte.size()), "");

    // Outside the code and its caption the painted page is the old one, pixel for pixel.
    QImage altBild = bild(alt.seiten[0]);
    QImage neuBild = bild(neu.seiten[0]);
    // The union of two rectangles is the one that encloses both, so the strip between code and
    // caption is left out of the comparison too, along with a margin of one pixel.
    const QRect frei = codeRaum.adjusted(-1, -1, 1, 1) | QRect(static_cast<int>(b.x) - 1, girocode::kBeschriftungY - 1, 95, 16);
    // Both images are blanked in the same place, so the comparison of whole images afterwards can
    // only fail on pixels outside it.
    for (QImage* i : {&altBild, &neuBild})
        for (int y = frei.top(); y <= frei.bottom(); ++y)
            for (int x = frei.left(); x <= frei.right(); ++x)
                i->setPixel(x, y, qRgb(255, 255, 255));
    EXPECT_TRUE(altBild == neuBild);
}

// Wherever no code is due, every page is the page the statement has always had, step for step: the
// layout with the box off is that page (it never calls the code).
TEST(GiroCode, KeinCodeLaesstJedeSeiteWieSieWar)
{
    struct Ohne {
        const char* name;
        std::function<void(abrechnung::Eingaben&)> aendern;
    };
    const Ohne faelle[] = {
        {"Kästchen aus", [](abrechnung::Eingaben& e) { e.verein.giroCode = false; }},
        {"IBAN ungültig", [](abrechnung::Eingaben& e) { e.verein.iban = "DE89370400440532013001"; }},
        {"IBAN leer", [](abrechnung::Eingaben& e) { e.verein.iban.clear(); }},
        {"kein Vereinsname", [](abrechnung::Eingaben& e) { e.vereinsname.clear(); }},
        {"Gutschrift", [](abrechnung::Eingaben& e) {
             // The negative liability fee outweighs the other charges and makes the total a
             // credit. The list is replaced, so this case has one page instead of two.
             Mitgliedssatz m;
             m.Haftpflicht = "-500";
             e.mitglieder = {m.mitglied()};
         }},
    };
    for (const Ohne& f : faelle) {
        SCOPED_TRACE(f.name);
        abrechnung::Eingaben e = breiteEingaben();
        f.aendern(e);
        const GanzerLauf lauf = alleSeiten(e);
        // Same inputs with the box off: this gives the reference page for the case. The order
        // matters, since the first run has to see the box as the case left it.
        e.verein.giroCode = false;
        const GanzerLauf alt = alleSeiten(e);
        ASSERT_EQ(lauf.seiten.size(), alt.seiten.size());
        for (std::size_t i = 0; i < lauf.seiten.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lauf.seiten[i].schritte.size(), alt.seiten[i].schritte.size());
            EXPECT_EQ(ersterUnterschied(lauf.seiten[i].schritte, alt.seiten[i].schritte, alt.seiten[i].schritte.size()), "");
        }
        // Confirms that the total really is negative, so the missing code has the cause the case
        // is named after.
        if (QString::fromUtf8(f.name) == u"Gutschrift") {
            EXPECT_LT(lauf.summen[0].wert, 0.0f) << lauf.summen[0].text().toStdString();
        }
    }
}

// A member's payment from the inputs of a run: the club's settings and name, the member's surname as
// stored (marker "2" included), the year and the member's total as its text.
TEST(GiroCode, ZahlungAusDenEingaben)
{
    abrechnung::Eingaben e = breiteEingaben();
    // Switched off on purpose: Zahlung starts switched on, so only the value false shows that the
    // setting is carried over.
    e.verein.giroCode = false;
    // 1234.5 is exact in a float, so the text is exactly "1234,5". The second decimal is only
    // added later, when the payload is built.
    const abrechnung::Gesamtsumme summe{1234.5f};
    // The total is passed in and not worked out from the member, so one value can serve both
    // members; only the name depends on the index.
    const Zahlung z = girocode::zahlungFuer(e, 1, summe);
    EXPECT_FALSE(z.eingeschaltet);
    EXPECT_EQ(z.iban, kIban);
    EXPECT_EQ(z.bic, "COBADEFFXXX");
    EXPECT_EQ(z.empfaenger, e.vereinsname);
    EXPECT_EQ(z.name, "Muster2");
    EXPECT_EQ(z.jahr, "2012");
    EXPECT_EQ(z.summe, "1234,5");
    EXPECT_EQ(girocode::zahlungFuer(e, 0, summe).name, QString::fromUtf8("Müller-Lüdenscheidt"));
}

// The page painted at three times the preview size, read by an independent QR reader: the payload comes
// back byte for byte, umlauts and the longest payload included.
TEST(GiroCode, GemalteSeiteWirdGelesen)
{
    if (!codeleserVorhanden())
        GTEST_SKIP() << "zbarimg or pdftoppm missing (packages zbar-tools, poppler-utils)";
    QTemporaryDir ordner;
    struct Gemalt {
        const char* name;
        QString vereinsname, mitglied;
    };
    const Gemalt faelle[] = {
        {"kurz", "KGV Nord", "Nowak"},
        {"Umlaute", QString::fromUtf8("Gartenfreunde Grünau-Süd e.V."), QString::fromUtf8("Bäcker")},
        {"längste", QString(80, QChar(0x00FC)), QString(60, QChar(0x00C4))},
    };
    for (const Gemalt& f : faelle) {
        SCOPED_TRACE(f.name);
        abrechnung::Eingaben e = breiteEingaben();
        e.vereinsname = f.vereinsname;
        e.mitglieder = {mitgliedNamens(f.mitglied)};
        const GanzerLauf lauf = alleSeiten(e);
        ASSERT_EQ(lauf.seiten.size(), 1u);
        // The expected payment is put together by hand instead of through zahlungFuer, so a
        // mistake in that function shows up as a difference from what the reader finds on the
        // page.
        Zahlung z;
        z.iban = e.verein.iban;
        z.bic = e.verein.bic;
        z.empfaenger = e.vereinsname;
        z.name = f.mitglied;
        z.jahr = e.jahr;
        z.summe = lauf.summen[0].text();
        const auto zeilen = girocode::nutzdatenzeilen(z);
        ASSERT_TRUE(zeilen);

        QImage gross(Seite::kBreite * 3, Seite::kHoehe * 3, QImage::Format_RGB32);
        gross.fill(Qt::white);
        {
            // The block ends the painter before the image is saved, so that all drawing is
            // finished and the image is no longer in use as a paint device.
            QPainter maler(&gross);
            zeichnen::seiteMalen(maler, lauf.seiten[0], QRectF(0, 0, gross.width(), gross.height()));
        }
        const QString pfad = ordner.filePath(QString::fromUtf8(f.name) + ".png");
        ASSERT_TRUE(gross.save(pfad));
        const auto gelesen = codeLesen(pfad);
        ASSERT_TRUE(gelesen) << "no code found in " << pfad.toStdString();
        // split keeps empty parts by default, so the two empty lines of the payload survive and
        // the lists can match line by line.
        EXPECT_EQ(QString::fromUtf8(*gelesen).split(u'\n'), *zeilen);
    }
}

} // namespace
