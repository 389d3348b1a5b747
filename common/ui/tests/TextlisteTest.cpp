// The name lists' model: a refresh with the same names keeps the rows, a posting reports only the marks
// that changed, and a shown view asks for the rows on screen, not for every member. Every model runs
// under QAbstractItemModelTester, whose every complaint fails the test.
#include "Listen.h"
#include "Modellpruefung.h"
#include "Testumgebung.h"
#include "Textliste.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

namespace {

QStringList namen(int n, const QString& vorn = QStringLiteral("Name"))
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << vorn + u',' + QString::number(i);
    return l;
}

// Every signal a refresh may send, counted.
struct Signale {
    explicit Signale(const QAbstractItemModel& m)
        : zurueckgesetzt(&m, &QAbstractItemModel::modelReset), geaendert(&m, &QAbstractItemModel::dataChanged),
          eingefuegt(&m, &QAbstractItemModel::rowsInserted), entfernt(&m, &QAbstractItemModel::rowsRemoved),
          verschoben(&m, &QAbstractItemModel::rowsMoved), umgeordnet(&m, &QAbstractItemModel::layoutChanged),
          kopf(&m, &QAbstractItemModel::headerDataChanged)
    {
    }
    // Nothing but dataChanged: the rows themselves stay.
    bool nurDaten() const
    {
        return zurueckgesetzt.count() == 0 && eingefuegt.count() == 0 && entfernt.count() == 0 && verschoben.count() == 0
               && umgeordnet.count() == 0 && kopf.count() == 0;
    }
    QSignalSpy zurueckgesetzt, geaendert, eingefuegt, entfernt, verschoben, umgeordnet, kopf;
};

