// The shared list setup: rows that show capital umlauts and descenders whole at any font size, and a
// current row that only the program or the user sets.
#include "Lesbarkeit.h"
#include "Listen.h"
#include "Textliste.h"

#include <QApplication>
#include <QFocusEvent>
#include <QListView>
#include <QListWidget>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QStringList kNamen = {QStringLiteral("Özdemir,Ayse"), QStringLiteral("Übel,Jürgen"), QStringLiteral("Äppel,Gregor"),
                            QStringLiteral("Bäcker,Anna")};

struct Schriftfall {
    const char* name;
    double punkte;
    bool fett;
};

void PrintTo(const Schriftfall& f, std::ostream* os) { *os << f.name; }

class ListenZeilen : public ::testing::TestWithParam<Schriftfall> {};

// Every kind of list the tabs show, each row painted and its ink counted against the text drawn unclipped.
TEST_P(ListenZeilen, ZeigenGrosseUmlauteUndUnterlaengenGanz)
{
    QFont schrift = QApplication::font();
    schrift.setPointSizeF(GetParam().punkte);
    schrift.setBold(GetParam().fett);

    QListWidget liste;
    liste.setFont(schrift);
    liste.addItems(kNamen);
    // The name lists: with check marks, and as a tree with a heading.
    listen::Textliste markiert({.marken = true});
    markiert.texteSetzen(kNamen, std::vector<bool>{true, false, true, false});
    QListView namen;
    namen.setFont(schrift);
    namen.setModel(&markiert);
    listen::Textliste zeilen({.kopf = QStringLiteral("Namen"), .schluessel = true});
    zeilen.texteSetzen(kNamen);
    QTreeView baum;
    baum.setFont(schrift);
    baum.setModel(&zeilen);
    baum.setRootIsDecorated(false);

    for (QAbstractItemView* ansicht : std::initializer_list<QAbstractItemView*>{&liste, &namen, &baum}) {
        listen::einrichten(ansicht);
        ansicht->resize(300, 400);
        ansicht->show();
        QApplication::processEvents();
        for (int r = 0; r < kNamen.size(); ++r) {
            const QModelIndex index = ansicht->model()->index(r, 0);
            EXPECT_GE(ansicht->visualRect(index).height(), listen::zeilenhoehe(schrift)) << kNamen[r].toStdString();
            const Tintenzeilen tinte = tintenzeilen(ansicht, index);
            EXPECT_GT(tinte.noetig, 0);
            EXPECT_EQ(tinte.gezeigt, tinte.noetig) << ansicht->metaObject()->className() << " " << kNamen[r].toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schriften, ListenZeilen,
                         ::testing::Values(Schriftfall{"Klein", 7, false}, Schriftfall{"Normal", 9, false},
                                           Schriftfall{"NormalFett", 9, true}, Schriftfall{"Gross", 14, false},
                                           Schriftfall{"SehrGross", 24, true}),
                         [](const auto& fall) { return std::string(fall.param.name); });

TEST(ListenZeilenhoehe, WaechstMitDerSchrift)
{
    QFont klein = QApplication::font();
    klein.setPointSize(8);
    QFont gross = klein;
    gross.setPointSize(20);
    EXPECT_GE(listen::zeilenhoehe(klein), QFontMetrics(klein).height() + 4);
    EXPECT_GT(listen::zeilenhoehe(gross), listen::zeilenhoehe(klein) + QFontMetrics(gross).height() - QFontMetrics(klein).height() - 1);
}

// The view picks its first row by itself when the focus comes in by the keyboard and nothing is current;
// a tab that shows "no member" must not get one that way.
TEST(ListenAktuelleZeile, KeineZeileBleibtBeimTabulatorKeine)
{
    QWidget fenster;
    auto* davor = new QListWidget(&fenster);
    auto* liste = new QListWidget(&fenster);
    liste->addItems(kNamen);
    listen::einrichten(liste);
    fenster.show();
    QApplication::processEvents();

    int wechsel = 0;
    QObject::connect(liste->selectionModel(), &QItemSelectionModel::currentChanged, [&wechsel] { ++wechsel; });
    listen::zeileSetzen(liste, 2);
    EXPECT_EQ(liste->currentRow(), 2);
    EXPECT_TRUE(liste->item(2)->isSelected());
    EXPECT_EQ(liste->selectedItems().size(), 1);
    EXPECT_EQ(wechsel, 1);

    for (int keine : {-1, 99}) {
        listen::zeileSetzen(liste, keine);
        EXPECT_EQ(liste->currentRow(), -1) << keine;
        EXPECT_TRUE(liste->selectedItems().isEmpty()) << keine;
    }
    // Rebuilt, as a refresh of the tab does, then left without a current row.
    liste->clear();
    liste->addItems(kNamen);
    listen::zeileSetzen(liste, -1);
    const int vorher = wechsel;
    davor->setFocus(Qt::TabFocusReason);
    liste->setFocus(Qt::TabFocusReason);
    QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(liste, &hinein);
    EXPECT_EQ(liste->currentRow(), -1);
    EXPECT_EQ(wechsel, vorher);
}

} // namespace
