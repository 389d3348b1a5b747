// Reading bank statements from the ledger tab of the demo club: proposed, matched, booked with their
// assignments, marked paid, saved, and read again without booking anything twice.
#include "Fensterhilfen.h"
#include "Form1.h"
#include "KontoauszugDialog.h"
#include "KontofuehrungTab.h"
#include "Kontoauszugimport.h"
#include "Testumgebung.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

QString daten(const char* name) { return QStringLiteral(GARTOLAN_QUELLE "/bankimport/tests/daten/") + QString::fromUtf8(name); }

struct Zeile {
    bool haken;
    QString datum, text, betrag, hinweis;
};

std::vector<Zeile> zeilen(KontoauszugDialog& d)
{
    std::vector<Zeile> z;
    auto* t = d.findChild<QTableWidget*>(QStringLiteral("Umsaetze"));
    for (int r = 0; t && r < t->rowCount(); ++r)
        z.push_back({t->item(r, KontoauszugDialog::Uebernehmen)->checkState() == Qt::Checked,
                     t->item(r, KontoauszugDialog::Datum)->text(), t->item(r, KontoauszugDialog::Text)->text(),
                     t->item(r, KontoauszugDialog::Betrag)->text(), t->item(r, KontoauszugDialog::Hinweis)->text()});
    return z;
}

// The lines of the bank account as the window holds them.
QStringList kontozeilen(const Form1& f) { return buchung::zeilen(f.konten().buchungen(false)); }

// The mark of a member in the name list: ticked when paid, half ticked when paid in part.
Qt::CheckState marke(const Form1& f, const QString& eintrag)
{
    const auto* liste = finde<QAbstractItemView>(f, "List4");
    for (int i = 0; i < zeilenzahl(liste); ++i)
        if (zeilentext(liste, i) == eintrag)
            return static_cast<Qt::CheckState>(zeilenwert(liste, i, Qt::CheckStateRole).toInt());
    ADD_FAILURE() << "not in the name list: " << eintrag.toStdString();
    return Qt::Unchecked;
}

// The assignment of the bank account's entry with that Vorgang.
std::optional<Zahlungsbezug> bezugVon(const Form1& f, const char* vorgang)
{
    for (const Buchung& b : f.konten().buchungen(false))
        if (b.vorgang() == QString::fromUtf8(vorgang))
            return b.bezug();
    ADD_FAILURE() << "no entry " << vorgang;
    return std::nullopt;
}

Zahlungsbezug bezug(const char* name, const char* vorname, const char* garten, const char* jahr)
{
    return {QString::fromUtf8(name), QString::fromUtf8(vorname), QString::fromUtf8(garten), QString::fromUtf8(jahr)};
}

class KontoauszugFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.demoKopieren());
        starten();
    }
    void starten() { fenster = aufReiterStarten<Form1>(t, 2); }
    // Clicks "Kontoauszug einlesen…" with the files as the file dialog's answer; schritt runs in the review.
    bool einlesen(const QStringList& dateien, std::function<void(KontoauszugDialog&)> schritt)
    {
        t.dateiauswahl.dateien.push_back(dateien);
        bool gesehen = false;
        imDialog<KontoauszugDialog>(*fenster, std::move(schritt), gesehen);
        klicke(*fenster, "Kontoauszug");
        return gesehen;
    }
    static void uebernehmen(KontoauszugDialog& d) { klicke(d, "Uebernehmen"); }

    Testumgebung t{QDate(2013, 12, 20)};
    std::unique_ptr<Form1> fenster;
};

