// The members' accounts in the window of the demo club: what the name list shows, a payment no text
// names assigned in "Zahlungen zuordnen…", kept across a save, a restart and an undo.
#include "Fensterhilfen.h"
#include "Form1.h"
#include "KontofuehrungTab.h"
#include "Testumgebung.h"
#include "ZahlungenZuordnenDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

class MitgliedskontenFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.demoKopieren());
        starten();
    }
    void starten() { fenster = aufReiterStarten<Form1>(t, 2); }
    int zeileVon(const QString& eintrag)
    {
        auto* liste = finde<QAbstractItemView>(*fenster, "List4");
        for (int i = 0; i < zeilenzahl(liste); ++i)
            if (zeilentext(liste, i) == eintrag)
                return i;
        ADD_FAILURE() << "kein Eintrag " << eintrag.toStdString();
        return -1;
    }
    Qt::CheckState marke(const QString& eintrag)
    {
        return static_cast<Qt::CheckState>(zeilenwert(finde<QAbstractItemView>(*fenster, "List4"), zeileVon(eintrag), Qt::CheckStateRole).toInt());
    }
    QString tipp(const QString& eintrag)
    {
        return zeilenwert(finde<QAbstractItemView>(*fenster, "List4"), zeileVon(eintrag), Qt::ToolTipRole).toString();
    }
    void buche(const QString& datum, const QString& vorgang, const QString& betrag)
    {
        ersetze(*fenster, "Text10_0", datum);
        ersetze(*fenster, "Text10_1", vorgang);
        ersetze(*fenster, "Text10_2", betrag);
        klicke(*fenster, "Command12_0");
    }
    // "Zahlungen zuordnen…" through the button; schritt runs in the dialog.
    bool zuordnen(std::function<void(ZahlungenZuordnenDialog&)> schritt)
    {
        bool gesehen = false;
        imDialog<ZahlungenZuordnenDialog>(*fenster, std::move(schritt), gesehen);
        klicke(*fenster, "ZahlungenZuordnen");
        return gesehen;
    }

    Testumgebung t{QDate(2013, 12, 20)};
    std::unique_ptr<Form1> fenster;
};

} // namespace

// Two of the demo's statement payments are less than the statements ask: half ticked, with what was paid
// of what in the tooltip, and still open in the accounts. Schröder paid more than his statement asks.
TEST_F(MitgliedskontenFenster, TeilzahlungenSindNichtBezahlt)
{
    const auto stand = fenster->mitgliedskonten().stand();
    const auto& schroeder = stand.konten[static_cast<std::size_t>(zeileVon(QString::fromUtf8("Schröder,Jürgen")))];
    EXPECT_EQ(schroeder.zustand(), mitgliedskonto::Zustand::Guthaben);
    EXPECT_EQ(schroeder.bezahlt, 60310);
    EXPECT_EQ(marke(QString::fromUtf8("Schröder,Jürgen")), Qt::Checked);
    EXPECT_TRUE(tipp(QString::fromUtf8("Schröder,Jürgen")).startsWith(QStringLiteral("Guthaben ")));
    for (const char* eintrag : {"Weiß,Monika", "von Haller,Sophie"}) {
        const QString e = QString::fromUtf8(eintrag);
        SCOPED_TRACE(eintrag);
        const auto& konto = stand.konten[static_cast<std::size_t>(zeileVon(e))];
        ASSERT_TRUE(konto.soll.has_value());
        ASSERT_GT(konto.offen(), 0);
        EXPECT_EQ(konto.zustand(), mitgliedskonto::Zustand::TeilweiseBezahlt);
        EXPECT_EQ(marke(e), Qt::PartiallyChecked);
        EXPECT_TRUE(tipp(e).startsWith(QStringLiteral("bezahlt ")) && tipp(e).contains(QStringLiteral(" von "))) << tipp(e).toStdString();
    }
    EXPECT_EQ(marke(QString::fromUtf8("Bäcker,Anna")), Qt::Unchecked);
    EXPECT_TRUE(stand.unzugeordnet.empty());
}

