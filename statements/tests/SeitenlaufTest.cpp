// Pages made when first asked for equal the pages of one whole layout run, on random clubs with a fixed
// seed; the totals come for every member at once; the tab makes only the pages of the run it is given
// that it shows or prints.
#include "Abrechnung.h"
#include "Abrechnungshilfen.h"
#include "DruckvorlagenTab.h"
#include "Testumgebung.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

std::string gleicheSeite(const Seite& a, const Seite& b)
{
    if (a.breite != b.breite || a.hoehe != b.hoehe)
        return "size";
    if (a.schritte.size() != b.schritte.size())
        return "steps " + std::to_string(a.schritte.size()) + " instead of " + std::to_string(b.schritte.size());
    for (std::size_t i = 0; i < a.schritte.size(); ++i) {
        const Zeichenschritt& x = a.schritte[i];
        const Zeichenschritt& y = b.schritte[i];
        if (x.art != y.art || x.schrift != y.schrift || x.groesse != y.groesse || x.fett != y.fett || x.farbe != y.farbe
            || x.x != y.x || x.y != y.y || x.x2 != y.x2 || x.y2 != y.y2 || x.text != y.text)
            return "step " + std::to_string(i) + ": " + x.text.toStdString() + " / " + y.text.toStdString();
    }
    return "";
}

// Readings, fees and sizes drawn at random, now and then empty, blank, odd or no number at all.
class ZufallsVerein {
public:
    explicit ZufallsVerein(quint32 saat) : m_z(saat) {}
    QString wert(int max)
    {
        switch (m_z.bounded(14)) {
        case 0: return QString();
        case 1: return QStringLiteral(" ");
        case 2: return QStringLiteral("x");
        case 3: return QStringLiteral("-%1").arg(m_z.bounded(max));
        default: return QStringLiteral("%1,%2").arg(m_z.bounded(max)).arg(m_z.bounded(100));
        }
    }
    Mitgliedssatz mitglied()
    {
        Mitgliedssatz m;
        static const QStringList kNamen{"Bäcker", "Schröder", "Özdemir", "von Haller", "Weiß", "Muster", "Frei2"};
        m.Name = kNamen[m_z.bounded(static_cast<int>(kNamen.size()))];
        m.Vorname = m_z.bounded(4) == 0 ? QStringLiteral("Erika") : QStringLiteral("Paul");
        m.PlzOrt = m_z.bounded(3) == 0 ? QStringLiteral("12345 Gartenstadt/OT Süd") : QStringLiteral("12345 Gartenstadt");
        m.Groesse = wert(600);
        m.Ratenanzahl = QString::number(m_z.bounded(4));
        m.Haftpflicht = wert(20);
        m.Rechtschutz = wert(10);
        m.Unfall = wert(10);
        m.Gebaeude = wert(10);
        const int strom = static_cast<int>(m_z.bounded(5000));
        m.StromAnfang = m_z.bounded(8) == 0 ? wert(5000) : QString::number(strom);
        m.StromEnde = m_z.bounded(8) == 0 ? wert(5000) : QString::number(strom + static_cast<int>(m_z.bounded(2000)));
        m.WasserAnfang = wert(300);
        m.WasserEnde = wert(400);
        return m;
    }
    // Records a hand-edited file may hold: empty, cut short, readings and sizes that are no numbers,
    // premiums at the edge of a single (their sum leaves its range), more fields than a record has.
    QString sonderling()
    {
        static const QStringList kRand{"3,402823E+38", "-3,402823E+38", "3,4028236E+38", "1E+39",
                                       "340282346638528859811704183484516925440", "1,17549435E-38", "-0,0000076",
                                       "1.234.567,891"};
        const auto rand = [this] { return kRand[m_z.bounded(static_cast<int>(kRand.size()))]; };
        Mitgliedssatz m = mitglied();
        switch (m_z.bounded(5)) {
        case 0: return QString();
        case 1: return m.zeile().section(u';', 0, bis(14));
        case 2:
            m.Haftpflicht = rand();
            m.Rechtschutz = rand();
            m.Unfall = rand();
            m.Gebaeude = rand();
            m.Groesse = rand();
            return m.zeile();
        case 3:
            m.Groesse = QStringLiteral("groß");
            m.StromEnde = QStringLiteral("1.000,5x");
            m.WasserAnfang = QStringLiteral("--3");
            m.Haftpflicht = QStringLiteral("12;50");
            return m.zeile();
        default: return m.zeile() + QStringLiteral(";9,99").repeated(bis(20));
        }
    }
    // A random club; with jeder > 0, about one record in jeder (this year's and last year's) is a
    // sonderling().
    abrechnung::Eingaben eingaben(int mitglieder, int jeder = 0)
    {
        abrechnung::Eingaben e = einfacheEingaben();
        const auto satz = [&] {
            return Mitglied::ausZeile(jeder > 0 && m_z.bounded(jeder) == 0 ? sonderling() : mitglied().zeile());
        };
        // Last year's records for most members; the list may end before the members do.
        const int mitVorjahr = m_z.bounded(5) == 0 ? bis(mitglieder + 1) : mitglieder;
        for (int i = 0; i < mitglieder; ++i) {
            e.mitglieder.push_back(satz());
            if (i < mitVorjahr)
                e.vorjahr.push_back(m_z.bounded(6) == 0 ? std::nullopt : std::optional(satz()));
        }
        e.preise.vorauszahlungStrom = m_z.bounded(2) != 0;
        e.preise.vorauszahlungWasser = m_z.bounded(2) != 0;
        e.preise.beitrag = wert(80);
        e.preise.stromkosten = wert(2);
        e.verein.ansprechpartner1 = m_z.bounded(2) ? QStringLiteral("Muster,Erika") : QStringLiteral("Fehlt,Ganz");
        // Mostly with the payment code, which goes on each page last.
        e.verein.iban = m_z.bounded(4) ? QStringLiteral("DE89 3704 0044 0532 0130 00") : QStringLiteral("DE00 1111");
        e.verein.giroCode = m_z.bounded(5) != 0;
        return e;
    }
    int bis(int n) { return static_cast<int>(m_z.bounded(n)); }

private:
    QRandomGenerator m_z;
};

} // namespace