TEST_F(KontoauszugFenster, EinlesenBuchenMarkierenUndNichtsDoppelt)
{
    auto* knopf = finde<QPushButton>(*fenster, "Kontoauszug");
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text().remove(u'&'), QString::fromUtf8("Kontoauszug einlesen…")); // "&" marks the access key
    EXPECT_TRUE(knopf->isVisible());
    const QByteArray dateiVorher = t.lies("Konto2013.jb");
    const qsizetype vorher = kontozeilen(*fenster).size();
    EXPECT_EQ(marke(*fenster, QString::fromUtf8("Bäcker,Anna")), Qt::Unchecked);

    const bool gesehen = einlesen({daten("camt053_sammler.xml")}, [&](KontoauszugDialog& d) {
        const auto z = zeilen(d);
        ASSERT_EQ(z.size(), 5u);
        // Schröder's payment was booked by hand on the same day: shown, unticked.
        EXPECT_FALSE(z[0].haken);
        EXPECT_EQ(z[0].text, QString::fromUtf8("Abrechnung Schröder"));
        EXPECT_TRUE(z[0].hinweis.startsWith("schon gebucht")) << z[0].hinweis.toStdString();
        // The batch, split: "Baecker" is Bäcker; Krüger's payment code; both pay part of what is open.
        EXPECT_TRUE(z[1].haken);
        EXPECT_EQ(z[1].datum, "10.12.2013");
        EXPECT_EQ(z[1].text, QString::fromUtf8("Abrechnung Bäcker"));
        EXPECT_EQ(z[1].betrag, QString::fromUtf8("310,00 €"));
        EXPECT_EQ(z[1].hinweis, QString::fromUtf8("Teilzahlung, Differenz -53,82 €"));
        EXPECT_TRUE(z[2].haken);
        EXPECT_EQ(z[2].text, QString::fromUtf8("Abrechnung Krüger"));
        EXPECT_EQ(z[2].hinweis, QString::fromUtf8("Teilzahlung, Differenz -674,79 €"));
        auto* krueger = d.findChild<QComboBox*>("Mitglied_2");
        ASSERT_NE(krueger, nullptr);
        EXPECT_TRUE(krueger->currentText().startsWith(QString::fromUtf8("Krüger, Heinz – Abrechnung ")));
        // An outgoing payment with a ";" in its purpose.
        EXPECT_EQ(z[3].text, "Verlag Gartenfreund GmbH Abo Gartenzeitung, Rechnung 4711");
        EXPECT_EQ(z[3].betrag, QString::fromUtf8("-36,00 €"));
        // Last year's bill: booked as the payment of Yilmaz's statement of 2012.
        EXPECT_TRUE(z[4].haken);
        EXPECT_EQ(z[4].text, "Abrechnung Yilmaz 2012");
        EXPECT_EQ(z[4].hinweis, QString::fromUtf8("Zahlung für die Abrechnung 2012"));
        EXPECT_EQ(finde<QComboBox>(d, "Abrechnungsjahr_4")->currentText(), "2012");
        auto* hinweise = d.findChild<QPlainTextEdit*>("Hinweise");
        ASSERT_NE(hinweise, nullptr);
        EXPECT_TRUE(hinweise->toPlainText().contains("camt053_sammler.xml, Buchung 4")) << hinweise->toPlainText().toStdString();
        uebernehmen(d);
    });
    ASSERT_TRUE(gesehen);
    ASSERT_EQ(t.dateiauswahl.aufrufe.size(), 1u);
    EXPECT_EQ(t.dateiauswahl.aufrufe[0].filter,
              QString::fromUtf8("Kontoauszüge (*.xml *.sta *.mt940 *.txt *.csv);;Alle Dateien (*)"));

    const QStringList konto = kontozeilen(*fenster);
    ASSERT_EQ(konto.size(), vorher + 4);
    EXPECT_TRUE(konto.contains(QString::fromUtf8("10.12.2013;Abrechnung Bäcker;310,00;0,00")));
    EXPECT_TRUE(konto.contains(QString::fromUtf8("10.12.2013;Abrechnung Krüger;200,00;0,00")));
    EXPECT_TRUE(konto.contains("12.12.2013;Verlag Gartenfreund GmbH Abo Gartenzeitung, Rechnung 4711;0,00;36,00"));
    // In date order, with the paid marks and the unsaved state as after "OK".
    EXPECT_EQ(konto.last(), "20.12.2013;Abrechnung Yilmaz 2012;412,40;0,00");
    EXPECT_EQ(marke(*fenster, QString::fromUtf8("Bäcker,Anna")), Qt::PartiallyChecked);
    EXPECT_EQ(marke(*fenster, QString::fromUtf8("Krüger,Heinz")), Qt::PartiallyChecked);
    EXPECT_EQ(marke(*fenster, "Yilmaz,Emre"), Qt::Unchecked); // this year's statement is open still
    // Each payment carries its member and statement year.
    EXPECT_EQ(bezugVon(*fenster, "Abrechnung Bäcker"), bezug("Bäcker", "Anna", "1", "2013"));
    EXPECT_EQ(bezugVon(*fenster, "Abrechnung Krüger"), bezug("Krüger", "Heinz", "4", "2013"));
    EXPECT_EQ(bezugVon(*fenster, "Abrechnung Yilmaz 2012"), bezug("Yilmaz", "Emre", "12", "2012"));
    EXPECT_EQ(bezugVon(*fenster, "Verlag Gartenfreund GmbH Abo Gartenzeitung, Rechnung 4711"), std::nullopt);
    EXPECT_TRUE(fenster->konten().KontoGeaendert());
    EXPECT_EQ(feldtext(*fenster, "Label27"), QString::fromUtf8("1677,95 €"));
    // Nothing is written before "Speichern".
    EXPECT_EQ(t.lies("Konto2013.jb"), dateiVorher);
    EXPECT_FALSE(t.gibt("Konto2013-Bankreferenzen.txt"));
    EXPECT_FALSE(t.gibt("Zahlungen2013.txt"));
    EXPECT_TRUE(t.meldungen.gezeigt.empty());

    // The same file again, before saving: everything is known.
    ASSERT_TRUE(einlesen({daten("camt053_sammler.xml")}, [&](KontoauszugDialog& d) {
        for (const Zeile& z : zeilen(d)) {
            EXPECT_FALSE(z.haken) << z.text.toStdString();
            EXPECT_TRUE(z.hinweis.startsWith("schon gebucht")) << z.text.toStdString();
        }
        uebernehmen(d);
    }));
    EXPECT_EQ(kontozeilen(*fenster).size(), vorher + 4);

    // Saved: the ledger file, the side file of references and the assignments.
    klicke(*fenster, "Command13");
    EXPECT_NE(t.lies("Konto2013.jb"), dateiVorher);
    EXPECT_EQ(t.liesZeilen("Konto2013-Bankreferenzen.txt").size(), 4);
    EXPECT_EQ(t.liesZeilen("Zahlungen2013.txt"),
              QStringList({QString::fromUtf8("Konto;10.12.2013;310,00;Abrechnung Bäcker;Bäcker;Anna;1;2013"),
                           QString::fromUtf8("Konto;10.12.2013;200,00;Abrechnung Krüger;Krüger;Heinz;4;2013"),
                           "Konto;20.12.2013;412,40;Abrechnung Yilmaz 2012;Yilmaz;Emre;12;2012"}));

    // After a restart: the texts and the references still recognise every row; the assignments are back.
    starten();
    EXPECT_EQ(bezugVon(*fenster, "Abrechnung Yilmaz 2012"), bezug("Yilmaz", "Emre", "12", "2012"));
    EXPECT_EQ(marke(*fenster, QString::fromUtf8("Bäcker,Anna")), Qt::PartiallyChecked);
    ASSERT_TRUE(einlesen({daten("camt053_sammler.xml")}, [&](KontoauszugDialog& d) {
        for (const Zeile& z : zeilen(d))
            EXPECT_FALSE(z.haken) << z.text.toStdString();
        uebernehmen(d);
    }));
    EXPECT_EQ(kontozeilen(*fenster).size(), vorher + 4);
    EXPECT_FALSE(fenster->konten().KontoGeaendert());
}