// A payment whose text names nobody is offered for assignment; the choice is kept with the ledger, read
// again at the next start, and taken back by an undo.
TEST_F(MitgliedskontenFenster, ZuordnenSpeichernNeuStartenRueckgaengig)
{
    buche("18.12.2013", "Abrechnung Baecker", "100,00");
    EXPECT_EQ(marke(QString::fromUtf8("Bäcker,Anna")), Qt::Unchecked);
    ASSERT_EQ(fenster->mitgliedskonten().stand().unzugeordnet.size(), 1u);

    const int baecker = zeileVon(QString::fromUtf8("Bäcker,Anna"));
    ASSERT_TRUE(zuordnen([&](ZahlungenZuordnenDialog& d) {
        auto* tabelle = finde<QTableWidget>(d, "Zahlungsliste");
        ASSERT_EQ(tabelle->rowCount(), 1);
        EXPECT_EQ(tabelle->item(0, 2)->text(), "Abrechnung Baecker");
        auto* jahr = finde<QComboBox>(d, "Abrechnungsjahr_0");
        EXPECT_EQ(jahr->currentText(), "2013");
        auto* mitglied = finde<QComboBox>(d, "Mitglied_0");
        EXPECT_EQ(mitglied->currentText(), ZahlungenZuordnenDialog::offenLassenText());
        mitglied->setCurrentIndex(mitglied->findData(baecker));
        EXPECT_EQ(mitglied->currentText(), QString::fromUtf8("Anna Bäcker (Garten 1)"));
        d.accept();
    }));
    EXPECT_NE(marke(QString::fromUtf8("Bäcker,Anna")), Qt::Unchecked);
    EXPECT_TRUE(fenster->mitgliedskonten().stand().unzugeordnet.empty());
    EXPECT_TRUE(fenster->konten().KontoGeaendert());
    EXPECT_TRUE(fenster->windowTitle().contains(u'*'));

    klicke(*fenster, "Command13"); // Speichern
    EXPECT_EQ(t.lies("Zahlungen2013.txt"),
              QByteArray("Konto;18.12.2013;100,00;Abrechnung Baecker;B\xe4" "cker;Anna;1;2013\r\n"));
    EXPECT_FALSE(t.lies("Konto2013.jb").contains("cker;Anna"));

    starten();
    const auto nachStart = fenster->mitgliedskonten().stand();
    EXPECT_EQ(nachStart.konten[static_cast<std::size_t>(baecker)].bezahlt, 10000);
    EXPECT_TRUE(nachStart.unzugeordnet.empty());

    // Nothing left to assign: a word instead of an empty dialog.
    klicke(*fenster, "ZahlungenZuordnen");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains(QStringLiteral("zugeordnet")));
}

// Undo takes an assignment back with the ledger's other changes; the menu opens the same dialog.
TEST_F(MitgliedskontenFenster, RueckgaengigNimmtDieZuordnungZurueck)
{
    buche("18.12.2013", "Abrechnung Baecker", "100,00");
    bool gesehen = false;
    imDialog<ZahlungenZuordnenDialog>(*fenster, [](ZahlungenZuordnenDialog& d) {
        auto* mitglied = finde<QComboBox>(d, "Mitglied_0");
        mitglied->setCurrentIndex(mitglied->findText(ZahlungenZuordnenDialog::keinMitgliedText()));
        d.accept();
    }, gesehen);
    fenster->findChild<QAction*>("Aktion_ZahlungenZuordnen")->trigger();
    ASSERT_TRUE(gesehen);
    EXPECT_TRUE(fenster->mitgliedskonten().stand().unzugeordnet.empty()); // decided: it pays no statement
    fenster->kontofuehrung()->rueckgaengigAktion()->trigger();
    EXPECT_EQ(fenster->mitgliedskonten().stand().unzugeordnet.size(), 1u);
    EXPECT_EQ(buchung::zeilen(fenster->konten().buchungen(false)).last(), "18.12.2013;Abrechnung Baecker;100,00;0,00");
}

