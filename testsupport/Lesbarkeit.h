// Whether a widget shows a text whole: the pixel rows of ink it paints, against the same text drawn
// unclipped in the same font, so that cut-off dots of "Ö" or the tail of "g" show.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QAbstractItemView;
class QLineEdit;
class QModelIndex;

// Pixel rows that carry ink of a text: as the widget shows it, and as the text needs them.
struct Tintenzeilen {
    int gezeigt = 0;
    int noetig = 0;
};

// The rows the text of a line edit needs and the rows the edit shows of it.
Tintenzeilen tintenzeilen(QLineEdit* feld);
// The same for the text of one item of a list or tree view, in the rectangle of its row.
Tintenzeilen tintenzeilen(QAbstractItemView* ansicht, const QModelIndex& index);
