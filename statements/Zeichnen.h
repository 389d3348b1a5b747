// The one painter of statement pages: preview, printer and PDF all draw a page through it.
#pragma once

#include "Seite.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace zeichnen {

// Paints the page, white background included, stretched onto ziel (in the painter's coordinates),
// as a page image would be stretched. Texts keep their size and their extent relative to the page at
// any device resolution: each character advances a whole number of page pixels in a font whose em is
// the point size x 96/72, rounded to a whole pixel. Arial is drawn with its metric-compatible face.
void seiteMalen(QPainter& maler, const Seite& seite, const QRectF& ziel);

// Advance width in page pixels of a text step as the painter lays it out: the sum of its characters'
// widths in the page font, each rounded to a whole pixel.
qreal textbreite(const Zeichenschritt& schritt);

// The page as a 96-dpi image, one image pixel per page pixel.
QImage alsBild(const Seite& seite);

} // namespace zeichnen