TEST(Textliste, GleicheTexteBehaltenDieZeilenAndereErsetzenSie)
{
    listen::Textliste modell({.kopf = QStringLiteral("Namen"), .marken = true, .schluessel = true});
    Modellpruefung pruefung(&modell);
    QListView ansicht;
    ansicht.setModel(&modell);
    listen::einrichten(&ansicht);
    ansicht.resize(200, 150);
    ansicht.show();

    const QStringList alt = namen(300);
    EXPECT_TRUE(modell.texteSetzen(alt));
    QApplication::processEvents();
    listen::zeileSetzen(&ansicht, 150);
    const int stelle = ansicht.verticalScrollBar()->value();
    ASSERT_GT(stelle, 0);

    Signale s(modell);
    QStringList gleich;
    for (const QString& n : alt)
        gleich << QString(n.data(), n.size()); // equal texts, not the same list
    EXPECT_FALSE(modell.texteSetzen(gleich));
    EXPECT_TRUE(s.nurDaten());
    EXPECT_EQ(s.geaendert.count(), 0);
    EXPECT_EQ(ansicht.currentIndex().row(), 150);
    EXPECT_EQ(ansicht.verticalScrollBar()->value(), stelle);

    // A posting marks rows 3 to 5 and 10: two runs reported, only the check marks.
    std::vector<bool> marken(300, false);
    marken[3] = marken[4] = marken[5] = marken[10] = true;
    EXPECT_FALSE(modell.texteSetzen(gleich, marken));
    EXPECT_TRUE(s.nurDaten());
    ASSERT_EQ(s.geaendert.count(), 2);
    EXPECT_EQ(s.geaendert[0][0].toModelIndex().row(), 3);
    EXPECT_EQ(s.geaendert[0][1].toModelIndex().row(), 5);
    EXPECT_EQ(s.geaendert[0][2].value<QList<int>>(), QList<int>({Qt::CheckStateRole, Qt::ToolTipRole}));
    EXPECT_EQ(s.geaendert[1][0].toModelIndex().row(), 10);
    EXPECT_EQ(s.geaendert[1][1].toModelIndex().row(), 10);
    EXPECT_EQ(s.geaendert[1][2].value<QList<int>>(), QList<int>({Qt::CheckStateRole, Qt::ToolTipRole}));
    EXPECT_EQ(modell.index(4).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(modell.index(6).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(modell.marken(), marken);
    EXPECT_EQ(ansicht.currentIndex().row(), 150);
    EXPECT_EQ(ansicht.verticalScrollBar()->value(), stelle);
    modell.markenSetzen(marken);
    EXPECT_EQ(s.geaendert.count(), 2); // nothing changed, nothing reported

    // Other names: one reset, the marks handed over with them, no row current.
    std::vector<bool> kurz(2, true);
    EXPECT_TRUE(modell.texteSetzen({QStringLiteral("Muster,Erika"), QStringLiteral("Meier,Anna")}, kurz));
    EXPECT_EQ(s.zurueckgesetzt.count(), 1);
    EXPECT_EQ(s.geaendert.count(), 2); // the reset says it all
    EXPECT_EQ(s.eingefuegt.count() + s.entfernt.count() + s.umgeordnet.count(), 0);
    EXPECT_EQ(modell.rowCount(), 2);
    EXPECT_EQ(modell.index(1).data().toString(), "Meier,Anna");
    EXPECT_EQ(modell.index(1).data(Qt::UserRole).toString(), "Zeile 2");
    EXPECT_EQ(modell.index(1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(modell.headerData(0, Qt::Horizontal).toString(), "Namen");
    EXPECT_FALSE(ansicht.currentIndex().isValid());
    // The user picks rows; the marks and the texts are the program's.
    EXPECT_EQ(modell.flags(modell.index(0)) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable), Qt::NoItemFlags);
    EXPECT_TRUE(modell.flags(modell.index(0)) & Qt::ItemIsSelectable);

    // The same texts in another order are other texts.
    EXPECT_TRUE(modell.texteSetzen({QStringLiteral("Meier,Anna"), QStringLiteral("Muster,Erika")}));
    EXPECT_EQ(s.zurueckgesetzt.count(), 2);
    EXPECT_EQ(modell.marken(), std::vector<bool>(2, false)); // marks not handed over are unmarked
}

// A change of marks, from vorher to nachher on a list of as many rows as vorher has marks.
struct Markenfall {
    const char* name;
    std::vector<bool> vorher;
    std::vector<bool> nachher;
    std::vector<std::pair<int, int>> gemeldet; // first and last row of each run dataChanged reports
    std::vector<bool> danach;                  // the marks of the rows afterwards
};

void PrintTo(const Markenfall& f, std::ostream* os) { *os << f.name; }

class Marken : public ::testing::TestWithParam<Markenfall> {};

TEST_P(Marken, NurGeaenderteZeilenInLaeufenGemeldet)
{
    const Markenfall& f = GetParam();
    for (const bool ueberTexte : {false, true}) {
        SCOPED_TRACE(ueberTexte ? "texteSetzen" : "markenSetzen");
        listen::Textliste modell({.marken = true});
        Modellpruefung pruefung(&modell);
        const QStringList texte = namen(static_cast<int>(f.vorher.size()));
        modell.texteSetzen(texte, f.vorher);
        ASSERT_EQ(modell.marken(), f.vorher);

        Signale s(modell);
        if (ueberTexte)
            EXPECT_FALSE(modell.texteSetzen(texte, f.nachher));
        else
            modell.markenSetzen(f.nachher);
        EXPECT_TRUE(s.nurDaten());
        std::vector<std::pair<int, int>> gemeldet;
        for (const QList<QVariant>& signal : std::as_const(s.geaendert)) {
            gemeldet.emplace_back(signal[0].toModelIndex().row(), signal[1].toModelIndex().row());
            EXPECT_EQ(signal[2].value<QList<int>>(), QList<int>({Qt::CheckStateRole, Qt::ToolTipRole}));
        }
        EXPECT_EQ(gemeldet, f.gemeldet);
        EXPECT_EQ(modell.marken(), f.danach);
        for (int i = 0; i < modell.rowCount(); ++i) {
            EXPECT_EQ(modell.markiert(i), f.danach[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(modell.index(i).data(Qt::CheckStateRole).toInt(), f.danach[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked)
                << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Marken,
    ::testing::Values(
        Markenfall{"Unveraendert", {false, true, false}, {false, true, false}, {}, {false, true, false}},
        Markenfall{"ZweiLaeufe", {false, false, false, false, false}, {true, true, false, true, false}, {{0, 1}, {3, 3}},
                   {true, true, false, true, false}},
        Markenfall{"AnUndAusInEinemLauf", {true, false, true}, {false, true, false}, {{0, 2}}, {false, true, false}},
        Markenfall{"FehlendeMarkenSindAus", {true, false, true, true}, {true}, {{2, 3}}, {true, false, false, false}},
        Markenfall{"UeberzaehligeMarkenZaehlenNicht", {false, false}, {false, true, true, true}, {{1, 1}}, {false, true}},
        Markenfall{"LetzteZeile", {false, false, false}, {false, false, true}, {{2, 2}}, {false, false, true}},
        Markenfall{"LeereListe", {}, {true}, {}, {}}),
    nachName);

// A member paid in part is half ticked; the tooltip tells the amounts. A changed tooltip alone is a
// changed row, an unchanged one is not reported again.
TEST(Textliste, TeilmarkenUndTooltips)
{
    listen::Textliste modell({.marken = true});
    Modellpruefung pruefung(&modell);
    const QStringList texte{QStringLiteral("Schulz,Eva"), QStringLiteral("Schulz,Hans"), QStringLiteral("Meier,Ali")};
    modell.texteSetzen(texte, {Qt::Checked, Qt::PartiallyChecked}, {QStringLiteral("bezahlt 10,00 €"), QStringLiteral("bezahlt 5,00 € von 10,00 €")});
    EXPECT_EQ(modell.index(0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_EQ(modell.index(1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::PartiallyChecked);
    EXPECT_EQ(modell.index(2).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    EXPECT_EQ(modell.index(1).data(Qt::ToolTipRole).toString(), QString::fromUtf8("bezahlt 5,00 € von 10,00 €"));
    EXPECT_FALSE(modell.index(2).data(Qt::ToolTipRole).isValid());
    EXPECT_EQ(modell.marken(), (std::vector<bool>{true, false, false})); // only a full tick counts as marked
    EXPECT_FALSE(modell.markiert(1));

    Signale s(modell);
    modell.texteSetzen(texte, {Qt::Checked, Qt::PartiallyChecked}, {QStringLiteral("bezahlt 10,00 €"), QStringLiteral("bezahlt 6,00 € von 10,00 €")});
    ASSERT_EQ(s.geaendert.count(), 1);
    EXPECT_EQ(s.geaendert[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(s.geaendert[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(modell.index(1).data(Qt::ToolTipRole).toString(), QString::fromUtf8("bezahlt 6,00 € von 10,00 €"));
}

// A list without marks and keys: no check mark role, no key role, marks handed over are dropped.
TEST(Textliste, OhneMarkenUndSchluessel)
{
    listen::Textliste modell({});
    Modellpruefung pruefung(&modell);
    Signale s(modell);
    EXPECT_FALSE(modell.texteSetzen({})); // nothing, as before
    EXPECT_EQ(s.zurueckgesetzt.count(), 0);
    EXPECT_TRUE(modell.texteSetzen({QStringLiteral("Muster,Erika"), QStringLiteral("Meier,Anna")}, {true, true}));
    EXPECT_EQ(s.zurueckgesetzt.count(), 1);
    EXPECT_EQ(modell.marken(), std::vector<bool>(2, false));
    modell.markenSetzen({true, false});
    EXPECT_EQ(s.geaendert.count(), 0);
    EXPECT_FALSE(modell.markiert(0));
    EXPECT_FALSE(modell.index(0).data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(modell.index(0).data(Qt::UserRole).isValid());
    EXPECT_EQ(modell.index(0).data(Qt::EditRole).toString(), "Muster,Erika");
    EXPECT_NE(modell.headerData(0, Qt::Horizontal).toString(), "Namen");
    EXPECT_FALSE(modell.markiert(-1));
    EXPECT_FALSE(modell.markiert(2));
    EXPECT_FALSE(modell.data(modell.index(0).siblingAtColumn(1)).isValid());
    EXPECT_EQ(modell.rowCount(modell.index(0)), 0); // a list: no row has children
}

// Counts the rows a view asks for.
class GezaehlteTextliste : public listen::Textliste {
public:
    using Textliste::Textliste;
    QVariant data(const QModelIndex& index, int rolle) const override
    {
        gefragt.insert(index.row());
        return Textliste::data(index, rolle);
    }
    mutable std::set<int> gefragt;
};

TEST(Textliste, GezeigteAnsichtFragtNurNachDenSichtbarenZeilen)
{
    for (const bool baum : {false, true}) {
        SCOPED_TRACE(baum ? "QTreeView" : "QListView");
        GezaehlteTextliste modell({.kopf = QStringLiteral("Namen"), .marken = !baum, .schluessel = baum});
        Modellpruefung pruefung(&modell);
        std::unique_ptr<QAbstractItemView> ansicht;
        if (baum)
            ansicht = std::make_unique<QTreeView>();
        else
            ansicht = std::make_unique<QListView>();
        ansicht->setModel(&modell);
        listen::einrichten(ansicht.get());
        ansicht->resize(220, 400);
        ansicht->show();
        // A club, then a second one of the same size, as after loading another year. What the tester
        // reads at each reset is not the view's.
        for (const QString& vorn : {QStringLiteral("Name"), QStringLiteral("Andere")}) {
            SCOPED_TRACE(vorn.toStdString());
            EXPECT_TRUE(modell.texteSetzen(namen(10000, vorn)));
            modell.gefragt.clear();
            ansicht->repaint();
            QApplication::processEvents();
            EXPECT_GT(modell.gefragt.size(), 5u);
            EXPECT_LT(modell.gefragt.size(), 200u);
        }
    }
}

} // namespace
