// Painting a drawing list: texts placed by the top of their line, boxes and lines one page pixel wide.
#include "Zeichnen.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zeichnen {
namespace {

struct Schriftschnitt {
    quint8 groesse;
    bool fett;
    QRawFont schrift;
    qreal oberkante; // whole page pixels from the text's y down to its baseline
};

Schriftschnitt seitenschrift(Schrift name, quint8 groesse, bool fett)
{
    // Liberation Sans first: it has Arial's metrics and is what we ship with; a real Arial only
    // where it is missing.
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), schriftname(name)});
    // The page is a 96-dpi screen page: a size in points becomes a whole number of page pixels for
    // the em (8 pt -> 11 px, 10 pt -> 13 px, 14 pt -> 19 px), as the screen font has always been.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(groesse * 96.0 / 72.0))));
    f.setBold(fett);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting); // the glyphs are placed below, not by the engine
    const QRawFont roh = QRawFont::fromFont(f);
    return {groesse, fett, roh, std::round(roh.ascent())};
}

// A glyph's advance on whole page pixels: the nearest whole pixel, an exact half to the narrower one
// (the half-em letters c, k, s, v, x, y, z of the 11-pixel font take 5 pixels, so "m³" of the water
// row keeps clear of the box line it stands before).
qreal ganzePixel(qreal vorschub) { return std::ceil(vorschub - 0.5); }

// A text line as glyphs on whole page pixels: every character advances by its width in the page
// font rounded to a whole pixel, no kerning. The positions are page coordinates, so the text has the
// same extent at every device resolution and under any scaling; in the PDF and on paper the
// unit labels end where they end in the preview, left of the box line they stand before.
QGlyphRun textlauf(const QRawFont& schrift, const QString& text)
{
    QGlyphRun lauf;
    // A control character (a tab in a hand-edited field) shows as a blank, not as a missing glyph.
    QString zeichen = text;
    for (QChar& c : zeichen)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    const QList<quint32> glyphen = schrift.glyphIndexesForString(zeichen);
    const QList<QPointF> vorschuebe = schrift.advancesForGlyphIndexes(glyphen, QRawFont::UseDesignMetrics);
    QList<QPointF> lagen;
    lagen.reserve(glyphen.size());
    qreal x = 0;
    for (qsizetype i = 0; i < glyphen.size(); ++i) {
        lagen.append(QPointF(x, 0));
        x += i < vorschuebe.size() ? ganzePixel(vorschuebe[i].x()) : 0;
    }
    lauf.setRawFont(schrift);
    lauf.setGlyphIndexes(glyphen);
    lauf.setPositions(lagen);
    return lauf;
}

} // namespace

qreal textbreite(const Zeichenschritt& schritt)
{
    const Schriftschnitt k = seitenschrift(schritt.schrift, schritt.groesse, schritt.fett);
    const QGlyphRun lauf = textlauf(k.schrift, schritt.text);
    const QList<quint32> glyphen = lauf.glyphIndexes();
    if (glyphen.isEmpty())
        return 0;
    const QList<QPointF> vorschuebe = k.schrift.advancesForGlyphIndexes(glyphen, QRawFont::UseDesignMetrics);
    return lauf.positions().back().x() + ganzePixel(vorschuebe.back().x());
}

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

    QPen stift(QColor(Qt::black), 1.0);
    stift.setCapStyle(Qt::SquareCap);
    stift.setJoinStyle(Qt::MiterJoin);

    std::vector<Schriftschnitt> schnitte; // the few fonts a page uses
    schnitte.reserve(8);
    const auto schnitt = [&](const Zeichenschritt& s) -> const Schriftschnitt& {
        for (const auto& k : schnitte)
            if (k.groesse == s.groesse && k.fett == s.fett)
                return k;
        schnitte.push_back(seitenschrift(s.schrift, s.groesse, s.fett));
        return schnitte.back();
    };

    for (const Zeichenschritt& s : seite.schritte) {
        switch (s.art) {
        case Zeichenschritt::Art::Text: {
            const Schriftschnitt& k = schnitt(s);
            maler.setPen(QColor::fromRgba(s.farbe));
            maler.drawGlyphRun(QPointF(s.x, s.y + k.oberkante), textlauf(k.schrift, s.text));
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
        case Zeichenschritt::Art::Flaeche:
            maler.fillRect(QRectF(QPointF(s.x, s.y), QPointF(s.x2, s.y2)), QColor::fromRgba(s.farbe));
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
