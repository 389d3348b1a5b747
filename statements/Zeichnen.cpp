// Painting a drawing list: texts placed by the top of their line, boxes and lines one page pixel wide.
#include "Zeichnen.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <vector>

namespace zeichnen {
namespace {

struct Schriftschnitt {
    quint8 groesse;
    bool fett;
    QFont schrift;
    qreal oberkante; // ascent in page pixels: the baseline lies this far below the text's y
};

QFont seitenschrift(Schrift name, quint8 groesse, bool fett, qreal dpi)
{
    // Liberation Sans first: it has Arial's metrics and is what we ship with; a real Arial only
    // where it is missing.
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), schriftname(name)});
    // Size in page pixels (pt x 96/72), expressed in points of the device the painter works on;
    // the painter's scaling then maps page pixels to device pixels.
    f.setPointSizeF(groesse * 96.0 / dpi);
    f.setBold(fett);
    f.setKerning(false);
    return f;
}

} // namespace

void seiteMalen(QPainter& maler, const Seite& seite, const QRectF& ziel)
{
    if (seite.breite <= 0 || seite.hoehe <= 0)
        return;
    maler.save();
    maler.fillRect(ziel, Qt::white);
    maler.translate(ziel.topLeft());
    maler.scale(ziel.width() / seite.breite, ziel.height() / seite.hoehe);
    maler.setClipRect(QRectF(0, 0, seite.breite, seite.hoehe), Qt::IntersectClip);
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    maler.setBrush(Qt::NoBrush);

    const qreal dpi = maler.device() ? maler.device()->logicalDpiY() : 96;
    QPen stift(QColor(Qt::black), 1.0);
    stift.setCapStyle(Qt::SquareCap);
    stift.setJoinStyle(Qt::MiterJoin);

    std::vector<Schriftschnitt> schnitte; // the few fonts a page uses
    schnitte.reserve(8);
    const auto schnitt = [&](const Zeichenschritt& s) -> const Schriftschnitt& {
        for (const auto& k : schnitte)
            if (k.groesse == s.groesse && k.fett == s.fett)
                return k;
        QFont f = seitenschrift(s.schrift, s.groesse, s.fett, dpi);
        const qreal oben = QFontMetricsF(f, maler.device()).ascent();
        schnitte.push_back({s.groesse, s.fett, f, oben});
        return schnitte.back();
    };

    for (const Zeichenschritt& s : seite.schritte) {
        switch (s.art) {
        case Zeichenschritt::Art::Text: {
            const Schriftschnitt& k = schnitt(s);
            maler.setFont(k.schrift);
            maler.setPen(QColor::fromRgba(s.farbe));
            maler.drawText(QPointF(s.x, s.y + k.oberkante), s.text);
            break;
        }
        case Zeichenschritt::Art::Rahmen:
            maler.setPen(stift);
            maler.drawRect(QRectF(QPointF(s.x, s.y), QPointF(s.x2, s.y2)));
            break;
        case Zeichenschritt::Art::Linie:
            maler.setPen(stift);
            maler.drawLine(QPointF(s.x, s.y), QPointF(s.x2, s.y2));
            break;
        }
    }
    maler.restore();
}

QImage alsBild(const Seite& seite)
{
    QImage bild(std::max(seite.breite, 1), std::max(seite.hoehe, 1), QImage::Format_RGB32);
    bild.setDotsPerMeterX(3780); // 96 dpi
    bild.setDotsPerMeterY(3780);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    seiteMalen(maler, seite, QRectF(0, 0, seite.breite, seite.hoehe));
    maler.end();
    return bild;
}

} // namespace zeichnen
