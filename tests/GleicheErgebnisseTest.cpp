// The fast paths give exactly what the plain rules give: on random clubs with a fixed seed the date order
// of the fast code equals that of the plain code.
#include "Buchung.h"
#include "Ordnung.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The plain date order: every pair compared by the collator over key + ";" + Vorgang + ";" + Einzahlung
// + ";" + Abheben as a whole, one stable sort; sound entries cut to their four fields.
QStringList einfachGeordnet(const QStringList& liste)
{
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Paar {
        QString vergleich, zeile;
    };
    std::vector<Paar> paare;
    for (const QString& zeile : liste) {
        const QStringList f = zeile.split(u';');
        const QString vergleich = ordnung::schluessel(f[0]) + u';' + f.value(1) + u';' + f.value(2) + u';' + f.value(3);
        const bool gesund = Buchung::aus(zeile).gueltig();
        paare.push_back({vergleich, gesund ? QStringList(f.mid(0, 4)).join(u';') : zeile});
    }
    std::stable_sort(paare.begin(), paare.end(),
                     [&collator](const Paar& a, const Paar& b) { return collator.compare(a.vergleich, b.vergleich) < 0; });
    QStringList ergebnis;
    for (const Paar& p : paare)
        ergebnis << p.zeile;
    return ergebnis;
}

// The fast date order of the program.
QStringList schnellGeordnet(const QStringList& liste)
{
    Buchungen b = buchung::aus(liste);
    ordnung::NachDatumOrdnen(b);
    return buchung::zeilen(b);
}

// Random texts from few letters, so names overlap, repeat and stand inside one another; with case,
// umlauts, blanks and punctuation that German collation weighs differently.
class Zufall {
public:
    explicit Zufall(quint32 saat, QString zeichen = QStringLiteral("aAbBeErRüÜöÖßsS -.1"))
        : m_z(saat), m_zeichen(std::move(zeichen))
    {
    }
    int bis(int n) { return static_cast<int>(m_z.bounded(n)); }
    QString wort(int min, int max)
    {
        QString w;
        for (int i = 0, n = min + bis(max - min + 1); i < n; ++i)
            w += m_zeichen[bis(static_cast<int>(m_zeichen.size()))];
        return w;
    }
    QString datum()
    {
        switch (bis(14)) {
        case 0: return QStringLiteral("5.1.2012");
        case 1: return wort(0, 4);
        case 2: return QString::number(10000000 + bis(90000000)); // eight digits, no date, a digit key all the same
        case 3: return QStringLiteral("0%1.01.2012").arg(bis(3)); // eleven characters
        default: return QStringLiteral("%1.%2.2012").arg(1 + bis(3), 2, 10, QChar(u'0')).arg(1 + bis(2), 2, 10, QChar(u'0'));
        }
    }
    QString betrag() { return bis(8) == 0 ? wort(0, 2) : QStringLiteral("%1,%2").arg(bis(30)).arg(bis(100), 2, 10, QChar(u'0')); }
    QString zeile(const QStringList& namen)
    {
        QString vorgang = wort(0, 6);
        if (bis(3) == 0 && !namen.isEmpty())
            vorgang = (bis(5) == 0 ? QStringLiteral("abrechnung ") : QStringLiteral("Abrechnung "))
                      + namen[bis(static_cast<int>(namen.size()))].section(u',', 0, 0) + wort(0, 2);
        QStringList f{datum(), vorgang, betrag(), betrag()};
        if (bis(10) == 0)
            f = f.mid(0, 1 + bis(3));
        else if (bis(10) == 0)
            f << wort(0, 3);
        return f.join(u';');
    }
    // Fewer than hoechstens members' name lines "surname,first name", short words that may be empty.
    QStringList namensliste(int hoechstens)
    {
        QStringList n;
        for (int i = 0, anzahl = bis(hoechstens); i < anzahl; ++i)
            n << wort(0, 5) + u',' + wort(0, 3);
        return n;
    }
    // Fewer than hoechstens ledger lines, some of them payments of the given members.
    QStringList buchungsliste(const QStringList& namen, int hoechstens)
    {
        QStringList z;
        for (int i = 0, anzahl = bis(hoechstens); i < anzahl; ++i)
            z << zeile(namen);
        return z;
    }

private:
    QRandomGenerator m_z;
    QString m_zeichen;
};

} // namespace