// Deleting the second member changes nobody else's statement or account: each member's advance
// payments come from that member's record of last year, each account from that member's payments.
TEST_F(MitgliedskontenFenster, LoeschenAendertKeineAndereAbrechnung)
{
    struct Stand {
        QString summe;
        qint64 bezahlt;
    };
    auto erfassen = [this] {
        std::map<QString, Stand> je;
        const auto konten = fenster->mitgliedskonten().stand().konten;
        for (qsizetype i = 0; i < fenster->mitglieder().anzahl(); ++i)
            je[fenster->mitglieder().mitglied(i).namenszeile()] = {fenster->abrechnungen().summe(i)->text(),
                                                                   konten[static_cast<std::size_t>(i)].bezahlt};
        return je;
    };
    const auto vorher = erfassen();
    const QString zweiter = fenster->mitglieder().mitglied(1).namenszeile();
    ASSERT_EQ(zweiter, QString::fromUtf8("Schröder,Jürgen"));

    finde<QTabWidget>(*fenster, "SSTab1")->setCurrentIndex(0);
    auto* liste = finde<QAbstractItemView>(*fenster, "ListView2");
    emit liste->clicked(liste->model()->index(1, 0));
    t.meldungen.antworte(Antwort::Ja);
    klicke(*fenster, "Command1_2");
    ASSERT_EQ(fenster->mitglieder().anzahl(), static_cast<qsizetype>(vorher.size()) - 1);

    const auto nachher = erfassen();
    for (const auto& [name, s] : nachher) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(vorher.count(name));
        EXPECT_EQ(s.summe, vorher.at(name).summe);
        EXPECT_EQ(s.bezahlt, vorher.at(name).bezahlt);
    }
    // Schröder's payment now belongs to nobody of the year: offered for assignment, never given to another.
    const auto stand = fenster->mitgliedskonten().stand();
    ASSERT_EQ(stand.unzugeordnet.size(), 1u);
    EXPECT_EQ(stand.unzugeordnet[0].zahlung.vorgang, QString::fromUtf8("Abrechnung Schröder"));
}

// The assignments go onto the stick with the ledgers and come back with them.
TEST_F(MitgliedskontenFenster, SicherungNimmtDieZuordnungenMit)
{
    buche("18.12.2013", "Abrechnung Baecker", "100,00");
    const int baecker = zeileVon(QString::fromUtf8("Bäcker,Anna"));
    ASSERT_TRUE(zuordnen([&](ZahlungenZuordnenDialog& d) {
        auto* mitglied = finde<QComboBox>(d, "Mitglied_0");
        mitglied->setCurrentIndex(mitglied->findData(baecker));
        d.accept();
    }));
    klicke(*fenster, "Command13");
    const QByteArray zuordnungen = t.lies("Zahlungen2013.txt");
    ASSERT_FALSE(zuordnungen.isEmpty());

    QTemporaryDir stick;
    t.medien.punkte = {stick.path()};
    t.meldungen.antworte(Antwort::Ok);
    klicke(*fenster, "Command10"); // Sichern
    EXPECT_EQ(QFile(stick.path() + "/Gartolan/Zahlungen2013.txt").size(), zuordnungen.size());

    ASSERT_TRUE(QFile::remove(t.pfad("Zahlungen2013.txt")));
    t.meldungen.antworte(Antwort::Ok);
    klicke(*fenster, "Command11"); // Wiederherstellen
    EXPECT_EQ(t.lies("Zahlungen2013.txt"), zuordnungen);
    EXPECT_EQ(fenster->mitgliedskonten().stand().konten[static_cast<std::size_t>(baecker)].bezahlt, 10000);
}

// New prices lay the statements out anew, and what the name list says is open follows them.
TEST_F(MitgliedskontenFenster, MarkenFolgenNeuenPreisen)
{
    const QString weiss = QString::fromUtf8("Weiß,Monika");
    const QString vorher = tipp(weiss);
    ASSERT_EQ(marke(weiss), Qt::PartiallyChecked);
    finde<QTabWidget>(*fenster, "SSTab1")->setCurrentIndex(3);
    for (int i = 0; i <= 6; ++i)
        ersetze(*fenster, QStringLiteral("Text4_%1").arg(i), "0");
    klicke(*fenster, "Command5");
    ASSERT_TRUE(fenster->einstellungsstand().EinstellungenGespeichert());
    const auto konto = fenster->mitgliedskonten().stand().konten[static_cast<std::size_t>(zeileVon(weiss))];
    EXPECT_NE(tipp(weiss), vorher);
    EXPECT_EQ(tipp(weiss), konto.beschreibung());
    EXPECT_NE(marke(weiss), Qt::PartiallyChecked) << tipp(weiss).toStdString();
}
