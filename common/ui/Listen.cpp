// Row heights measured from the font's ink, and the current row set through the view.
#include "Listen.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>

namespace listen {
namespace {

// Letters that reach furthest above and below the line in German texts.
const QString kHoheUndTiefeZeichen = QStringLiteral("ÄÖÜÅÉÇ§|gjpqy");

class Zeilenhoehe : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize groesse = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index); // the font of this row, if it has its own
        groesse.setHeight(std::max(groesse.height(), zeilenhoehe(o.font)));
        return groesse;
    }
};

} // namespace

int zeilenhoehe(const QFont& schrift)
{
    const QFontMetrics fm(schrift);
    const QRect tinte = fm.boundingRect(kHoheUndTiefeZeichen);
    // The style centres the line box in the row: ink beyond it on one side needs as much room on both.
    const int ueber = std::max(0, -tinte.top() - fm.ascent());
    const int unter = std::max(0, tinte.top() + tinte.height() - fm.descent());
    const int rand = std::max(2, (fm.height() + 4) / 8);
    return fm.height() + 2 * std::max(ueber, unter) + 2 * rand;
}

void einrichten(QAbstractItemView* ansicht)
{
    if (!ansicht)
        return;
    QAbstractItemDelegate* alt = ansicht->itemDelegate();
    ansicht->setItemDelegate(new Zeilenhoehe(ansicht));
    if (alt && alt->parent() == ansicht)
        alt->deleteLater();
    if (auto* baum = qobject_cast<QTreeView*>(ansicht))
        baum->setUniformRowHeights(true);
    else if (auto* liste = qobject_cast<QListView*>(ansicht))
        liste->setUniformItemSizes(true);
}

void zeileSetzen(QAbstractItemView* ansicht, int zeile)
{
    if (!ansicht || !ansicht->model() || !ansicht->selectionModel())
        return;
    const QModelIndex index = ansicht->model()->index(zeile, 0, ansicht->rootIndex());
    // Through the view, not its selection model: the view then counts its current row as chosen
    // (none included) and does not pick the first row by itself when the keyboard focus comes in.
    ansicht->setCurrentIndex(index);
    ansicht->selectionModel()->clearSelection();
    if (!index.isValid())
        return;
    ansicht->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ansicht->scrollTo(index);
}

} // namespace listen