TEST(GleicheErgebnisse, SeitenUndSummenWieEinGanzerLauf)
{
    ZufallsVerein zufall(2013);
    for (int lauf = 0; lauf < 25; ++lauf) {
        const abrechnung::Eingaben e = zufall.eingaben(zufall.bis(40));
        const GanzerLauf ganz = alleSeiten(e);
        const abrechnung::Seitenlauf spaet(e);
        ASSERT_EQ(spaet.anzahl(), static_cast<qsizetype>(ganz.seiten.size()));
        EXPECT_EQ(spaet.summen(), ganz.summen) << "run " << lauf;
        EXPECT_EQ(summentexte(abrechnung::Summen(e)), summentexte(ganz.summen)) << "run " << lauf;
        EXPECT_EQ(abrechnung::Summen(e), ganz.summen) << "run " << lauf;
        EXPECT_EQ(spaet.gemacht(), 0);
        // Pages asked for in random order, some twice.
        std::vector<qsizetype> folge(static_cast<std::size_t>(spaet.anzahl()));
        std::iota(folge.begin(), folge.end(), 0);
        for (std::size_t i = folge.size(); i > 1; --i)
            std::swap(folge[i - 1], folge[static_cast<std::size_t>(zufall.bis(static_cast<int>(i)))]);
        if (!folge.empty())
            folge.push_back(folge.front());
        for (qsizetype i : folge)
            ASSERT_EQ(gleicheSeite(spaet.seite(i), ganz.seiten[static_cast<std::size_t>(i)]), "")
                << "run " << lauf << " page " << i;
        EXPECT_EQ(spaet.gemacht(), spaet.anzahl());
    }
}