// A text edited before booking is still recognised by its bank reference, once saved and after a restart.
TEST_F(KontoauszugFenster, GeaenderterTextWirdAnDerReferenzErkannt)
{
    ASSERT_TRUE(einlesen({daten("mt940_geteilt.sta")}, [&](KontoauszugDialog& d) {
        auto* tabelle = d.findChild<QTableWidget*>("Umsaetze");
        const auto z = zeilen(d);
        ASSERT_EQ(z.size(), 5u);
        EXPECT_EQ(z[0].text, QString::fromUtf8("Abrechnung Özdemir"));
        // Split across the subfields, paid by someone else of the household.
        EXPECT_EQ(z[1].text, QString::fromUtf8("Abrechnung Schröder"));
        EXPECT_EQ(z[4].text, QString::fromUtf8("Spende Sommerfest Bäckerei Lange"));
        tabelle->item(4, KontoauszugDialog::Text)->setText("Spende; Sommerfest\n2013");
        EXPECT_EQ(tabelle->item(4, KontoauszugDialog::Text)->text(), "Spende, Sommerfest 2013");
        tabelle->item(2, KontoauszugDialog::Uebernehmen)->setCheckState(Qt::Unchecked); // the bank's fee stays out
        EXPECT_EQ(finde<QLabel>(d, "Anzahl")->text(), QString::fromUtf8("4 von 5 Umsätzen werden übernommen."));
        uebernehmen(d);
    }));
    const QStringList konto = kontozeilen(*fenster);
    EXPECT_TRUE(konto.contains("09.12.2013;Spende, Sommerfest 2013;100,00;0,00"));
    EXPECT_FALSE(konto.contains(QString::fromUtf8("04.12.2013;Kontoführung November 2013;0,00;12,50")));
    EXPECT_EQ(marke(*fenster, QString::fromUtf8("Özdemir,Ayse")), Qt::PartiallyChecked);
    EXPECT_EQ(bezugVon(*fenster, "Abrechnung Özdemir"), bezug("Özdemir", "Ayse", "3", "2013"));
    klicke(*fenster, "Command13");
    starten();
    ASSERT_TRUE(einlesen({daten("mt940_geteilt.sta")}, [&](KontoauszugDialog& d) {
        const auto z = zeilen(d);
        ASSERT_EQ(z.size(), 5u);
        EXPECT_FALSE(z[4].haken);
        EXPECT_EQ(z[4].hinweis, "schon gebucht");
        EXPECT_TRUE(z[2].haken); // the fee left out the first time is offered again
        d.findChild<QTableWidget*>("Umsaetze")->item(2, KontoauszugDialog::Uebernehmen)->setCheckState(Qt::Unchecked);
        uebernehmen(d);
    }));
    EXPECT_FALSE(fenster->konten().KontoGeaendert());
}

