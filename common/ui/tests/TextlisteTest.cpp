// The name lists' model: a refresh with the same names keeps the rows, a posting reports only the marks
// that changed, and a shown view asks for the rows on screen, not for every member.
#include "Listen.h"
#include "Textliste.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

QStringList namen(int n, const QString& vorn = QStringLiteral("Name"))
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << vorn + u',' + QString::number(i);
    return l;
}

TEST(Textliste, GleicheTexteBehaltenDieZeilenAndereErsetzenSie)
{
    listen::Textliste modell({.kopf = QStringLiteral("Namen"), .marken = true, .schluessel = true});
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

    QSignalSpy zurueckgesetzt(&modell, &QAbstractItemModel::modelReset);
    QSignalSpy geaendert(&modell, &QAbstractItemModel::dataChanged);
    QStringList gleich;
    for (const QString& n : alt)
        gleich << QString(n.data(), n.size()); // equal texts, not the same list
    EXPECT_FALSE(modell.texteSetzen(gleich));
    EXPECT_EQ(zurueckgesetzt.count(), 0);
    EXPECT_EQ(geaendert.count(), 0);
    EXPECT_EQ(ansicht.currentIndex().row(), 150);
    EXPECT_EQ(ansicht.verticalScrollBar()->value(), stelle);

    // A posting marks rows 3 to 5 and 10: two runs reported, only the check marks.
    std::vector<bool> marken(300, false);
    marken[3] = marken[4] = marken[5] = marken[10] = true;
    EXPECT_FALSE(modell.texteSetzen(gleich, marken));
    ASSERT_EQ(geaendert.count(), 2);
    EXPECT_EQ(geaendert[0][0].toModelIndex().row(), 3);
    EXPECT_EQ(geaendert[0][1].toModelIndex().row(), 5);
    EXPECT_EQ(geaendert[1][0].toModelIndex().row(), 10);
    EXPECT_EQ(geaendert[1][1].toModelIndex().row(), 10);
    EXPECT_EQ(geaendert[1][2].value<QList<int>>(), QList<int>{Qt::CheckStateRole});
    EXPECT_EQ(modell.index(4).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(modell.index(6).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    modell.markenSetzen(marken);
    EXPECT_EQ(geaendert.count(), 2); // nothing changed, nothing reported

    // Other names: one reset, the marks handed over with them, no row current.
    std::vector<bool> kurz(2, true);
    EXPECT_TRUE(modell.texteSetzen({QStringLiteral("Muster,Erika"), QStringLiteral("Meier,Anna")}, kurz));
    EXPECT_EQ(zurueckgesetzt.count(), 1);
    EXPECT_EQ(modell.rowCount(), 2);
    EXPECT_EQ(modell.index(1).data().toString(), "Meier,Anna");
    EXPECT_EQ(modell.index(1).data(Qt::UserRole).toString(), "Zeile 2");
    EXPECT_EQ(modell.index(1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(modell.headerData(0, Qt::Horizontal).toString(), "Namen");
    EXPECT_FALSE(ansicht.currentIndex().isValid());
    // The user picks rows; the marks and the texts are the program's.
    EXPECT_EQ(modell.flags(modell.index(0)) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable), Qt::NoItemFlags);
    EXPECT_TRUE(modell.flags(modell.index(0)) & Qt::ItemIsSelectable);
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
        std::unique_ptr<QAbstractItemView> ansicht;
        if (baum)
            ansicht = std::make_unique<QTreeView>();
        else
            ansicht = std::make_unique<QListView>();
        ansicht->setModel(&modell);
        listen::einrichten(ansicht.get());
        ansicht->resize(220, 400);
        ansicht->show();
        modell.texteSetzen(namen(10000));
        ansicht->repaint();
        QApplication::processEvents();
        // A second club of the same size, as after loading another year.
        modell.texteSetzen(namen(10000, QStringLiteral("Andere")));
        ansicht->repaint();
        QApplication::processEvents();
        EXPECT_GT(modell.gefragt.size(), 5u);
        EXPECT_LT(modell.gefragt.size(), 200u);
    }
}

} // namespace
