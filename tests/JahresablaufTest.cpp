// A treasurer's year from the first start in January to the backup in December, through the window only,
// with the files on disk checked after every step.
#include "Form1.h"
#include "Fensterhilfen.h"
#include "Drucktestumgebung.h"
#include "Textdatei.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

// Pending events are processed after the switch, so whatever the tab change queues has run before
// the next check reads the window. The calls below use 0 for members, 1 for statements, 2 for the
// ledger and 3 for prices and backup.
void tab(const QWidget& f, int index)
{
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(index);
    QApplication::processEvents();
}

// Output of a poppler tool (pdfinfo, pdftotext) on the file.
QString pdf(const QString& werkzeug, const QString& datei)
{
    QProcess p;
    // The "-" sends pdftotext's text to standard output, where pdfinfo writes anyway; "-layout"
    // keeps what stands side by side on the page on one line.
    p.start(werkzeug, werkzeug == QLatin1String("pdftotext") ? QStringList{"-layout", datei, "-"} : QStringList{datei});
    // Also false when the tool cannot be started, so the caller gets an empty text and its checks
    // fail.
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Expected file content in the bytes the program's own text encoder gives. The last two bytes, the
// line end, are cut off, so callers add "\r\n" themselves where the file must have it.
QByteArray cp(const char* utf8) { return textdatei::bytesAus({QString::fromUtf8(utf8)}).chopped(2); }

} // namespace