TEST_F(KontoauszugFenster, MehrereDateienUndAbbrechen)
{
    const qsizetype vorher = kontozeilen(*fenster).size();
    // "Abbrechen" books nothing.
    ASSERT_TRUE(einlesen({daten("csvcamt_umlaute.csv")}, [&](KontoauszugDialog& d) {
        const auto z = zeilen(d);
        ASSERT_EQ(z.size(), 4u);
        EXPECT_EQ(z[0].text, QString::fromUtf8("Abrechnung Weiß"));
        EXPECT_EQ(z[2].text, "Abrechnung von Haller"); // the whole surname, so the mark follows
        klicke(d, "Abbrechen");
    }));
    EXPECT_EQ(kontozeilen(*fenster).size(), vorher);
    EXPECT_FALSE(fenster->konten().KontoGeaendert());

    // Three files at once, one of them no statement: it is named, the others are read.
    t.schreibe("bild.xml", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    ASSERT_TRUE(einlesen({daten("csvcamt_umlaute.csv"), t.pfad("bild.xml"), daten("mt940_geteilt.sta")}, [&](KontoauszugDialog& d) {
        EXPECT_EQ(zeilen(d).size(), 9u);
        EXPECT_TRUE(finde<QLabel>(d, "Zusammenfassung")->text().startsWith(QString::fromUtf8("2 Dateien gelesen: 9 Umsätze")));
        EXPECT_TRUE(d.findChild<QPlainTextEdit*>("Hinweise")->toPlainText().contains("\"bild.xml\" ist kein Kontoauszug"));
        uebernehmen(d);
    }));
    EXPECT_GT(kontozeilen(*fenster).size(), vorher);
}

TEST_F(KontoauszugFenster, UnlesbareDateiWirdMitMeldungAbgelehnt)
{
    QFile quelle(daten("camt053_sammler.xml"));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QByteArray ganz = quelle.readAll();
    t.schreibe("abgeschnitten.xml", ganz.left(ganz.size() / 2));
    EXPECT_FALSE(einlesen({t.pfad("abgeschnitten.xml")}, [](KontoauszugDialog&) {}));
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains(QString::fromUtf8("\"abgeschnitten.xml\" ist beschädigt oder unvollständig")))
        << t.meldungen.gezeigt[0].text.toStdString();
    EXPECT_FALSE(fenster->konten().KontoGeaendert());

    // A cancelled file dialog does nothing at all.
    t.meldungen.gezeigt.clear();
    klicke(*fenster, "Kontoauszug");
    EXPECT_TRUE(t.meldungen.gezeigt.empty());
}

