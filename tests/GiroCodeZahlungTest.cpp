// A payment made by scanning the statement's code comes back on the bank statement and must find its
// member: the code's text against the statement import's matcher, as banks pass it on, and once through
// the window from the printed code to the member marked as paid.
#include "Codeleser.h"
#include "Drucktestumgebung.h"
#include "Fensterhilfen.h"
#include "Form1.h"
#include "GiroCode.h"
#include "KontoauszugDialog.h"
#include "Zuordnung.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>

using namespace kontoauszug;

namespace {

// Surnames where a loose match would pick the wrong member: one inside another ("Bülow" in
// "von Bülow", "Roth" in "Rothenburg"), the exemption marker, umlauts and ß, a hyphen, an apostrophe.
std::vector<Schuldner> verein()
{
    using abrechnung::Gesamtsumme;
    return {
        {QString::fromUtf8("Müller-Lüdenscheidt"), QString::fromUtf8("Jörg"), Gesamtsumme{346.5f}},
        {QString::fromUtf8("von Bülow"), "Vicco", Gesamtsumme{397.5f}},
        {QString::fromUtf8("Bülow"), "Bernd", Gesamtsumme{306.5f}},
        {QString::fromUtf8("Weißenbäck2"), QString::fromUtf8("Änne"), Gesamtsumme{229.5f}},
        {QString::fromUtf8("van der Öhe"), QString::fromUtf8("Ümit"), Gesamtsumme{12.0f}},
        {"Roth", "Anna", Gesamtsumme{50.0f}},
        {"Rothenburg", "Rolf", Gesamtsumme{50.0f}},
        {QString::fromUtf8("Groß"), "Gustav", Gesamtsumme{98765.43f}},
        {"O'Neill", "Sean", Gesamtsumme{10.0f}},
    };
}

// How a bank hands the code's text on: as scanned; in upper case with umlauts written out (banks
// whose files know no umlauts); in the 27-character pieces of an MT940 record after "SVWZ+".
enum class Weitergabe { WieGescannt, GrossOhneUmlaute, Mt940Stuecke };

Umsatz umsatzMit(const QString& text, Weitergabe w, qint64 cent)
{
    Umsatz u;
    u.buchungsdatum = QDate(2013, 12, 1);
    u.cent = cent;
    QString t = text;
    if (w != Weitergabe::WieGescannt) {
        for (const auto& [von, nach] : {std::pair{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}})
            t.replace(QString::fromUtf8(von), QString::fromUtf8(nach));
        t = t.toUpper();
    }
    if (w == Weitergabe::Mt940Stuecke) {
        const QString ganz = QStringLiteral("SVWZ+") + t;
        for (qsizetype i = 0; i < ganz.size(); i += 27)
            u.verwendungszweck << ganz.mid(i, 27);
        u.zweck = u.verwendungszweck.join(QString());
    } else {
        u.verwendungszweck = {t};
        u.zweck = t;
    }
    return u;
}

} // namespace

TEST(GiroCodeZahlung, TextDesCodesFindetGenauSeinMitglied)
{
    const std::vector<Schuldner> mitglieder = verein();
    const Zuordner zuordner(mitglieder, "2013");
    for (int i = 0; i < static_cast<int>(mitglieder.size()); ++i) {
        girocode::Zahlung z;
        z.iban = QStringLiteral("DE02370502990000684712");
        z.empfaenger = QString::fromUtf8("Gartenfreunde Süd e.V.");
        z.name = mitglieder[std::size_t(i)].name;
        z.jahr = QStringLiteral("2013");
        z.summe = mitglieder[std::size_t(i)].summe->text();
        const auto zeilen = girocode::nutzdatenzeilen(z);
        ASSERT_TRUE(zeilen) << z.name.toStdString();
        for (Weitergabe w : {Weitergabe::WieGescannt, Weitergabe::GrossOhneUmlaute, Weitergabe::Mt940Stuecke}) {
            SCOPED_TRACE(zeilen->last().toStdString() + " / Weitergabe " + std::to_string(int(w)));
            // Any amount: the code's text alone names the member, a part payment included.
            const Zuordnung r = zuordner.zuordnen(umsatzMit(zeilen->last(), w, 1000));
            EXPECT_EQ(r.art, Zuordnung::Art::Eindeutig);
            EXPECT_EQ(r.kandidaten, std::vector<int>{i});
        }
    }
}

namespace {

bool markiert(const Form1& f, const QString& eintrag) { return angehakt(finde<QAbstractItemView>(f, "List4"), eintrag); }

QString camtEintrag(int nr, const QString& betrag, const QString& text)
{
    return QStringLiteral("<Ntry><Amt Ccy=\"EUR\">%1</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts><Cd>BOOK</Cd></Sts>"
                          "<BookgDt><Dt>2013-12-1%2</Dt></BookgDt><AcctSvcrRef>SCAN%2</AcctSvcrRef><NtryDtls><TxDtls>"
                          "<RltdPties><Dbtr><Pty><Nm>Jemand vom Haushalt</Nm></Pty></Dbtr></RltdPties>"
                          "<RmtInf><Ustrd>%3</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>\n")
        .arg(betrag)
        .arg(nr)
        .arg(text.toHtmlEscaped());
}

} // namespace