TEST(GleicheErgebnisse, DatumsordnungWieDerEinfacheVergleich)
{
    Zufall z(2012);
    for (int lauf = 0; lauf < 40; ++lauf) {
        const QStringList liste = z.buchungsliste({}, 300);
        QStringList schnell = schnellGeordnet(liste);
        ASSERT_EQ(schnell, einfachGeordnet(liste)) << "run " << lauf;
        // The refresh after a posting: an ordered ledger with one line appended.
        schnell.append(z.zeile({}));
        ASSERT_EQ(schnellGeordnet(schnell), einfachGeordnet(schnell)) << "run " << lauf << " after a posting";
    }
}

// A sound ledger, every date "dd.mm.yyyy": the order by date and place, then each day by the rest. Days
// with one entry and with many, two years, equal entries, and texts with umlauts next to ASCII ones.
TEST(GleicheErgebnisse, DatumsordnungGesunderBuchungenWieDerEinfacheVergleich)
{
    Zufall z(1313);
    for (int lauf = 0; lauf < 40; ++lauf) {
        const int tage = 1 + z.bis(lauf % 2 == 0 ? 400 : 5);
        QStringList liste;
        for (int i = 0, n = z.bis(300); i < n; ++i) {
            const QDate tag = QDate(2012, 12, 20).addDays(z.bis(tage));
            QStringList f{tag.toString(QStringLiteral("dd.MM.yyyy")), z.wort(0, 6), z.betrag(), z.betrag()};
            if (z.bis(12) == 0)
                f << z.wort(0, 3);
            liste << (z.bis(15) == 0 && !liste.isEmpty() ? liste[z.bis(static_cast<int>(liste.size()))] : f.join(u';'));
        }
        QStringList schnell = schnellGeordnet(liste);
        ASSERT_EQ(schnell, einfachGeordnet(liste)) << "run " << lauf;
        // An ordered ledger with a few lines changed at its end, as after an edit: only that end is sorted.
        for (int i = 0, n = 1 + z.bis(4); i < n; ++i)
            schnell.append(QDate(2012, 12, 20).addDays(z.bis(tage)).toString(QStringLiteral("dd.MM.yyyy")) + u';'
                           + z.wort(0, 6) + QStringLiteral(";1,00;0,00"));
        ASSERT_EQ(schnellGeordnet(schnell), einfachGeordnet(schnell)) << "run " << lauf << " after an edit";
    }
}

// A run of postings, each placed by binary search into the ledger ordered before it, gives after every
// step the plain order of the whole ledger. The lines include duplicates of present lines, odd dates
// and short or long lines.
TEST(GleicheErgebnisse, BuchungenEinordnenWieDieEinfacheRegel)
{
    Zufall z(2024);
    for (int lauf = 0; lauf < 30; ++lauf) {
        const QStringList namen = z.namensliste(30);
        Buchungen liste = buchung::aus(z.buchungsliste(namen, 120));
        ordnung::NachDatumOrdnen(liste);
        for (int schritt = 0; schritt < 15; ++schritt) {
            const Buchung neu = !liste.isEmpty() && z.bis(6) == 0 ? liste[z.bis(static_cast<int>(liste.size()))]
                                                                  : Buchung::aus(z.zeile(namen));
            const QStringList mitNeu = buchung::zeilen(liste) << neu.zeile();
            ordnung::Einordnen(liste, neu);
            ASSERT_EQ(buchung::zeilen(liste), einfachGeordnet(mitNeu))
                << "run " << lauf << " step " << schritt << ": " << neu.zeile().toStdString();
        }
    }
}

// Texts of printable ASCII only, where the order of one day's entries is decided without the collator:
// every character but ";", each case pair, digits, blanks and punctuation next to one another, texts
// that begin one another; now and then an umlaut or a tab, which leave it to the collator again.
TEST(GleicheErgebnisse, DatumsordnungDerAsciiTexteWieDerCollator)
{
    QString zeichen;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        if (c != u';')
            zeichen += QChar(c);
    Zufall z(1252, zeichen + QStringLiteral("aAbB.-, ") + QStringLiteral("\u00e4\t"));
    for (int lauf = 0; lauf < 40; ++lauf) {
        const QStringList liste = z.buchungsliste({}, 300);
        Buchungen schnell = buchung::aus(liste);
        ordnung::NachDatumOrdnen(schnell);
        ASSERT_EQ(buchung::zeilen(schnell), einfachGeordnet(liste)) << "run " << lauf;
        for (int schritt = 0; schritt < 5; ++schritt) {
            const QString neu = z.zeile({});
            const QStringList mitNeu = buchung::zeilen(schnell) << neu;
            ordnung::Einordnen(schnell, Buchung::aus(neu));
            ASSERT_EQ(buchung::zeilen(schnell), einfachGeordnet(mitNeu)) << "run " << lauf << " step " << schritt;
        }
    }
}
