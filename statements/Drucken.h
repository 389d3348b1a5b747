// The print routine of the statements: pages of a range, one sheet each, scaled to the
// printable area.
#pragma once

#include "Seite.h"

#include <QSize>
#include <QSizeF>
#include <QString>

#include <vector>

class QPrinter;

namespace druck {

enum class Druckstatus {
    Gedruckt,       // the document was printed and ended
    NichtsGedruckt, // nothing to print: first > last, or a picture without size
    Bereichsfehler, // a page or selection entry of the range does not exist; nothing was printed
    Druckfehler,    // the printer or the output file failed; meldung says what
};

struct Druckergebnis {
    Druckstatus status = Druckstatus::NichtsGedruckt;
    int blaetter = 0;  // sheets sent
    QString meldung;   // German, for Druckfehler
};

// Printed size of a picture of size bild on a printable area of size bereich (both in the same
// units as the result): as wide as the area when the picture is relatively wider, else as high;
// scaled by skala twice (once on the area, once on the result), then cut to whole units.
QSize druckgroesse(QSizeF bild, QSizeF bereich, double skala);

// Prints pages erste to letzte (0-based) of seiten on drucker, each on its own sheet, at (x, y) of
// the printable area (printer pixels), with the size druckgroesse gives for bild.
// - letzte == 0: bild alone is printed, whatever erste and the selection say.
// - erste > letzte: nothing is printed and no document is begun.
// - auswahl: empty selects every page; else ";"-separated entries, entry p selecting page p when its
//   value is not 0. A page left out still gives an empty sheet when pages follow.
// - skala above 1 counts as 1.
// The range is checked before anything is printed, so a missing page prints nothing rather than
// half a document. The orientation is set from the picture's ratio.
Druckergebnis SeitenDrucken(QPrinter& drucker, const Seite& bild, const std::vector<Seite>& seiten, qint16 erste,
                            qint16 letzte, const QString& auswahl, double skala = 1.0, double x = 0.0, double y = 0.0);

} // namespace druck
