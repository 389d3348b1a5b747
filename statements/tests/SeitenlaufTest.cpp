// Pages made when first asked for equal the pages of one whole layout run, on random clubs with a fixed
// seed; the totals come for every member at once, for large clubs in parts on several threads; the tab
// lays a load out once and makes only the pages it shows or prints.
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
    Mitglied mitglied()
    {
        Mitglied m;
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
        Mitglied m = mitglied();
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
        e.Mitgliedsliste.clear();
        e.Vorjahresliste.clear();
        const auto satz = [&] { return jeder > 0 && m_z.bounded(jeder) == 0 ? sonderling() : mitglied().zeile(); };
        for (int i = 0; i < mitglieder; ++i) {
            e.Mitgliedsliste << satz();
            if (m_z.bounded(5) != 0)
                e.Vorjahresliste << (m_z.bounded(6) == 0 ? QString() : satz());
        }
        e.preise.VorauszahlungStrom = static_cast<qint16>(m_z.bounded(2));
        e.preise.VorauszahlungWasser = static_cast<qint16>(m_z.bounded(2));
        e.preise.Beitrag = wert(80);
        e.preise.Stromkosten = wert(2);
        e.verein.Ansprechpartner1 = m_z.bounded(2) ? QStringLiteral("Muster,Erika") : QStringLiteral("Fehlt,Ganz");
        // Mostly with the payment code, which goes on each page last.
        e.verein.IBAN = m_z.bounded(4) ? QStringLiteral("DE89 3704 0044 0532 0130 00") : QStringLiteral("DE00 1111");
        e.verein.GiroCode = m_z.bounded(5) != 0;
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
        const abrechnung::Lauf ganz = abrechnung::SeitenZeichnen(e);
        const abrechnung::Seitenlauf spaet(e);
        ASSERT_EQ(spaet.anzahl(), static_cast<qsizetype>(ganz.seiten.size()));
        EXPECT_EQ(spaet.Summenliste(), ganz.Summenliste) << "run " << lauf;
        EXPECT_EQ(abrechnung::Summen(e), ganz.Summenliste) << "run " << lauf;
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
        const abrechnung::Lauf ganz = abrechnung::SeitenZeichnen(e);
        ASSERT_EQ(ganz.Summenliste.size(), mitglieder);
        // Totals that differ from member to member, so a member's total in another's place shows.
        EXPECT_GT(QSet<QString>(ganz.Summenliste.begin(), ganz.Summenliste.end()).size(), mitglieder / 3);
        EXPECT_EQ(abrechnung::Summen(e), ganz.Summenliste);
        const abrechnung::Seitenlauf spaet(e);
        EXPECT_EQ(spaet.Summenliste(), ganz.Summenliste);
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

// One load lays out once: the redraw after the preview rebuild keeps the run, only the shown page is
// made; other inputs make a new run with new totals.
TEST(Seitenlauf, TabLegtEineLadungEinmalAusUndMachtNurGezeigteSeiten)
{
    Testumgebung t;
    Programmzustand z;
    const abrechnung::Eingaben e = einfacheEingaben();
    z.Jahr = e.Jahr;
    z.preise = e.preise;
    z.verein = e.verein;
    for (const char* name : {"Erster", "Zweiter", "Dritter", "Vierter"}) {
        Mitglied m;
        m.Name = QString::fromUtf8(name);
        z.mitglieder.Mitgliedsliste << m.zeile();
    }
    DruckvorlagenTab tab(z, t.umgebung);
    tab.resize(900, 700);
    tab.show();
    tab.VorschauAufbauen();
    tab.SeitenZeichnen();
    QCoreApplication::processEvents();
    ASSERT_EQ(z.Summenliste.size(), 4);
    EXPECT_EQ(tab.gemachteSeiten(), 1);
    const Seite* erste = &tab.seite(0);
    tab.SeitenZeichnen();
    EXPECT_EQ(&tab.seite(0), erste);
    EXPECT_EQ(tab.gemachteSeiten(), 1);
    tab.findChild<QPushButton*>("Command9_0")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(tab.gemachteSeiten(), 2);

    const QStringList vorher = z.Summenliste;
    z.preise.Beitrag = "50,00";
    tab.SeitenZeichnen();
    EXPECT_NE(z.Summenliste, vorher);
    EXPECT_EQ(z.Summenliste, abrechnung::SeitenZeichnen(abrechnung::eingabenAus(z, t.umgebung.heute())).Summenliste);
}
