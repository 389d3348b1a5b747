// Typing into the window's controls as a user would.
#include "Fensterhilfen.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>

// Sends a press and a release for each character straight to the widget. The key code is 0, so
// only the event's text carries the character, and handlers that look at key() see none.
void tippe(QWidget* feld, const QString& text)
{
    ASSERT_NE(feld, nullptr);
    feld->setFocus(Qt::OtherFocusReason);
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &los);
    }
}

int zeilenzahl(const QAbstractItemView* liste)
{
    return liste && liste->model() ? liste->model()->rowCount(liste->rootIndex()) : 0;
}

QVariant zeilenwert(const QAbstractItemView* liste, int zeile, int rolle)
{
    if (!liste || !liste->model())
        return {};
    return liste->model()->index(zeile, 0, liste->rootIndex()).data(rolle);
}

// The first row with this text decides; without a match the answer is false.
bool angehakt(const QAbstractItemView* liste, const QString& text)
{
    for (int i = 0; i < zeilenzahl(liste); ++i)
        if (zeilentext(liste, i) == text)
            return angehakt(liste, i);
    return false;
}

int aktuelleZeile(const QAbstractItemView* liste)
{
    return liste && liste->currentIndex().isValid() ? liste->currentIndex().row() : -1;
}

// The selection holds one index per cell, so a selected row with three columns may appear three
// times. Each row is kept once, and sorting makes the result independent of the order of
// selection.
QList<int> gewaehlteZeilen(const QAbstractItemView* liste)
{
    QList<int> zeilen;
    if (!liste || !liste->selectionModel())
        return zeilen;
    for (const QModelIndex& i : liste->selectionModel()->selectedIndexes())
        if (!zeilen.contains(i.row()))
            zeilen << i.row();
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

void zeileAnklicken(QAbstractItemView* liste, int zeile)
{
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(zeile >= 0 && zeile < zeilenzahl(liste)) << "keine Zeile " << zeile;
    const QModelIndex index = liste->model()->index(zeile, 0, liste->rootIndex());
    // A row outside the visible part has no clickable spot in the viewport, so it is scrolled into
    // view before its rectangle is taken.
    liste->scrollTo(index);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(index).center());
}
