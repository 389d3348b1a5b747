// Date order: the yyyymmdd key, the German case-insensitive comparison of whole texts, odd lines kept.
#include "Ordnung.h"

#include "Testumgebung.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Goes from lines to postings and back, so the cases can be written as plain text. They thereby
// also check which text a posting gives back, not only its place.
QStringList geordnet(const QStringList& zeilen)
{
    Buchungen b = buchung::aus(zeilen);
    ordnung::NachDatumOrdnen(b);
    return buchung::zeilen(b);
}

} // namespace

// The expected keys are the last four characters, then those at positions 3 and 4, then the first
// two. "15.03.2012" gives 2012, 03 and 15. "5.1.2012" gives 2012, ".2" and "5.", and "abc" gives
// "abc", nothing and "ab". Short or odd dates therefore yield a key too, and the empty text yields
// an empty one.
TEST(Ordnung, SchluesselNachZeichenpositionen)
{
    struct Fall {
        QString datum, schluessel;
    };
    for (const Fall& f : {Fall{"15.03.2012", "20120315"}, Fall{"5.1.2012", "2012.25."}, Fall{"abc", "abcab"}, Fall{"", ""}})
        EXPECT_EQ(ordnung::schluessel(f.datum), f.schluessel) << f.datum.toStdString();
}

struct OrdnungsFall {
    // Becomes part of the test's name, so it must be unique among the cases and use only plain
    // letters and digits. That is why umlauts are spelled out in it.
    const char* name;
    QStringList vorher, nachher;
};

class Ordnen : public ::testing::TestWithParam<OrdnungsFall> {};

TEST_P(Ordnen, ErgibtDieErwarteteFolge)
{
    EXPECT_EQ(geordnet(GetParam().vorher), GetParam().nachher);
}