TEST(Jahresablauf, EinJahrDesKassenwarts)
{
    Drucktestumgebung t(QDate(2013, 1, 10));
    ASSERT_TRUE(t.demoKopieren()) << "demo club not found beside the checkout";
    // Without the 2013 files the club stands as at the end of 2012, and the start has to create
    // the new year itself.
    for (const char* name : {"Mitgliedsdaten2013.jb", "Konto2013.jb", "HandKasse2013.jb"})
        QFile::remove(t.pfad(name));
    const QStringList preise = t.liesZeilen("Config.ini");
    // Keeps only the sections before "[2013]". With no such section indexOf gives -1, and mid(0,
    // -1) keeps the whole list.
    t.schreibeZeilen("Config.ini", preise.mid(0, preise.indexOf("[2013]")));
    const QStringList mitglieder2012 = t.liesZeilen("Mitgliedsdaten2012.jb");

    // January: the first start carries members, readings, the balance and the prices into 2013.
    Form1 f(t.umgebung);
    f.show();
    f.starten();
    const QStringList mitglieder2013 = t.liesZeilen("Mitgliedsdaten2013.jb");
    ASSERT_EQ(mitglieder2013.size(), 12);
    // The end readings after 9372 and 260 are still empty; November fills them.
    EXPECT_EQ(mitglieder2013[0], QString::fromUtf8("Bäcker;Anna;Apfelweg 1;12345 Gartenstadt/OT Süd;0123 4500;1;320;0;12,50;4,80;0,00;8,20;9372;;260;"));
    EXPECT_EQ(t.lies("Konto2013.jb"), cp("01.01.2013;Übertrag Saldo 2012;1877,85;0,00") + "\r\n");
    const QStringList texte = t.meldungen.texte();
    EXPECT_EQ(texte.count(QString::fromUtf8("Achtung ! Es beginnt ein Neues Jahr 2013 und Ihr Konto wird mit Übertrag neu Weitwrgeführt !")), 1);
    EXPECT_TRUE(t.liesZeilen("Config.ini").contains("[2013]"));
    EXPECT_EQ(feldtext(f, "Label7"), "Bitte aktualisieren");
    EXPECT_EQ(feldtext(f, "Text4_0"), "0,27");
    EXPECT_EQ(feldtext(f, "Text3_0"), QString::fromUtf8("Bäcker"));
    EXPECT_EQ(feldtext(f, "Text1_0"), "9372");

    // November: end readings of the first member, saved with "OK".
    t.datum = QDate(2013, 11, 20);
    t.meldungen.gezeigt.clear();
    tab(f, 0);
    zeileAnklicken(finde<QTreeView>(f, "ListView2"), 0);
    tippe(finde(f, "Text1_1"), "9820");
    tippe(finde(f, "Text1_4"), "299");
    // Usage is end reading less start reading: 9820 - 9372 = 448, and 299 - 260 = 39 below.
    EXPECT_EQ(feldtext(f, "Text1_2"), "448");
    EXPECT_EQ(feldtext(f, "Text1_5"), "39");
    klicke(f, "Command2");
    const QStringList nachOk = t.liesZeilen("Mitgliedsdaten2013.jb");
    // Only the 14th and 16th fields, the two end readings, differ from January's line.
    EXPECT_EQ(nachOk[0], QString::fromUtf8("Bäcker;Anna;Apfelweg 1;12345 Gartenstadt/OT Süd;0123 4500;1;320;0;12,50;4,80;0,00;8,20;9372;9820;260;299"));
    EXPECT_EQ(nachOk.mid(1), mitglieder2013.mid(1));
    EXPECT_EQ(t.liesZeilen("Mitgliedsdaten2012.jb"), mitglieder2012);

    // The prices and dates of the year.
    tab(f, 3);
    ersetze(f, "Text4_0", "0,29");
    ersetze(f, "Text4_1", "2,20");
    // The signal is emitted directly in place of a mouse click on a day cell; it must set the
    // Abrechnungsdatum expected below.
    emit finde<QCalendarWidget>(f, "Calendar1")->clicked(QDate(2013, 11, 15));
    ersetze(f, "Text4_8", "15.12.2013");
    finde<QCheckBox>(f, "Check1")->setChecked(true);
    finde<QCheckBox>(f, "Check2")->setChecked(true);
    klicke(f, "Command5");
    EXPECT_EQ(t.meldungen.gezeigt.back().text, QString::fromUtf8("Datenänderung ist gespeichert !"));
    const QStringList ini = t.liesZeilen("Config.ini");
    const qsizetype ab = ini.indexOf("[2013]");
    ASSERT_GE(ab, 0);
    // mid(ab) runs to the end of the file, so the new section must be complete, in this order, and
    // the last one.
    EXPECT_EQ(ini.mid(ab), (QStringList{"[2013]", "Stromkosten=0,29", "Wasserkosten=2,20", "Energiepauschale=25", "Beitrag=42,00",
                                        "Pacht=0,21", "Steuer=0,02", QString::fromUtf8("Fläche=0,05"), "Abrechnungsdatum=15.11.2013",
                                        QString::fromUtf8("Überweisdatum=15.12.2013"), "Vorauszahlung Strom=1", "Vorauszahlung Wasser=1"}));
    // The umlaut must be the single byte E4. The literal is split because "c" is a hex digit and
    // would otherwise be read as part of the escape.
    EXPECT_TRUE(t.lies("Config.ini").contains("\r\nFl\xE4" "che=0,05\r\n"));
    EXPECT_EQ(ini.mid(0, ab), preise.mid(0, preise.indexOf("[2013]")));

    // The statements, paged and printed to PDF.
    tab(f, 1);
    EXPECT_TRUE(t.meldungen.gezeigt.back().text.startsWith(QString::fromUtf8("Datenänderung"))); // no question on leaving
    EXPECT_EQ(feldtext(f, "Text9"), "12");
    klicke(f, "Command9_0");
    EXPECT_EQ(feldtext(f, "Text7"), "2");
    finde<QRadioButton>(f, "Option2")->click();
    ersetze(f, "Text8_0", "1");
    ersetze(f, "Text8_1", "12");
    klicke(f, "Command6");
    ASSERT_TRUE(t.gibt("druck.pdf"));
    const QString info = pdf("pdfinfo", t.pfad("druck.pdf"));
    // Twelve members, one page each; the \b keeps a count such as 120 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+12\\b"))) << info.toStdString();
    const QString druck = pdf("pdftotext", t.pfad("druck.pdf"));
    // The gap before the euro sign can differ in the extracted text, so two spellings are
    // accepted.
    EXPECT_TRUE(druck.contains(QString::fromUtf8("363,82  €")) || druck.contains(QString::fromUtf8("363,82 €"))) << druck.left(2000).toStdString();
    EXPECT_TRUE(druck.contains("Abrechnung Kleingarten 2013"));
    const std::optional<abrechnung::Gesamtsumme> summe = f.abrechnungen().summe(0);
    ASSERT_TRUE(summe);
    EXPECT_EQ(summe->text(), "363,82");
    EXPECT_EQ(summe->cent(), 36382);

    // December: Anna Bäcker pays; the booking is prepared from the member list and marks her.
    tab(f, 2);
    auto* namen = finde<QListView>(f, "List4");
    EXPECT_FALSE(angehakt(namen, 0));
    zeileAnklicken(namen, 0);
    EXPECT_EQ(feldtext(f, "Text10_1"), QString::fromUtf8("Abrechnung Bäcker"));
    EXPECT_EQ(feldtext(f, "Text10_2"), "363,82");
    EXPECT_EQ(feldtext(f, "Text11"), "0 Raten");
    emit finde<QCalendarWidget>(f, "Cal3")->clicked(QDate(2013, 12, 12));
    EXPECT_EQ(feldtext(f, "Text10_0"), "12.12.2013");
    klicke(f, "Command12_0");
    EXPECT_EQ(finde<QTreeView>(f, "ListView1")->model()->rowCount(), 2);
    EXPECT_TRUE(angehakt(namen, 0));
    // Carried balance plus payment: 1877,85 + 363,82 = 2241,67.
    EXPECT_EQ(feldtext(f, "Label27"), QString::fromUtf8("2241,67 €"));
    klicke(f, "Command13");
    EXPECT_EQ(t.lies("Konto2013.jb"),
              cp("01.01.2013;Übertrag Saldo 2012;1877,85;0,00\r\n12.12.2013;Abrechnung Bäcker;363,82;0,00") + "\r\n");
    // The pick assigned the payment to her; the assignment is kept beside the ledger.
    EXPECT_EQ(t.lies("Zahlungen2013.txt"), cp("Konto;12.12.2013;363,82;Abrechnung Bäcker;Bäcker;Anna;1;2013") + "\r\n");

    // Backup to the stick, then a restore after the member file was damaged.
    QTemporaryDir stick;
    // The temporary folder plays the only stick, for the backup and for the restore.
    t.medien.punkte = {stick.path()};
    tab(f, 3);
    t.meldungen.gezeigt.clear();
    klicke(f, "Command10");
    const QString ziel = stick.path() + "/Gartolan/";
    EXPECT_EQ(t.meldungen.gezeigt.back().text, QString::fromUtf8("Daten auf ") + ziel + " gesichert!");
    EXPECT_EQ(t.meldungen.gezeigt.back().titel, "Datensicherug");
    QStringList gesichert = QDir(ziel).entryList(QDir::Files);
    // The whole list is compared, in name order, so an extra file fails as well as a lacking one.
    EXPECT_EQ(gesichert, (QStringList{"Config.ini", "Config1.ini", "Konto2012.jb", "Konto2013.jb", "Mitgliedsdaten2012.jb",
                                      "Mitgliedsdaten2013.jb", "Zahlungen2013.txt"}));
    for (const QString& name : gesichert) {
        QFile kopie(ziel + name);
        ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
        EXPECT_EQ(kopie.readAll(), t.lies(name)) << name.toStdString();
    }

    t.schreibe("Mitgliedsdaten2013.jb", "Kaputt;Datei;;;;;;;;;;;;;;\r\n");
    tab(f, 0);
    // The damaged file has to be loaded first: if the window still held the twelve members, the
    // count after the restore would prove nothing.
    klicke(f, "Command4");
    EXPECT_EQ(f.mitglieder().anzahl(), 1);
    tab(f, 3);
    klicke(f, "Command11");
    EXPECT_EQ(t.meldungen.gezeigt.back().text, QString::fromUtf8("Daten von ") + ziel + " wieder hergestellt!");
    // The file must come back as saved in November, and the window must show it without another
    // click on "Command4".
    EXPECT_EQ(t.liesZeilen("Mitgliedsdaten2013.jb"), nachOk);
    EXPECT_EQ(f.mitglieder().anzahl(), 12);
    EXPECT_EQ(feldtext(f, "Text3_0"), QString::fromUtf8("Bäcker"));
}