TEST(GiroCodeZahlung, GescannteZahlungWirdZugeordnetUndAlsBezahltMarkiert)
{
    if (!codeleserVorhanden())
        GTEST_SKIP() << "zbarimg or pdftoppm missing (packages zbar-tools, poppler-utils; scripts/gartolan.sh test installs them)";
    Drucktestumgebung t(QDate(2013, 12, 20));
    ASSERT_TRUE(t.demoKopieren()) << "demo club not found beside the checkout";
    // A club of its own: "Bülow" stands inside "von Bülow", the marker "2", a member with nothing to pay.
    t.schreibeZeilen("Config1.ini", {"[Daten]", "Bankname=Testbank", "BLZ=de02 3705 0299 0000 6847 12", "Kontonummer=cobadeff",
                                     "Name1=", "Name2=", "Name=Kai Kasse", "Anrede=Herr"});
    t.schreibeZeilen("V.dat", {QString::fromUtf8("Gartenfreunde Süd e.V.")});
    const QString voll = QStringLiteral(";Weg 1;12345 Ort;0;1;300;0;12,50;4,80;0,00;8,20;1000;1500;100;120");
    const QStringList mitglieder = {QString::fromUtf8("von Bülow;Vicco") + voll, QString::fromUtf8("Bülow;Bernd") + voll,
                                    QString::fromUtf8("Weißenbäck2;Änne") + voll,
                                    QStringLiteral("Nullmann;Otto;Weg 2;12345 Ort;0;2;300;0;;0,00;;;1000;1500;100;120")};
    t.schreibeZeilen("Mitgliedsdaten2013.jb", mitglieder);
    Form1 f(t.umgebung);
    f.show();
    f.starten();

    // Printed, each code read off its page and paid exactly as scanned.
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(1);
    QApplication::processEvents();
    finde<QRadioButton>(f, "Option1")->click(); // "Alles"
    klicke(f, "Command6");
    const QString pdf = t.pfad("druck.pdf");
    QString eintraege;
    QStringList texte, betraege;
    for (int i = 0; i < 3; ++i) {
        const auto gelesen = codeLesen(pdfSeiteAlsBild(pdf, i + 1, 300, t.pfad(QStringLiteral("seite%1").arg(i + 1))));
        ASSERT_TRUE(gelesen) << "page " << i + 1;
        const QStringList zeilen = QString::fromUtf8(*gelesen).split(u'\n');
        ASSERT_EQ(zeilen.size(), 11);
        texte << zeilen[10];
        betraege << zeilen[7].mid(3).replace(u'.', u',');
        eintraege += camtEintrag(i, zeilen[7].mid(3), zeilen[10]);
    }
    EXPECT_EQ(texte, QStringList({QString::fromUtf8("Abrechnung von Bülow 2013"), QString::fromUtf8("Abrechnung Bülow 2013"),
                                  QString::fromUtf8("Abrechnung Weißenbäck2 2013")}));
    EXPECT_FALSE(codeLesen(pdfSeiteAlsBild(pdf, 4, 300, t.pfad("seite4")))) << "nothing to pay, no code";
    t.schreibe("scan.xml", (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.08\"><BkToCstmrStmt>"
                                           "<GrpHdr><MsgId>S</MsgId><CreDtTm>2013-12-31T18:00:00</CreDtTm></GrpHdr><Stmt><Id>S1</Id>"
                                           "<Acct><Id><IBAN>DE02370502990000684712</IBAN></Id></Acct>\n")
                            + eintraege + QStringLiteral("</Stmt></BkToCstmrStmt></Document>\n"))
                               .toUtf8());

    // The statement import: each payment proposed for its own member, ticked, booked, marked paid.
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_FALSE(markiert(f, QString::fromUtf8("Bülow,Bernd")));
    t.dateiauswahl.dateien.push_back({t.pfad("scan.xml")});
    const QStringList erwartet = {QString::fromUtf8("von Bülow, Vicco – "), QString::fromUtf8("Bülow, Bernd – "),
                                  QString::fromUtf8("Weißenbäck2, Änne – ")};
    bool gesehen = false;
    imDialog<KontoauszugDialog>(
        f,
        [&](KontoauszugDialog& d) {
            auto* tabelle = finde<QTableWidget>(d, "Umsaetze");
            ASSERT_EQ(tabelle->rowCount(), 3);
            for (int r = 0; r < 3; ++r) {
                SCOPED_TRACE(texte[r].toStdString());
                EXPECT_EQ(tabelle->item(r, 0)->checkState(), Qt::Checked);
                auto* mitglied = d.findChild<QComboBox*>(QStringLiteral("Mitglied_%1").arg(r));
                ASSERT_NE(mitglied, nullptr);
                EXPECT_TRUE(mitglied->currentText().startsWith(erwartet[r])) << mitglied->currentText().toStdString();
            }
            klicke(d, "Uebernehmen");
        },
        gesehen);
    klicke(f, "Kontoauszug");
    ASSERT_TRUE(gesehen);
    const QStringList konto = buchung::zeilen(f.konten().buchungen(false));
    const QStringList gebucht = {QString::fromUtf8("von Bülow"), QString::fromUtf8("Bülow"), QString::fromUtf8("Weißenbäck2")};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(konto.contains(QStringLiteral("1%1.12.2013;Abrechnung %2;%3;0,00").arg(i).arg(gebucht[i], betraege[i])))
            << betraege[i].toStdString();
    for (const char* eintrag : {"von Bülow,Vicco", "Bülow,Bernd", "Weißenbäck2,Änne"})
        EXPECT_TRUE(markiert(f, QString::fromUtf8(eintrag))) << eintrag;
    EXPECT_FALSE(markiert(f, "Nullmann,Otto"));
}
