// The one setup of the program's visible lists (member lists, recurring transactions, ledger view):
// rows as tall as their font needs and the current row that only the program or the user moves.
#pragma once

class QAbstractItemView;
class QFont;

namespace listen {

// Row height for texts in schrift: the line height, room for the ink that reaches above the
// ascent or below the descent (the dots of "Ö" and "Ü", the tail of "g"), and a margin that grows
// with the font. Never less than the font's line height plus 4 pixels.
int zeilenhoehe(const QFont& schrift);

// Gives the rows of ansicht at least zeilenhoehe of their font (the font of each row, the view's
// font otherwise) through a delegate owned by the view; replaces the view's item delegate.
// Tree views and list views also get uniform row heights. Call once, after the view got its model.
void einrichten(QAbstractItemView* ansicht);

// Makes row zeile (from 0, column 0) the current and only selected row and scrolls it into view;
// -1 or a row the model does not have leaves no row current and none selected. Done through the
// view, so the view does not pick a row of its own when it later gets the focus by the keyboard.
void zeileSetzen(QAbstractItemView* ansicht, int zeile);

} // namespace listen
