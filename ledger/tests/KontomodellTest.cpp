// The ledger view's model: after every kind of change it shows exactly the rows of kontoansicht::aufbauen,
// and a posting changes the rows in place instead of starting the view over.
#include "Kontomodell.h"

#include "Buchung.h"
#include "Kontoansicht.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The model shows what the plain rule builds, cell by cell, with the key, the balance and the marks.
std::string gleichAufbauen(const Kontomodell& m, const QStringList& liste)
{
    const kontoansicht::Ansicht a = kontoansicht::aufbauen(liste);
    if (m.rowCount() != static_cast<int>(a.zeilen.size()))
        return "rows " + std::to_string(m.rowCount()) + " instead of " + std::to_string(a.zeilen.size());
    for (int r = 0; r < m.rowCount(); ++r) {
        const kontoansicht::Zeile& z = a.zeilen[static_cast<std::size_t>(r)];
        for (int s = 0; s < 5; ++s) {
            const QString text = m.index(r, s).data().toString();
            if (text != z.spalten[static_cast<std::size_t>(s)])
                return "row " + std::to_string(r) + " column " + std::to_string(s) + ": " + text.toStdString();
            if (m.index(r, s).data(Qt::ToolTipRole).isValid() == z.gueltig)
                return "tooltip of row " + std::to_string(r);
        }
        if (m.index(r, 0).data(Qt::UserRole).toString() != z.schluessel)
            return "key of row " + std::to_string(r);
    }
    if (m.saldoText() != a.saldoText || m.negativ() != a.negativ || m.saldo() != a.saldo)
        return "balance " + m.saldoText().toStdString();
    return "";
}

const QStringList kGrund{"01.01.2012;Start;100,00;0,00", "02.01.2012;Miete;0,00;20,00", "kurz",
                         "03.01.2012;Strom;0,00;30,50", "04.01.2012;Spende;12,5;0,00", "05.01.2012;Porto;0,00;abc",
                         "06.01.2012;Pacht;;20,00"};

struct Aenderung {
    const char* name;
    std::function<void(QStringList&)> tun;
    bool zeilenZahlGleich; // rows changed in place, none inserted or removed
};

} // namespace