// Amounts are compared as text, so "10,00" comes before "9,00". Lines that differ only in case
// count as equal and keep their given order, so the order must be stable. A fifth field is dropped
// from a sound line but stays on one with an odd date or amount. In the last case the empty line
// has the empty key and comes first, "5.1.2012" with key "2012.25." stands before "20120101", and
// "abc" with key "abcab" goes to the end.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Ordnen,
    ::testing::Values(
        OrdnungsFall{"UeberJahresgrenzen",
                     {"03.02.2012;a;0,00;0,00", "01.01.2012;b;0,00;0,00", "31.12.2011;c;0,00;0,00"},
                     {"31.12.2011;c;0,00;0,00", "01.01.2012;b;0,00;0,00", "03.02.2012;a;0,00;0,00"}},
        OrdnungsFall{"GleicherTagKleinschreibungZuerst",
                     {"05.01.2012;Miete;0,00;250,00", "05.01.2012;beitrag;12,00;0,00"},
                     {"05.01.2012;beitrag;12,00;0,00", "05.01.2012;Miete;0,00;250,00"}},
        OrdnungsFall{"GleicherTagUmgekehrteVorlage",
                     {"05.01.2012;beitrag;12,00;0,00", "05.01.2012;Miete;0,00;250,00"},
                     {"05.01.2012;beitrag;12,00;0,00", "05.01.2012;Miete;0,00;250,00"}},
        OrdnungsFall{"UmlauteNachDeutscherOrdnung",
                     {"05.01.2012;Zaun;0,00;1,00", "05.01.2012;Ölwechsel;0,00;1,00", "05.01.2012;Abfall;0,00;1,00"},
                     {"05.01.2012;Abfall;0,00;1,00", "05.01.2012;Ölwechsel;0,00;1,00", "05.01.2012;Zaun;0,00;1,00"}},
        OrdnungsFall{"DanachNachBetragstext",
                     {"05.01.2012;Miete;9,00;0,00", "05.01.2012;Miete;10,00;0,00"},
                     {"05.01.2012;Miete;10,00;0,00", "05.01.2012;Miete;9,00;0,00"}},
        OrdnungsFall{"NurGrossKleinVerschiedenBehaeltFolge",
                     {"05.01.2012;miete;1,00;0,00", "05.01.2012;Miete;1,00;0,00"},
                     {"05.01.2012;miete;1,00;0,00", "05.01.2012;Miete;1,00;0,00"}},
        OrdnungsFall{"AngehaengteZeileGehtHinterGleiche",
                     {"05.01.2012;Miete;1,00;0,00", "07.01.2012;Strom;0,00;1,00", "05.01.2012;miete;1,00;0,00",
                      "01.01.2012;Start;9,00;0,00"},
                     {"01.01.2012;Start;9,00;0,00", "05.01.2012;Miete;1,00;0,00", "05.01.2012;miete;1,00;0,00",
                      "07.01.2012;Strom;0,00;1,00"}},
        OrdnungsFall{"FuenfFelderWerdenVier",
                     {"05.01.2012;Miete;10,00;0,00;522,30"},
                     {"05.01.2012;Miete;10,00;0,00"}},
        OrdnungsFall{"LeerBleibtLeer", {}, {}},
        // Odd lines keep their text and stand by the key of what they have; a short line with a sound
        // date stands at its date.
        OrdnungsFall{"UnvollstaendigeZeilenBleiben",
                     {"10.01.2012;Strom;0,00;5,00", "abc", "05.01.2012;Miete", "01.01.2012;Start;1,00;0,00",
                      "07.01.2012;Pacht;abc;0,00;9", "5.1.2012;Spende;1,00;0,00;x", ""},
                     {"", "5.1.2012;Spende;1,00;0,00;x", "01.01.2012;Start;1,00;0,00", "05.01.2012;Miete",
                      "07.01.2012;Pacht;abc;0,00;9", "10.01.2012;Strom;0,00;5,00", "abc"}}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Many lines with texts that differ in case, umlauts and blanks, some of them odd: the result is a
// permutation in which every neighbour pair is in order by the collation of the whole compared texts.
TEST(Ordnung, VieleZeilenStehenNachDerVollenVergleichsregel)
{
    const QStringList texte{"Miete", "miete", "Ölwechsel", "Abfall", "abfall 2", "Eon Avacon", "Eon Avacon Wasser",
                            "Äpfel", "Zaun", "Übertrag Saldo 2011", "BV Pacht 2012", "bv Mitglieds/Vers.Beiträge"};
    QStringList liste;
    for (int i = 0; i < 3000; ++i) {
        // 7919 leaves 39 when divided by 40, so each step goes one day back and wraps around. All
        // 40 days from 1 January to 9 February occur, and the input runs mostly against the wanted
        // order.
        const QDate d = QDate(2012, 1, 1).addDays((i * 7919) % 40);
        QString datum = d.toString("dd.MM.yyyy");
        // Every 97th line has a date without leading zeros, whose key is not a proper yyyymmdd.
        if (i % 97 == 0)
            datum = d.toString("d.M.yyyy");
        // Factor 31 shares no divisor with the 12 texts, so all of them are used. Days, texts and
        // amounts repeat together after 840 lines, which gives many identical lines.
        liste << datum + u';' + texte[(i * 31) % texte.size()] + QStringLiteral(";%1,00;0,00").arg(i % 7);
        if (i % 101 == 0)
            liste << datum + QStringLiteral(";kurz");
    }
    // Kept for the comparison of contents at the end, as liste is overwritten next.
    QStringList vorher = liste;
    liste = geordnet(liste);

    // The locale is named outright so that the result does not depend on the settings of the
    // machine running the test.
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Rebuilds the compared text from the line itself. value gives an empty string for an absent
    // field, so "01.01.2012;kurz" becomes "20120101;kurz;;".
    const auto vergleichstext = [](const QString& zeile) {
        const QStringList f = zeile.split(u';');
        return ordnung::schluessel(f[0]) + u';' + f.value(1) + u';' + f.value(2) + u';' + f.value(3);
    };
    // Equality is allowed because identical lines and lines differing only in case compare as 0.
    for (qsizetype i = 1; i < liste.size(); ++i)
        ASSERT_LE(collator.compare(vergleichstext(liste[i - 1]), vergleichstext(liste[i])), 0) << i;
    // The neighbour check alone would pass if lines were lost, doubled or altered. Sorting both
    // lists the same plain way and comparing them rules that out; which order is used does not
    // matter here.
    std::sort(vorher.begin(), vorher.end());
    QStringList nachher = liste;
    std::sort(nachher.begin(), nachher.end());
    EXPECT_EQ(vorher, nachher);
}

// A posting placed into an ordered ledger stands where ordering the whole ledger puts it: on equal
// texts behind the entries already there, odd lines and more than four fields included.
TEST(Ordnung, EinordnenWieGanzesOrdnen)
{
    QRandomGenerator zufall(20120105);
    const QStringList texte{"Miete", "miete", "Ölwechsel", "Abfall", "Eon Avacon", "Eon Avacon Wasser", "Zaun"};
    // Nine of twelve lines are regular, the others have one field, a short date or an amount that
    // is no number. Only 8 days, 7 texts and 3 amounts are drawn from, so ties are frequent, also
    // between "Miete" and "miete".
    const auto zeile = [&]() -> QString {
        switch (zufall.bounded(12)) {
        case 0: return QStringLiteral("kurz");
        case 1: return QStringLiteral("%1.1.2012;Spende;1,00;0,00").arg(zufall.bounded(1, 9));
        case 2: return QStringLiteral("0%1.01.2012;Pacht;abc;0,00").arg(zufall.bounded(1, 9));
        default: {
            QString z = QStringLiteral("0%1.01.2012;").arg(zufall.bounded(1, 9)) + texte[zufall.bounded(static_cast<int>(texte.size()))]
                        + QStringLiteral(";%1,00;0,00").arg(zufall.bounded(3));
            return zufall.bounded(6) == 0 ? z + QStringLiteral(";522,30") : z;
        }
        }
    };
    for (int lauf = 0; lauf < 200; ++lauf) {
        QStringList zeilen;
        for (int i = 0, n = zufall.bounded(25); i < n; ++i)
            zeilen << zeile();
        Buchungen liste = buchung::aus(zeilen);
        // Einordnen is tested on a ledger that is already in order, so this has to come first.
        ordnung::NachDatumOrdnen(liste);
        // A copy of an entry already there as often as any other posting.
        const QString neu = !zeilen.isEmpty() && zufall.bounded(4) == 0 ? zeilen[zufall.bounded(static_cast<int>(zeilen.size()))] : zeile();
        // The copy must be taken before Einordnen changes liste. The new posting is appended at
        // the end, so a stable ordering leaves it behind all entries equal to it.
        Buchungen ganz = liste;
        ganz.append(Buchung::aus(neu));
        ordnung::NachDatumOrdnen(ganz);
        ordnung::Einordnen(liste, Buchung::aus(neu));
        // Identical copies cannot show which of them is the new one. Ties between texts that
        // differ only in case can, as "miete" placed before an existing "Miete" would give another
        // list.
        ASSERT_EQ(buchung::zeilen(liste), buchung::zeilen(ganz)) << "run " << lauf << ": " << neu.toStdString();
    }
}
