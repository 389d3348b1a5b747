// The one painter of statement pages: preview, printer and PDF all draw a page through it.
#pragma once

#include "Seite.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace zeichnen {

// Paints the page, white background included, stretched onto ziel (in the painter's coordinates),
// as a page image would be stretched. Texts keep their size relative to the page at any device
// resolution: a point is 96/72 page pixels. Arial is drawn with its metric-compatible face.
void seiteMalen(QPainter& maler, const Seite& seite, const QRectF& ziel);

// The page as a 96-dpi image, one image pixel per page pixel.
QImage alsBild(const Seite& seite);

} // namespace zeichnen