TEST(Kontomodell, JedeAenderungZeigtDieZeilenDerEinfachenRegel)
{
    const std::vector<Aenderung> faelle{
        {"append", [](QStringList& l) { l.append("07.01.2012;Neu;5,00;0,00"); }, false},
        {"insert at the top", [](QStringList& l) { l.prepend("01.01.2012;Anfang;0,00;7,00"); }, false},
        {"insert in the middle", [](QStringList& l) { l.insert(3, "02.01.2012;Mitte;1,00;0,00"); }, false},
        {"insert a duplicate", [](QStringList& l) { l.insert(2, l[1]); }, false},
        {"remove the first", [](QStringList& l) { l.removeFirst(); }, false},
        {"remove the last", [](QStringList& l) { l.removeLast(); }, false},
        {"remove a bad line", [](QStringList& l) { l.removeAt(2); }, false},
        {"change an amount", [](QStringList& l) { l[1] = "02.01.2012;Miete;0,00;25,00"; }, true},
        {"repair a bad line", [](QStringList& l) { l[5] = "05.01.2012;Porto;0,00;4,00"; }, true},
        {"move a line down", [](QStringList& l) { l.move(1, 4); }, true},
        {"two lines for three", [](QStringList& l) { l.remove(1, 3); l.insert(1, "x"); l.insert(1, "02.01.2012;y;1;0"); }, false},
        {"empty the ledger", [](QStringList& l) { l.clear(); }, false},
    };
    for (const Aenderung& f : faelle) {
        SCOPED_TRACE(f.name);
        Kontomodell m;
        QStringList liste = kGrund;
        m.setzen(liste, true);
        ASSERT_EQ(gleichAufbauen(m, liste), "");
        QSignalSpy zurueck(&m, &QAbstractItemModel::modelReset);
        QSignalSpy eingefuegt(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy entfernt(&m, &QAbstractItemModel::rowsRemoved);
        f.tun(liste);
        m.setzen(liste, false);
        EXPECT_EQ(gleichAufbauen(m, liste), "");
        EXPECT_EQ(zurueck.count(), 0);
        EXPECT_EQ(f.zeilenZahlGleich, eingefuegt.count() == 0 && entfernt.count() == 0);
    }
}

TEST(Kontomodell, EineBuchungFuegtGenauEineZeileEinUndMeldetDieSaldenDarunter)
{
    Kontomodell m;
    QStringList liste = kGrund;
    m.setzen(liste, true);
    QSignalSpy eingefuegt(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy geaendert(&m, &QAbstractItemModel::dataChanged);
    liste.insert(4, "03.01.2012;Wasser;0,00;1,00");
    m.setzen(liste, false);
    ASSERT_EQ(eingefuegt.count(), 1);
    EXPECT_EQ(eingefuegt[0][1].toInt(), 4);
    EXPECT_EQ(eingefuegt[0][2].toInt(), 4);
    // The rows above keep their balance; from the new row down every balance is new.
    ASSERT_EQ(geaendert.count(), 1);
    EXPECT_EQ(geaendert[0][0].toModelIndex().row(), 4);
    EXPECT_EQ(geaendert[0][1].toModelIndex().row(), liste.size() - 1);
    EXPECT_EQ(m.index(liste.size() - 1, 4).data().toString(), "41,00 €");

    // The same lines again change nothing.
    m.setzen(QStringList(liste), false);
    EXPECT_EQ(geaendert.count(), 1);
}

// Random ledgers with random postings, edits and deletions, fixed seed: the model in place and the plain
// rule built anew agree after every step.
TEST(Kontomodell, ZufaelligeFolgenVonAenderungen)
{
    QRandomGenerator zufall(14);
    // Sound lines in their usual form and in others the rule reads too, and lines that are no entry.
    const auto betrag = [&zufall]() -> QString {
        switch (zufall.bounded(12)) {
        case 0: return QString();
        case 1: return QStringLiteral(" 7,1");
        case 2: return QStringLiteral("-0,00");
        case 3: return QStringLiteral("1.234,5");
        case 4: return QStringLiteral("12345678901234,56");
        case 5: return QStringLiteral("abc");
        case 6: return QStringLiteral("0,05");
        default:
            return QStringLiteral("%1%2,%3")
                .arg(zufall.bounded(4) == 0 ? "-" : "")
                .arg(zufall.bounded(2000))
                .arg(zufall.bounded(100), 2, 10, QChar(u'0'));
        }
    };
    const auto zeile = [&zufall, &betrag] {
        if (zufall.bounded(10) == 0)
            return QStringLiteral("%1.01.2012;kaputt;x").arg(zufall.bounded(1, 29));
        const QString datum = zufall.bounded(15) == 0 ? QStringLiteral("31.02.2012")
                              : zufall.bounded(15) == 0 ? QStringLiteral("5.1.2012")
                                                        : QStringLiteral("%1.0%2.2012")
                                                              .arg(zufall.bounded(10, 29))
                                                              .arg(zufall.bounded(1, 10));
        QString z = datum + QStringLiteral(";V%1;").arg(zufall.bounded(50)) + betrag() + u';' + betrag();
        if (zufall.bounded(8) == 0)
            z += QStringLiteral(";Rest");
        return z;
    };
    for (int lauf = 0; lauf < 20; ++lauf) {
        QStringList liste;
        for (int i = 0, n = static_cast<int>(zufall.bounded(60)); i < n; ++i)
            liste.append(zeile());
        Kontomodell m;
        m.setzen(liste, true);
        for (int schritt = 0; schritt < 30; ++schritt) {
            const int art = static_cast<int>(zufall.bounded(4));
            const qsizetype pos = liste.isEmpty() ? 0 : zufall.bounded(static_cast<int>(liste.size()));
            if (art == 0 || liste.isEmpty())
                liste.insert(zufall.bounded(static_cast<int>(liste.size()) + 1), zeile());
            else if (art == 1)
                liste.removeAt(pos);
            else if (art == 2)
                liste[pos] = zeile();
            else
                liste.move(pos, zufall.bounded(static_cast<int>(liste.size())));
            m.setzen(liste, false);
            ASSERT_EQ(gleichAufbauen(m, liste), "") << "run " << lauf << " step " << schritt;
        }
    }
}

// The date check of every line: exactly "dd.mm.yyyy" of a day the calendar has.
TEST(Buchungsdatum, NurEchteTageInDerFormTTMMJJJJ)
{
    const struct {
        const char* text;
        bool datum;
    } faelle[] = {
        {"05.01.2013", true},  {"29.02.2012", true},  {"31.12.9999", true},  {"01.01.0001", true},
        {"29.02.2013", false}, {"31.04.2013", false}, {"00.01.2013", false}, {"01.13.2013", false},
        {"01.01.0000", false}, {"5.1.2013", false},   {"05-01-2013", false}, {"05.01.201a", false},
        {"05.01.20133", false}, {"", false},          {"０5.01.2013", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(buchung::istDatum(QString::fromUtf8(f.text)), f.datum) << f.text;
}
