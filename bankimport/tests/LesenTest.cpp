// Reading the three statement formats: the test statements, every CAMT version, damaged entries and
// hostile files.
#include "Fixtures.h"
#include "Kontoauszug.h"
#include "Lesehilfen.h"
#include "Testumgebung.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

using namespace kontoauszug;

namespace {

// Runs bank statements through lesen() and dateiLesen() and compares the transactions, the notes
// and the error text with what the input holds. An outcome has two levels: a file refused as a
// whole sets fehler and gives no transactions, while a single bad or pending entry only adds a
// note to hinweise and the others are kept. The first tests take one format each, later ones cover
// detection, refusal, damaged entries, merging and amounts, and the last feeds randomly changed
// files. Expected line and entry numbers depend on the exact layout of the fixtures and the built
// texts.
const QString kGutschriftIban = QStringLiteral("DE44500105175407324931");

// Collected as a set, so a size equal to the number of transactions proves that no two share a
// reference.
QSet<QString> referenzen(const Leseergebnis& e)
{
    QSet<QString> r;
    for (const Umsatz& u : e.umsaetze)
        r.insert(u.referenz);
    return r;
}

// The sum of a file's transactions in cents.
qint64 summe(const Leseergebnis& e)
{
    qint64 s = 0;
    for (const Umsatz& u : e.umsaetze)
        s += u.cent;
    return s;
}

// A statement read without error, in the given format, with the given number of transactions.
::testing::AssertionResult gelesenAls(const Leseergebnis& e, Format format, std::size_t anzahl)
{
    // The error text is checked first because it explains a failure best. The count comes last,
    // and callers wrap the result in ASSERT_TRUE so that they stop before indexing a list that is
    // too short.
    if (!e.fehler.isEmpty())
        return ::testing::AssertionFailure() << e.fehler.toStdString();
    if (e.format != format)
        return ::testing::AssertionFailure() << "format " << int(e.format) << ", expected " << int(format);
    if (e.umsaetze.size() != anzahl)
        return ::testing::AssertionFailure() << e.umsaetze.size() << " transactions, expected " << anzahl;
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Camt, SammelbuchungWirdInIhreUmsaetzeGeteilt)
{
    const Leseergebnis e = lesen(fixture("camt053_sammler.xml"), "auszug.xml");
    ASSERT_TRUE(gelesenAls(e, Format::Camt053, 5));

    const Umsatz& schroeder = e.umsaetze[0];
    EXPECT_EQ(schroeder.buchungsdatum, QDate(2013, 12, 5));
    EXPECT_EQ(schroeder.cent, 60310);
    EXPECT_EQ(schroeder.gegenName, QString::fromUtf8("Jürgen Schröder"));
    EXPECT_EQ(schroeder.gegenIban, kGutschriftIban);
    EXPECT_EQ(schroeder.zweck, QString::fromUtf8("Abrechnung Schröder 2013"));
    EXPECT_EQ(schroeder.referenz, "2013120500017");

    // The batch of 510,00: two payers, each with its own amount, name and purpose.
    const Umsatz& baecker = e.umsaetze[1];
    const Umsatz& krueger = e.umsaetze[2];
    // The parts must add up to the booked batch: 31000 + 20000 = 51000 cents.
    EXPECT_EQ(baecker.cent, 31000);
    EXPECT_EQ(krueger.cent, 20000);
    EXPECT_EQ(baecker.buchungsdatum, QDate(2013, 12, 10));
    EXPECT_EQ(krueger.buchungsdatum, QDate(2013, 12, 10));
    EXPECT_EQ(baecker.gegenName, "Anna Baecker");
    EXPECT_EQ(krueger.gegenName, QString::fromUtf8("Heinz Krüger"));
    // The two remittance pieces are joined with a blank for the purpose but stay separate in
    // verwendungszweck.
    EXPECT_EQ(krueger.zweck, QString::fromUtf8("Abrechnung Krüger 2013 erste Rate"));
    EXPECT_EQ(krueger.verwendungszweck, QStringList({QString::fromUtf8("Abrechnung Krüger 2013"), "erste Rate"}));
    // The details have no reference of their own here, so they take that of the batch with their
    // number behind it; without the number both would count as one transaction when files are
    // merged.
    EXPECT_EQ(baecker.referenz, "2013121000233/1");
    EXPECT_EQ(krueger.referenz, "2013121000233/2");
    EXPECT_TRUE(krueger.position.contains("Posten 2")) << krueger.position.toStdString();

    // An outgoing payment names the payee; a ";" in the purpose is kept here (the booking text replaces it).
    const Umsatz& verlag = e.umsaetze[3];
    EXPECT_EQ(verlag.cent, -3600);
    EXPECT_EQ(verlag.gegenName, "Verlag Gartenfreund GmbH");
    EXPECT_EQ(verlag.zweck, "Abo Gartenzeitung; Rechnung 4711");

    // The second statement of the file; the reference sits in the transaction detail.
    EXPECT_EQ(e.umsaetze[4].buchungsdatum, QDate(2013, 12, 20));
    EXPECT_EQ(e.umsaetze[4].referenz, "2013122000005");

    // The pending entry is named, not taken; the booked ones give the closing balance, so no warning.
    ASSERT_EQ(e.hinweise.size(), 1u);
    EXPECT_TRUE(e.hinweise[0].position.contains("Buchung 4")) << e.hinweise[0].position.toStdString();
    EXPECT_TRUE(e.hinweise[0].text.contains("PDNG"));
}

// Batches as the versions write them: the amount of each detail in "Amt" (001.04 on), in
// "AmtDtls/TxAmt" or in "AmtDtls/InstdAmt"; a debit detail inside a credit batch counts against it.
TEST(Camt, SammelbuchungMitBetraegenJeDerVersion)
{
    // An empty richtung writes no direction element, and the detail then takes the direction of
    // the entry around it.
    auto tx = [](const char* betrag, const char* name, const char* richtung = "") {
        return QString::fromUtf8("<TxDtls>%1%2<RltdPties><Dbtr><Nm>%3</Nm></Dbtr></RltdPties></TxDtls>")
            .arg(QString::fromUtf8(betrag), *richtung ? QStringLiteral("<CdtDbtInd>%1</CdtDbtInd>").arg(richtung) : QString(),
                 QString::fromUtf8(name));
    };
    // The split is accepted because the signed details give the booked amount: 10.00 + 20.00 -
    // 5.00 = 25.00. Changing one amount here means changing the entry's amount too.
    const QString buchung =
        QStringLiteral("<Ntry><Amt Ccy=\"EUR\">25.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>BOOK</Sts>"
                       "<BookgDt><Dt>2013-06-01</Dt></BookgDt><AcctSvcrRef>B1</AcctSvcrRef><NtryDtls>") +
        tx("<Amt Ccy=\"EUR\">10.00</Amt>", "Eins") + tx("<AmtDtls><TxAmt><Amt Ccy=\"EUR\">20.00</Amt></TxAmt></AmtDtls>", "Zwei") +
        tx("<AmtDtls><InstdAmt><Amt Ccy=\"EUR\">5.00</Amt></InstdAmt></AmtDtls>", "Drei", "DBIT") + QStringLiteral("</NtryDtls></Ntry>");
    const Leseergebnis e = lesen(camtDokument("04", buchung), "b.xml");
    ASSERT_TRUE(e.fehler.isEmpty()) << e.fehler.toStdString();
    ASSERT_EQ(e.umsaetze.size(), 3u);
    EXPECT_EQ(e.umsaetze[0].cent, 1000);
    EXPECT_EQ(e.umsaetze[1].cent, 2000);
    EXPECT_EQ(e.umsaetze[2].cent, -500);
    // The number behind the slash is the place of the detail in the batch, also for one that runs
    // against the batch's direction.
    EXPECT_EQ(e.umsaetze[2].referenz, "B1/3");
    EXPECT_TRUE(e.hinweise.empty());

    // Without the single amounts the batch stays one transaction as the bank booked it.
    QString ohne = buchung;
    // Only the first detail begins with this text, so the other two keep their amounts. One
    // missing amount is enough to keep the batch whole.
    ohne.replace(QStringLiteral("<TxDtls><Amt Ccy=\"EUR\">10.00</Amt>"), QStringLiteral("<TxDtls>"));
    const Leseergebnis eins = lesen(camtDokument("04", ohne), "b.xml");
    ASSERT_TRUE(eins.fehler.isEmpty()) << eins.fehler.toStdString();
    ASSERT_EQ(eins.umsaetze.size(), 1u);
    EXPECT_EQ(eins.umsaetze[0].cent, 2500);
    // An undivided batch keeps the plain reference, without a number.
    EXPECT_EQ(eins.umsaetze[0].referenz, "B1");
}

class CamtVersion : public ::testing::TestWithParam<const char*> {};

TEST_P(CamtVersion, JedeVersionLiestDieselbeBuchung)
{
    const QString v = QString::fromLatin1(GetParam());
    // The entries are built for the same version as the document, so "08" also covers its nested
    // name and status. "12.5" has one decimal and must give 1250 cents, not 125. One credit and
    // one debit cover both the debtor and the creditor as counterparty.
    const QByteArray doc = camtDokument(v, camtBuchung(v, "12.5", "CRDT", "2013-03-01", QString::fromUtf8("Erika Müller"),
                                                       "Beitrag 2013", "R1") +
                                               camtBuchung(v, "1250.00", "DBIT", "2013-03-02", "Stadtkasse", "Grundsteuer"));
    const Leseergebnis e = lesen(doc, "v.xml");
    ASSERT_TRUE(e.fehler.isEmpty()) << e.fehler.toStdString();
    ASSERT_EQ(e.umsaetze.size(), 2u);
    EXPECT_EQ(e.umsaetze[0].cent, 1250);
    EXPECT_EQ(e.umsaetze[0].gegenName, QString::fromUtf8("Erika Müller"));
    EXPECT_EQ(e.umsaetze[0].zweck, "Beitrag 2013");
    EXPECT_EQ(e.umsaetze[0].referenz, "R1");
    EXPECT_EQ(e.umsaetze[1].cent, -125000);
    EXPECT_EQ(e.umsaetze[1].gegenName, "Stadtkasse");
    // The second entry has no reference, and that alone must not raise a note.
    EXPECT_TRUE(e.hinweise.empty());
}

INSTANTIATE_TEST_SUITE_P(Versionen, CamtVersion, ::testing::Values("02", "03", "04", "05", "06", "07", "08"));

TEST(Mt940, GeteilteFelderWerdenZusammengesetzt)
{
    const Leseergebnis e = lesen(fixture("mt940_geteilt.sta"), "auszug.sta");
    ASSERT_TRUE(gelesenAls(e, Format::Mt940, 5));

    // A word cut at the full subfield width of 27 is joined without a blank ("Ga" + "rten").
    const Umsatz& oezdemir = e.umsaetze[0];
    EXPECT_EQ(oezdemir.buchungsdatum, QDate(2013, 12, 2));
    EXPECT_EQ(oezdemir.cent, 5500);
    EXPECT_EQ(oezdemir.gegenName, "OEZDEMIR AYSE");
    EXPECT_EQ(oezdemir.gegenIban, kGutschriftIban);
    // Cut and uncut pieces meet in this purpose: a blank put in at the wrong joint, or left out,
    // changes the text.
    EXPECT_EQ(oezdemir.zweck, "Abrechnung Oezdemir Garten 3 Jahr 2013");
    EXPECT_EQ(oezdemir.buchungstext, "GUTSCHR. UEBERWEISUNG");
    EXPECT_EQ(oezdemir.referenz, "131202001234");

    // The name runs over ?32 and a continuation line with ?33; the purpose keeps its pieces for matching.
    const Umsatz& schroeder = e.umsaetze[1];
    EXPECT_EQ(schroeder.gegenName, "SCHROEDER, MARIA UND JUERGEN");
    // The cut falls inside the surname. Keeping the pieces lets the matching join "Schroe" and
    // "der" without a blank and find the name.
    EXPECT_EQ(schroeder.verwendungszweck, QStringList({"Abrechnung Schroe", "der 2013 Garten 2"}));

    EXPECT_EQ(e.umsaetze[2].cent, -1250);
    EXPECT_EQ(e.umsaetze[2].zweck, QString::fromUtf8("Kontoführung November 2013"));
    EXPECT_EQ(e.umsaetze[2].buchungstext, "ENTGELT");
    // "RC": a credit taken back, money out.
    EXPECT_EQ(e.umsaetze[3].cent, -2000);
    EXPECT_EQ(e.umsaetze[3].gegenName, "Fuchs Dieter");
    EXPECT_EQ(e.umsaetze[3].zweck, QString::fromUtf8("Rücküberweisung"));
    // The second statement: no entry date (the value date counts), an unstructured :86:.
    EXPECT_EQ(e.umsaetze[4].buchungsdatum, QDate(2013, 12, 9));
    EXPECT_EQ(e.umsaetze[4].zweck, QString::fromUtf8("Spende Sommerfest Bäckerei Lange"));
    EXPECT_TRUE(e.umsaetze[4].referenz.startsWith("FP:"));
    EXPECT_TRUE(e.hinweise.empty());
    // Five different references for five transactions, the one starting with "FP:" included, so
    // none is lost as a duplicate on merging.
    EXPECT_EQ(referenzen(e).size(), 5);
}

TEST(Mt940, Utf8UndWindows1252GebenDasselbe)
{
    const QByteArray cp = fixture("mt940_geteilt.sta");
    // The UTF-8 variant is made from the fixture itself, so the two inputs differ in their
    // encoding and not in their content.
    const QByteArray utf8 = lesehilfen::dekodieren(cp).toUtf8();
    // Without a character outside ASCII both byte arrays would be equal and the comparison below
    // would prove nothing.
    ASSERT_NE(cp, utf8);
    const Leseergebnis a = lesen(cp, "a.sta");
    const Leseergebnis b = lesen(utf8, "b.sta");
    ASSERT_EQ(a.umsaetze.size(), b.umsaetze.size());
    for (std::size_t i = 0; i < a.umsaetze.size(); ++i) {
        EXPECT_EQ(a.umsaetze[i].zweck, b.umsaetze[i].zweck);
        // The references must not depend on the encoding, or the same statement exported twice in
        // different encodings would be booked twice.
        EXPECT_EQ(a.umsaetze[i].referenz, b.umsaetze[i].referenz);
    }
    EXPECT_EQ(b.umsaetze[4].zweck, QString::fromUtf8("Spende Sommerfest Bäckerei Lange"));
}

TEST(Mt940, VorzeichenUndDatenDerUmsatzzeile)
{
    struct Fall {
        const char* zeile61;
        qint64 cent;
        QDate buchung;
    };
    // A line starts with the value date as YYMMDD, then optionally the entry date as MMDD, then
    // the sign. C is money in and D money out, and a leading R reverses them. An R after the sign
    // is a funds code: "RCR10,5" is a reversed credit of 10,50, and "CR7," a plain credit of 7,00.
    // The entry date has no year, so it takes the one that puts it close to the value date: 131231
    // with 0102 gives 2 January 2014, and 140102 with 1231 gives 31 December 2013.
    const Fall faelle[] = {
        {"1312031203C10,00NTRFNONREF", 1000, QDate(2013, 12, 3)},
        {"1312031203D10,00NTRFNONREF", -1000, QDate(2013, 12, 3)},
        {"1312031203RC10,00NTRFNONREF", -1000, QDate(2013, 12, 3)},
        {"1312031203RD10,00NTRFNONREF", 1000, QDate(2013, 12, 3)},
        {"1312031203RCR10,5NTRFNONREF//X1", -1050, QDate(2013, 12, 3)},
        {"1312310102CR7,NMSCNONREF", 700, QDate(2014, 1, 2)},  // booked in the new year
        {"1401021231DR7,NMSCNONREF", -700, QDate(2013, 12, 31)}, // value date after the booking
        {"131203C0,01NTRF", 1, QDate(2013, 12, 3)},
    };
    for (const Fall& f : faelle) {
        // Opening and closing balance are both 0,00, so whichever amount stands between them
        // leaves a difference and brings exactly one note.
        const QByteArray text = QByteArray(":20:X\r\n:25:1/2\r\n:60F:C131201EUR0,00\r\n:61:") + f.zeile61 +
                                "\r\n:86:Test\r\n:62F:C131231EUR0,00\r\n";
        const Leseergebnis e = lesen(text, "f.sta");
        ASSERT_TRUE(e.fehler.isEmpty()) << f.zeile61;
        ASSERT_EQ(e.umsaetze.size(), 1u) << f.zeile61;
        EXPECT_EQ(e.umsaetze[0].cent, f.cent) << f.zeile61;
        EXPECT_EQ(e.umsaetze[0].buchungsdatum, f.buchung) << f.zeile61;
        // The balances of this little statement do not add up: that is said, the entry is still read.
        EXPECT_EQ(e.hinweise.size(), 1u) << f.zeile61;
    }
}

TEST(CsvCamt, UmlauteInWindows1252)
{
    const QByteArray bytes = fixture("csvcamt_umlaute.csv");
    // Makes sure the fixture has not been saved again as UTF-8, which would leave the decoding
    // untested.
    ASSERT_TRUE(bytes.contains("Wei\xDF")); // written in Windows-1252
    const Leseergebnis e = lesen(bytes, "umsaetze.csv");
    ASSERT_TRUE(gelesenAls(e, Format::CsvCamt, 4));
    EXPECT_EQ(e.umsaetze[0].buchungsdatum, QDate(2013, 12, 6));
    EXPECT_EQ(e.umsaetze[0].cent, 45590);
    EXPECT_EQ(e.umsaetze[0].gegenName, QString::fromUtf8("Monika Weiß"));
    EXPECT_EQ(e.umsaetze[0].zweck, QString::fromUtf8("Abrechnung Weiß Garten 5"));
    EXPECT_EQ(e.umsaetze[0].gegenIban, "DE12500105170648489890");
    EXPECT_EQ(e.umsaetze[1].cent, -125000); // "-1.250,00"
    EXPECT_EQ(e.umsaetze[1].zweck, "Strom Abschlag Dezember; Kundennr. 4711");
    EXPECT_EQ(e.umsaetze[2].gegenName, "Sophie von Haller");
    // Quotes doubled and a line break inside the quotes.
    EXPECT_EQ(e.umsaetze[3].zweck, "Gartenbeitrag \"Zimmermann\" Garten 11");
    // The pending row (after the row of two lines) is named with its line and not taken.
    ASSERT_EQ(e.hinweise.size(), 1u);
    EXPECT_EQ(e.hinweise[0].position, "umsaetze.csv, Zeile 7");
    EXPECT_TRUE(e.hinweise[0].text.contains("vorgemerkt"));
    EXPECT_EQ(referenzen(e).size(), 4);

    // The same export in UTF-8 with a byte order mark reads alike.
    const Leseergebnis utf8 = lesen("\xEF\xBB\xBF" + lesehilfen::dekodieren(bytes).toUtf8(), "utf8.csv");
    // The mark must be dropped before the header is read, or it would stick to the name of the
    // first column.
    ASSERT_EQ(utf8.umsaetze.size(), 4u);
    EXPECT_EQ(utf8.umsaetze[0].gegenName, QString::fromUtf8("Monika Weiß"));
    // Equal references let the merging see both exports as the same transactions.
    EXPECT_EQ(utf8.umsaetze[0].referenz, e.umsaetze[0].referenz);
}

TEST(Lesen, FormatNachInhaltNichtNachNamen)
{
    const QByteArray mt = fixture("mt940_geteilt.sta");
    struct Fall {
        const char* name;
        QByteArray bytes;
        Format format;
    };
    // The entry at index 3 is used again below, so new cases belong after it. The binary case
    // gives its length of 16 because it contains zero bytes, at the first of which a plain C
    // string would end.
    const std::vector<Fall> faelle = {
        {"CAMT", fixture("camt053_sammler.xml"), Format::Camt053},
        {"CAMT mit BOM", "\xEF\xBB\xBF" + fixture("camt053_sammler.xml"), Format::Camt053},
        {"MT940", mt, Format::Mt940},
        {"MT940 im SWIFT-Umschlag", "{1:F01BANKDEFFXXXX0000000000}{2:I940BANKDEFFXXXXN}{4:\r\n" + mt + "-}\r\n", Format::Mt940},
        {"CSV-CAMT", fixture("csvcamt_umlaute.csv"), Format::CsvCamt},
        {"CSV mit anderer Spaltenfolge", "\"Betrag\";\"Buchungstag\";\"Verwendungszweck\"\r\n\"1,00\";\"01.02.13\";\"x\"\r\n", Format::CsvCamt},
        {"andere CSV", "Name;Vorname;Ort\r\nMuster;Erika;Berlin\r\n", Format::Unbekannt},
        {"Text", "Sehr geehrte Damen und Herren,\r\n", Format::Unbekannt},
        {"leer", "", Format::Unbekannt},
        {"binär", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Format::Unbekannt},
    };
    // Only the bytes are passed, so no file name can influence the result.
    for (const Fall& f : faelle)
        EXPECT_EQ(erkennen(f.bytes), f.format) << f.name;

    // A SWIFT envelope reads like the bare text.
    const Leseergebnis umschlag = lesen(faelle[3].bytes, "umschlag.txt");
    EXPECT_TRUE(umschlag.fehler.isEmpty()) << umschlag.fehler.toStdString();
    EXPECT_EQ(umschlag.umsaetze.size(), 5u);
}

// Files that cannot be read as a whole are refused with a message naming them, and give nothing.
TEST(Lesen, FeindlicheDateienWerdenAbgelehnt)
{
    const QByteArray camt = fixture("camt053_sammler.xml");
    const QByteArray mt = fixture("mt940_geteilt.sta");
    const QByteArray csv = fixture("csvcamt_umlaute.csv");
    const QString buchung = camtBuchung("02", "1.00", "CRDT", "2013-01-01", "A", "B");
    // The 500 elements are all closed again, so it is the depth that gets this document refused
    // and not a missing end tag.
    QByteArray tief = camtDokument("02", "<Ntry>" + QString("<X>").repeated(500) + QString("</X>").repeated(500) + "</Ntry>");
    QByteArray zufall(4096, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator gen(16);
    for (char& c : zufall)
        c = static_cast<char>(gen.bounded(256));
    // Set by hand so that a zero byte is certain to be among the random ones.
    zufall[10] = '\0';

    struct Fall {
        const char* name;
        QByteArray bytes;
        const char* meldung;
    };
    // Each replace() works on a copy, since it changes its object and camt is needed again. The
    // replacements count on the fixture being version 001.08; with another version they would
    // change nothing and the file would be read. mid(39) cuts off the XML declaration and its line
    // break, which may stand only once and at the very start. The line number in the second MT940
    // case is a line of the fixture and moves when lines are added before it.
    const std::vector<Fall> faelle = {
        {"abgeschnittenes XML", camt.left(camt.size() / 2), "beschädigt oder unvollständig"},
        {"XML ohne Namensraum", camtDokument("", buchung), "kein Kontoauszug im Format CAMT.053"},
        {"Version 001.09", QByteArray(camt).replace("camt.053.001.08", "camt.053.001.09"), "Versionen 001.02 bis 001.08"},
        {"Umsatzbericht camt.052", QByteArray(camt).replace("camt.053.001.08", "camt.052.001.08"), "camt.052.001.08"},
        {"Überweisungsauftrag", camtDokument("02", buchung).replace("camt.053.001.02", "pain.001.001.03"), "pain.001.001.03"},
        {"falscher Namensraum innen", QByteArray(camt).replace("<BkToCstmrStmt>", "<BkToCstmrStmt xmlns=\"urn:x\">"),
         "kein Element \"Stmt\""},
        {"DTD mit Entitäten", "<?xml version=\"1.0\"?>\n<!DOCTYPE Document [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>\n" +
                                  camtDokument("02", buchung).mid(39),
         "Dokumenttyp-Definition"},
        {"tief verschachtelt", tief, "beschädigt oder unvollständig"},
        {"kein XML hinter <", "<html><body>Kontoauszug</body>", "kein Kontoauszug im Format CAMT.053"},
        {"MT940 ohne Schlusssaldo", mt.left(mt.indexOf(":62F:")), "unvollständig"},
        {"MT940 zweiter Auszug abgeschnitten", mt.left(mt.lastIndexOf(":62F:")), "ab Zeile 17"},
        {"CSV mit offenem Anführungszeichen", csv.left(csv.indexOf("Gartenbeitrag") + 5), "Anführungszeichen"},
        {"zufällige Bytes", zufall, "kein Kontoauszug in einem lesbaren Format"},
        {"ZIP-Archiv", QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10) + "auszug.xml", "ist ein ZIP-Archiv"},
    };
    for (const Fall& f : faelle) {
        const Leseergebnis e = lesen(f.bytes, QString::fromUtf8("böse.xml"));
        EXPECT_TRUE(e.umsaetze.empty()) << f.name;
        // The same name is used for all contents, and its umlaut must come through unchanged in
        // the message.
        EXPECT_TRUE(e.fehler.contains(QString::fromUtf8("\"böse.xml\""))) << f.name << ": " << e.fehler.toStdString();
        EXPECT_TRUE(e.fehler.contains(QString::fromUtf8(f.meldung))) << f.name << ": " << e.fehler.toStdString();
    }
}

// A damaged entry is named with its place and left out; the sound entries around it are read.
TEST(Lesen, BeschaedigteBuchungWirdGenanntUndAusgelassen)
{
    // The damaged entry stands between two good ones of 1.00 and 2.00, so it is always entry 2,
    // and reading must go on after it.
    auto camt = [](const QString& kaputt) {
        return camtDokument("02", camtBuchung("02", "1.00", "CRDT", "2013-01-01", "Vorher", "a") + kaputt +
                                      camtBuchung("02", "2.00", "CRDT", "2013-01-03", "Nachher", "c"));
    };
    // The sound form of the middle entry; each CAMT case breaks one thing in a copy of it, so the
    // note can only come from that.
    const QString gut = camtBuchung("02", "5.00", "CRDT", "2013-01-02", "Mitte", "b");
    auto mt = [](const QByteArray& zeile61) {
        return ":20:X\r\n:25:1/2\r\n:60F:C131201EUR0,00\r\n:61:131201C1,00NTRF\r\n:86:vorher\r\n:61:" + zeile61 +
               "\r\n:86:kaputt\r\n:61:131203C2,00NTRF\r\n:86:nachher\r\n:62F:C131203EUR3,00\r\n";
    };
    auto csv = [](const QByteArray& zeile) {
        return "\"Buchungstag\";\"Verwendungszweck\";\"Betrag\";\"Waehrung\"\r\n\"01.12.13\";\"vorher\";\"1,00\";\"EUR\"\r\n" + zeile +
               "\r\n\"03.12.13\";\"nachher\";\"2,00\";\"EUR\"\r\n";
    };
    struct Fall {
        const char* name;
        QByteArray bytes;
        const char* position;
        const char* text;
    };
    // The batch case has details of 3.00 and 1.00 in an entry of 5.00: the sum of 4.00 does not
    // fit, so the entry is left out entirely instead of being taken as one transaction. In the
    // MT940 date case the month is 13. A row with too few fields and one with text behind a
    // closing quote both count as having the wrong columns.
    const std::vector<Fall> faelle = {
        {"CAMT ohne Betrag", camt(QString(gut).replace("<Amt Ccy=\"EUR\">5.00</Amt>", "")), "Buchung 2", "Betrag"},
        {"CAMT Betrag mit Komma", camt(QString(gut).replace("5.00", "5,00")), "Buchung 2", "Betrag"},
        {"CAMT in Dollar", camt(QString(gut).replace("EUR", "USD")), "Buchung 2", "USD"},
        {"CAMT ohne Richtung", camt(QString(gut).replace("CRDT", "XXXX")), "Buchung 2", "Gutschrift oder Belastung"},
        {"CAMT ohne Datum", camt(QString(gut).replace("2013-01-02", "02.01.2013")), "Buchung 2", "Buchungsdatum"},
        {"CAMT Sammler passt nicht",
         camt(QString(gut).replace("<NtryDtls><TxDtls>", "<NtryDtls><TxDtls><Amt Ccy=\"EUR\">3.00</Amt></TxDtls><TxDtls><Amt Ccy=\"EUR\">1.00</Amt>")),
         "Buchung 2", "Sammelbuchung"},
        {"MT940 unlesbare Zeile", mt("GARBAGE"), "Zeile 6", "unlesbar"},
        {"MT940 31. Monat", mt("131301C5,00NTRF"), "Zeile 6", "unlesbar"},
        {"CSV Betrag", csv("\"02.12.13\";\"kaputt\";\"5,0x\";\"EUR\""), "Zeile 3", "5,0x"},
        {"CSV Datum", csv("\"32.12.13\";\"kaputt\";\"5,00\";\"EUR\""), "Zeile 3", "32.12.13"},
        {"CSV Spalten", csv("\"02.12.13\";\"kaputt\";\"5,00\""), "Zeile 3", "Spalten"},
        {"CSV Text nach Anführungszeichen", csv("\"02.12.13\";\"kaputt\"x;\"5,00\";\"EUR\""), "Zeile 3", "Spalten"},
        {"CSV Währung", csv("\"02.12.13\";\"kaputt\";\"5,00\";\"CHF\""), "Zeile 3", "CHF"},
    };
    for (const Fall& f : faelle) {
        const Leseergebnis e = lesen(f.bytes, "d");
        ASSERT_TRUE(e.fehler.isEmpty()) << f.name << ": " << e.fehler.toStdString();
        // 100 + 200 = 300 cents; a part of the damaged entry slipping through would change the
        // sum.
        EXPECT_EQ(summe(e), 300) << f.name; // the entries before and after, nothing of the damaged one
        // Stops here when there is no note, since the next checks index the first one.
        ASSERT_FALSE(e.hinweise.empty()) << f.name;
        EXPECT_TRUE(e.hinweise[0].position.contains(QString::fromUtf8(f.position))) << f.name << ": " << e.hinweise[0].position.toStdString();
        EXPECT_TRUE(e.hinweise[0].text.contains(QString::fromUtf8(f.text))) << f.name << ": " << e.hinweise[0].text.toStdString();
    }
}

TEST(Lesen, DateienVonDerPlatte)
{
    QTemporaryDir ordner;
    // The file is closed, and its content written out, when f goes out of scope on return, so the
    // reader opens a complete file.
    auto schreibe = [&](const QString& name, const QByteArray& bytes) {
        QFile f(ordner.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return ordner.filePath(name);
    };
    // 50 MB that start like a statement: refused by size before anything is parsed.
    const QString gross = ordner.filePath("gross.xml");
    {
        // The block around this closes the file before its size is looked at.
        QFile f(gross);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The first 200 bytes include the namespace, so by its beginning the file would pass for
        // CAMT.053.
        const QByteArray kopf = camtDokument("02", "").left(200);
        f.write(kopf);
        const QByteArray block(1024 * 1024, ' ');
        for (int i = 0; i < 50; ++i)
            f.write(block);
    }
    QElapsedTimer uhr;
    uhr.start();
    const Leseergebnis zuGross = dateiLesen(gross);
    // 50 blocks of 1024 * 1024 bytes plus the 200 of the head are shown as 50,0 MB, so the message
    // counts a megabyte as 1024 * 1024 bytes; by millions it would be 52,4.
    EXPECT_TRUE(zuGross.fehler.contains(QString::fromUtf8("\"gross.xml\" ist mit 50,0 MB zu groß"))) << zuGross.fehler.toStdString();
    EXPECT_TRUE(zuGross.umsaetze.empty());

    // Blanks and line breaks alone count as empty.
    EXPECT_TRUE(dateiLesen(schreibe("leer.csv", "  \r\n")).fehler.contains("ist leer"));
    EXPECT_TRUE(dateiLesen(ordner.filePath("fehlt.sta")).fehler.contains("\"fehlt.sta\" kann nicht gelesen werden"));
    // A folder exists but cannot be read as a file, and gets the same message as a missing one.
    EXPECT_TRUE(dateiLesen(ordner.path()).fehler.contains("kann nicht gelesen werden"));
    const Leseergebnis gut = dateiLesen(fixturePfad("camt053_sammler.xml"));
    EXPECT_TRUE(gut.fehler.isEmpty());
    EXPECT_EQ(gut.umsaetze.size(), 5u);
    // The position carries the bare file name, without the folder it was opened from.
    EXPECT_TRUE(gut.umsaetze[0].position.startsWith("camt053_sammler.xml, Buchung 1"));
}

TEST(Lesen, UeberlappendeAuszuegeZaehlenJedenUmsatzEinmal)
{
    const QString a = camtBuchung("02", "10.00", "CRDT", "2013-05-01", "A", "Miete", "REF-A");
    // With no reference from the bank, equal entries of one statement are told apart by their
    // count: the second ends in "#2", the third in "#3".
    const QString b = camtBuchung("02", "20.00", "CRDT", "2013-05-02", "B", "Spende");       // no reference
    const QString c = camtBuchung("02", "30.00", "CRDT", "2013-05-03", "C", "Pacht", "REF-C");
    // b twice in one statement: two real transactions of the same content.
    const Leseergebnis erster = lesen(camtDokument("02", a + b + b), "april.xml");
    const Leseergebnis zweiter = lesen(camtDokument("02", b + b + c), "mai.xml");
    const Leseergebnis dritter = lesen(camtDokument("02", b + b + b + c), "mai2.xml");
    // The first file gives a, b and b#2. The second repeats b and b#2 and adds c. The third
    // repeats b, b#2 and c and adds b#3. That makes 3 + 1 + 1 = 5 kept and 2 + 3 = 5 duplicates.
    // The unreadable fourth file adds only its error and does not stop the others.
    const Sammlung s = zusammenfuehren({erster, zweiter, dritter, lesen("kaputt", "kaputt.txt")});
    ASSERT_EQ(s.umsaetze.size(), 5u); // a, b, b, c and the third b of mai2
    EXPECT_EQ(s.doppelt, 5); // b and b#2 of mai, b, b#2 and c of mai2
    // Transactions are kept in the order they are first met, so c of the second file stands before
    // the third b of the last one.
    EXPECT_EQ(s.umsaetze[3].referenz, "REF-C");
    EXPECT_TRUE(s.umsaetze[4].referenz.endsWith("#3"));
    ASSERT_EQ(s.fehler.size(), 1);
    EXPECT_TRUE(s.fehler[0].contains("kaputt.txt"));
}

TEST(Lesehilfen, BetraegeInCent)
{
    struct Fall {
        const char* text;
        char dezimal;
        bool gruppierung;
        // No value means the text is refused, which is different from an amount of zero.
        std::optional<qint64> cent;
    };
    // Grouping points are accepted only when asked for and only before groups of exactly three
    // digits, so "12.34,5" and "1.2345,00" fail. A third decimal is refused, not rounded. The
    // largest amount is 999999999,99, one cent below a billion. Digits of other scripts are
    // refused although Unicode counts them as digits.
    const Fall faelle[] = {
        {"12,50", ',', false, 1250},     {"12,5", ',', false, 1250},        {"12,", ',', false, 1200},
        {",5", ',', false, 50},          {"-0,01", ',', false, -1},         {"+5", ',', false, 500},
        {" 7,00 ", ',', false, 700},     {"1.234,56", ',', true, 123456},   {"1.234,56", ',', false, std::nullopt},
        {"12.34,5", ',', true, std::nullopt}, {"1.2345,00", ',', true, std::nullopt}, {"12,505", ',', false, std::nullopt},
        {"1,2,3", ',', false, std::nullopt},  {"1e5", ',', false, std::nullopt},      {"", ',', false, std::nullopt},
        {"-", ',', false, std::nullopt}, {"12.50", '.', false, 1250},      {"0.01", '.', false, 1},
        {"999999999,99", ',', false, 99999999999}, {"1000000000,00", ',', false, std::nullopt}, {"٣,٠٠", ',', false, std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(lesehilfen::cent(QString::fromUtf8(f.text), QChar(f.dezimal), f.gruppierung), f.cent) << f.text;
}

// Every test statement with bytes changed, dropped and repeated at random (fixed seed): whatever comes
// out is sound. No crash, and every transaction taken has a valid day, a reference and a position.
TEST(Lesen, VeraenderteDateienBleibenHarmlos)
{
    QRandomGenerator gen(1940);
    int gelesen = 0;
    for (const char* name : {"camt053_sammler.xml", "mt940_geteilt.sta", "csvcamt_umlaute.csv"}) {
        const QByteArray original = fixture(name);
        for (int runde = 0; runde < 400; ++runde) {
            QByteArray b = original;
            // One to eight changes are made to each copy. The loop ends early when the copy has
            // become empty, because the next step needs a position inside it.
            for (int n = 1 + int(gen.bounded(8)); n > 0 && !b.isEmpty(); --n) {
                const qsizetype stelle = gen.bounded(int(b.size()));
                switch (gen.bounded(4)) {
                case 0: b[stelle] = static_cast<char>(gen.bounded(256)); break;
                // Takes out 1 to 40 bytes; a stretch running past the end is cut off there.
                case 1: b.remove(stelle, 1 + gen.bounded(40)); break;
                // Copies 1 to 60 bytes from one place to another, which can repeat whole fields or
                // break lines apart.
                case 2: b.insert(stelle, b.mid(gen.bounded(int(b.size())), 1 + gen.bounded(60))); break;
                // Cuts the rest off, everything when the position is 0.
                default: b.truncate(stelle); break;
                }
            }
            const Leseergebnis e = lesen(b, "x");
            // Being refused is a fair outcome for a changed file, but then no transactions may
            // come with the error.
            if (!e.fehler.isEmpty()) {
                EXPECT_TRUE(e.umsaetze.empty()) << name << " Runde " << runde;
                continue;
            }
            ++gelesen;
            QSet<QString> refs;
            for (const Umsatz& u : e.umsaetze) {
                EXPECT_TRUE(u.buchungsdatum.isValid()) << name << " Runde " << runde;
                EXPECT_FALSE(u.referenz.isEmpty()) << name << " Runde " << runde;
                EXPECT_FALSE(u.position.isEmpty()) << name << " Runde " << runde;
                // 100000000000 cents is the first amount beyond the limit of the amount parser,
                // 99999999999.
                EXPECT_LT(std::abs(u.cent), qint64(100000000000)) << name << " Runde " << runde;
                refs.insert(u.referenz);
            }
            // References must stay distinct even when a change has doubled part of an entry, or
            // merging would drop a transaction.
            EXPECT_EQ(refs.size(), qsizetype(e.umsaetze.size())) << name << " Runde " << runde;
        }
    }
    EXPECT_GT(gelesen, 0); // some changed files are still read, so the checks above ran
}