// Large clubs: the totals alone are those of the run with pages, member by member, odd records included.
TEST(GrosseVereine, SummenWieDerLaufMitSeiten)
{
    ZufallsVerein zufall(1914);
    for (int mitglieder : {257, 1031}) {
        SCOPED_TRACE(std::to_string(mitglieder) + " members");
        const abrechnung::Eingaben e = zufall.eingaben(mitglieder, 6);
        const GanzerLauf ganz = alleSeiten(e);
        ASSERT_EQ(ganz.summen.size(), static_cast<std::size_t>(mitglieder));
        // Totals that differ from member to member, so a member's total in another's place shows.
        const QStringList texte = summentexte(ganz.summen);
        EXPECT_GT(QSet<QString>(texte.begin(), texte.end()).size(), mitglieder / 3);
        EXPECT_EQ(summentexte(abrechnung::Summen(e)), texte);
        const abrechnung::Seitenlauf spaet(e);
        EXPECT_EQ(summentexte(spaet.summen()), texte);
        EXPECT_EQ(spaet.summen(), ganz.summen);
        for (qsizetype i : {qsizetype(0), qsizetype(mitglieder / 2), qsizetype(mitglieder - 1),
                            qsizetype(zufall.bis(mitglieder))})
            ASSERT_EQ(gleicheSeite(spaet.seite(i), ganz.seiten[static_cast<std::size_t>(i)]), "") << "page " << i;
    }
}

TEST(Seitenlauf, BereichMachtNurSeineSeiten)
{
    ZufallsVerein zufall(7);
    const abrechnung::Seitenlauf lauf(zufall.eingaben(10));
    const std::vector<Seite>& seiten = lauf.seiten(3, 5);
    EXPECT_EQ(lauf.gemacht(), 3);
    EXPECT_FALSE(seiten[3].schritte.empty());
    EXPECT_FALSE(seiten[5].schritte.empty());
    EXPECT_TRUE(seiten[6].schritte.empty());
    lauf.seiten(-4, 40); // clamped to the run
    EXPECT_EQ(lauf.gemacht(), 10);
    EXPECT_EQ(abrechnung::Seitenlauf().anzahl(), 0);
}

// The tab shows the run it is given and makes only the pages it shows: a redraw keeps the pages
// made, a new run (other inputs) is shown from its own pages.
TEST(Seitenlauf, TabMachtNurGezeigteSeitenDesGegebenenLaufs)
{
    Testumgebung t;
    abrechnung::Eingaben e = einfacheEingaben();
    for (const char* name : {"Erster", "Zweiter", "Dritter", "Vierter"})
        e.mitglieder.push_back(mitgliedNamens(QString::fromUtf8(name)));
    abrechnung::Seitenlauf lauf(e);
    DruckvorlagenTab tab(lauf, t.umgebung);
    tab.resize(900, 700);
    tab.show();
    tab.VorschauAufbauen();
    tab.seitenAnzeigen();
    QCoreApplication::processEvents();
    EXPECT_EQ(tab.seitenzahl(), 4);
    EXPECT_EQ(tab.gemachteSeiten(), 1);
    const Seite* erste = &tab.seite(0);
    tab.seitenAnzeigen();
    QCoreApplication::processEvents();
    EXPECT_EQ(&tab.seite(0), erste);
    EXPECT_EQ(&lauf.seite(0), erste);
    EXPECT_EQ(tab.gemachteSeiten(), 1);
    tab.findChild<QPushButton*>("Command9_0")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(tab.gemachteSeiten(), 2);

    // Other prices: the caller lays out anew, the tab draws the page shown (still page 2) from the new run.
    const std::vector<abrechnung::Gesamtsumme> vorher = lauf.summen();
    e.preise.beitrag = "50,00";
    lauf = abrechnung::Seitenlauf(e);
    EXPECT_EQ(tab.gemachteSeiten(), 0);
    tab.seitenAnzeigen();
    QCoreApplication::processEvents();
    EXPECT_EQ(tab.gemachteSeiten(), 1);
    const GanzerLauf ganz = alleSeiten(e);
    EXPECT_NE(summentexte(lauf.summen()), summentexte(vorher));
    EXPECT_EQ(lauf.summen(), ganz.summen);
    EXPECT_EQ(gleicheSeite(tab.seite(1), ganz.seiten[1]), "");
    EXPECT_EQ(tab.gemachteSeiten(), 1);
}