// One Ctrl+Z takes the whole import back; its rows are then offered again.
TEST_F(KontoauszugFenster, EinRueckgaengigNimmtDenGanzenAuszugZurueck)
{
    const QStringList vorher = kontozeilen(*fenster);
    const QString saldo = feldtext(*fenster, "Label27");
    ASSERT_TRUE(einlesen({daten("camt053_sammler.xml")}, uebernehmen));
    ASSERT_EQ(kontozeilen(*fenster).size(), vorher.size() + 4);
    ASSERT_EQ(marke(*fenster, QString::fromUtf8("Bäcker,Anna")), Qt::PartiallyChecked);

    fenster->activateWindow();
    QApplication::setActiveWindow(fenster.get());
    auto* ansicht = finde<QWidget>(*fenster, "ListView1");
    ansicht->setFocus();
    QTest::keyClick(ansicht, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(kontozeilen(*fenster), vorher);
    EXPECT_EQ(feldtext(*fenster, "Label27"), saldo);
    EXPECT_EQ(marke(*fenster, QString::fromUtf8("Bäcker,Anna")), Qt::Unchecked);
    EXPECT_FALSE(fenster->konten().KontoGeaendert());

    ASSERT_TRUE(einlesen({daten("camt053_sammler.xml")}, [&](KontoauszugDialog& d) {
        const auto z = zeilen(d);
        ASSERT_EQ(z.size(), 5u);
        EXPECT_TRUE(z[1].haken);
        EXPECT_FALSE(z[1].hinweis.contains("schon gebucht")) << z[1].hinweis.toStdString();
        klicke(d, "Abbrechen");
    }));
}

// Read, undone and read again before one save: the side file names each transaction once.
TEST_F(KontoauszugFenster, NachRueckgaengigUndNeuEingelesenJedeReferenzEinmal)
{
    ASSERT_TRUE(einlesen({daten("camt053_sammler.xml")}, uebernehmen));
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster.get());
    auto* ansicht = finde<QWidget>(*fenster, "ListView1");
    ansicht->setFocus();
    QTest::keyClick(ansicht, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(einlesen({daten("camt053_sammler.xml")}, uebernehmen));
    klicke(*fenster, "Command13");
    const QStringList zeilen = t.liesZeilen("Konto2013-Bankreferenzen.txt");
    EXPECT_EQ(zeilen.size(), 4) << zeilen.join(" | ").toStdString();
    EXPECT_EQ(QSet<QString>(zeilen.begin(), zeilen.end()).size(), zeilen.size());
}

// The statement year chosen in the review decides which statement a payment pays.
TEST_F(KontoauszugFenster, AbrechnungsjahrImDialogGewaehlt)
{
    ASSERT_TRUE(einlesen({daten("camt053_sammler.xml")}, [&](KontoauszugDialog& d) {
        // Yilmaz's payment goes to this year's statement after all, Bäcker's to last year's.
        auto* yilmaz = finde<QComboBox>(d, "Abrechnungsjahr_4");
        auto* baecker = finde<QComboBox>(d, "Abrechnungsjahr_1");
        ASSERT_NE(yilmaz, nullptr);
        ASSERT_NE(baecker, nullptr);
        yilmaz->setCurrentIndex(yilmaz->findText("2013"));
        baecker->setCurrentIndex(baecker->findText("2012"));
        const auto z = zeilen(d);
        EXPECT_EQ(z[4].text, "Abrechnung Yilmaz");
        EXPECT_EQ(z[4].hinweis, QString::fromUtf8("Teilzahlung, Differenz -30,83 €"));
        EXPECT_EQ(z[1].text, QString::fromUtf8("Abrechnung Bäcker 2012"));
        uebernehmen(d);
    }));
    EXPECT_EQ(bezugVon(*fenster, "Abrechnung Yilmaz"), bezug("Yilmaz", "Emre", "12", "2013"));
    EXPECT_EQ(bezugVon(*fenster, "Abrechnung Bäcker 2012"), bezug("Bäcker", "Anna", "1", "2012"));
    EXPECT_EQ(marke(*fenster, "Yilmaz,Emre"), Qt::PartiallyChecked);
    EXPECT_EQ(marke(*fenster, QString::fromUtf8("Bäcker,Anna")), Qt::Unchecked);
    const auto stand = fenster->mitgliedskonten().stand();
    ASSERT_EQ(stand.vorjahr.size(), 1u);
    EXPECT_EQ(stand.vorjahr[0].vorgang, QString::fromUtf8("Abrechnung Bäcker 2012"));
}

// The command is a public slot of the ledger tab and of the import, so a menu can trigger it.
TEST_F(KontoauszugFenster, BefehlAlsSlot)
{
    ASSERT_NE(fenster->kontoauszug(), nullptr);
    EXPECT_TRUE(QMetaObject::invokeMethod(fenster->kontofuehrung(), "kontoauszugEinlesen"));
    EXPECT_TRUE(QMetaObject::invokeMethod(fenster->kontoauszug(), "einlesen"));
    EXPECT_EQ(t.dateiauswahl.aufrufe.size(), 2u);

    // The "Datei" menu's entry, and its Ctrl+S, which writes the side file as the button does.
    auto* aktion = fenster->findChild<QAction*>(QStringLiteral("Aktion_Kontoauszug"));
    ASSERT_NE(aktion, nullptr);
    EXPECT_EQ(aktion->text(), QString::fromUtf8("Konto&auszug einlesen…"));
    t.dateiauswahl.dateien.push_back({daten("csvcamt_umlaute.csv")});
    bool gesehen = false;
    imDialog<KontoauszugDialog>(*fenster, uebernehmen, gesehen);
    aktion->trigger();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(t.dateiauswahl.aufrufe.size(), 3u);
    auto* sichern = fenster->findChild<QAction*>(QStringLiteral("Aktion_Speichern"));
    ASSERT_NE(sichern, nullptr);
    sichern->trigger();
    // Three rows: von Haller's payment was in the demo ledger already.
    EXPECT_EQ(t.liesZeilen("Konto2013-Bankreferenzen.txt").size(), 3);
}

} // namespace
