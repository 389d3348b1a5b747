// Reading bank statements from the ledger tab of the demo club: proposed, matched, booked, marked paid,
// saved, and read again without booking anything twice.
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
        z.push_back({t->item(r, 0)->checkState() == Qt::Checked, t->item(r, 1)->text(), t->item(r, 2)->text(),
                     t->item(r, 3)->text(), t->item(r, 5)->text()});
    return z;
}

// The lines of the bank account as the window holds them.
QStringList kontozeilen(const Form1& f) { return buchung::zeilen(f.konten().buchungen(false)); }

bool markiert(const Form1& f, const QString& eintrag) { return angehakt(finde<QAbstractItemView>(f, "List4"), eintrag); }

class KontoauszugFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.demoKopieren());
        starten();
    }
    void starten()
    {
        fenster = std::make_unique<Form1>(t.umgebung);
        fenster->show();
        fenster->starten();
        finde<QTabWidget>(*fenster, "SSTab1")->setCurrentIndex(2);
        t.meldungen.gezeigt.clear();
    }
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
    EXPECT_FALSE(markiert(*fenster, QString::fromUtf8("Bäcker,Anna")));

    const bool gesehen = einlesen({daten("camt053_sammler.xml")}, [&](KontoauszugDialog& d) {
        const auto z = zeilen(d);
        ASSERT_EQ(z.size(), 5u);
        // Schröder's payment was booked by hand on the same day: shown, unticked.
        EXPECT_FALSE(z[0].haken);
        EXPECT_EQ(z[0].text, QString::fromUtf8("Abrechnung Schröder"));
        EXPECT_TRUE(z[0].hinweis.startsWith("schon gebucht")) << z[0].hinweis.toStdString();
        // The batch, split: "Baecker" is Bäcker; Krüger's payment code with a part payment.
        EXPECT_TRUE(z[1].haken);
        EXPECT_EQ(z[1].datum, "10.12.2013");
        EXPECT_EQ(z[1].text, QString::fromUtf8("Abrechnung Bäcker"));
        EXPECT_EQ(z[1].betrag, QString::fromUtf8("310,00 €"));
        EXPECT_TRUE(z[2].haken);
        EXPECT_EQ(z[2].text, QString::fromUtf8("Abrechnung Krüger"));
        EXPECT_TRUE(z[2].hinweis.startsWith("Teilzahlung, Differenz -")) << z[2].hinweis.toStdString();
        auto* krueger = d.findChild<QComboBox*>("Mitglied_2");
        ASSERT_NE(krueger, nullptr);
        EXPECT_TRUE(krueger->currentText().startsWith(QString::fromUtf8("Krüger, Heinz – Abrechnung ")));
        // An outgoing payment with a ";" in its purpose.
        EXPECT_EQ(z[3].text, "Verlag Gartenfreund GmbH Abo Gartenzeitung, Rechnung 4711");
        EXPECT_EQ(z[3].betrag, QString::fromUtf8("-36,00 €"));
        // Last year's bill: booked, but not as this year's payment.
        EXPECT_TRUE(z[4].haken);
        EXPECT_EQ(z[4].text, "Emre Yilmaz Abr. Yilmaz 2012 Nachzahlung");
        EXPECT_TRUE(z[4].hinweis.startsWith(QString::fromUtf8("Zahlung für 2012")));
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
    EXPECT_EQ(konto.last(), "20.12.2013;Emre Yilmaz Abr. Yilmaz 2012 Nachzahlung;412,40;0,00");
    EXPECT_TRUE(markiert(*fenster, QString::fromUtf8("Bäcker,Anna")));
    EXPECT_TRUE(markiert(*fenster, QString::fromUtf8("Krüger,Heinz")));
    EXPECT_FALSE(markiert(*fenster, "Yilmaz,Emre"));
    EXPECT_TRUE(fenster->konten().KontoGeaendert());
    EXPECT_EQ(feldtext(*fenster, "Label27"), QString::fromUtf8("1677,95 €"));
    // Nothing is written before "Speichern".
    EXPECT_EQ(t.lies("Konto2013.jb"), dateiVorher);
    EXPECT_FALSE(t.gibt("Konto2013-Bankreferenzen.txt"));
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

    // Saved: the ledger file and the side file of references.
    klicke(*fenster, "Command13");
    EXPECT_NE(t.lies("Konto2013.jb"), dateiVorher);
    EXPECT_EQ(t.liesZeilen("Konto2013-Bankreferenzen.txt").size(), 4);

    // After a restart: the texts and the references still recognise every row.
    starten();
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
    EXPECT_TRUE(markiert(*fenster, QString::fromUtf8("Özdemir,Ayse")));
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
    ASSERT_TRUE(markiert(*fenster, QString::fromUtf8("Bäcker,Anna")));

    fenster->activateWindow();
    QApplication::setActiveWindow(fenster.get());
    auto* ansicht = finde<QWidget>(*fenster, "ListView1");
    ansicht->setFocus();
    QTest::keyClick(ansicht, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(kontozeilen(*fenster), vorher);
    EXPECT_EQ(feldtext(*fenster, "Label27"), saldo);
    EXPECT_FALSE(markiert(*fenster, QString::fromUtf8("Bäcker,Anna")));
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
