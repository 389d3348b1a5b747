// Counting the ink of a text in a widget's own rendering and in an unclipped one.
#include "Lesbarkeit.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// The text is painted in pure red, a colour no frame, grid or background of the styles uses.
const QColor kTinte(255, 0, 0);

bool istTinte(QRgb p) { return qRed(p) > 160 && qGreen(p) < 110 && qBlue(p) < 110; }

int zeilenMitTinte(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if (istTinte(zeile[x])) {
                ++n;
                break;
            }
        }
    }
    return n;
}

int noetigeZeilen(const QString& text, const QFont& schrift)
{
    const QFontMetrics fm(schrift);
    QImage bild(fm.horizontalAdvance(text) + 4 * fm.height(), 4 * fm.height(), QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setFont(schrift);
    p.setPen(kTinte);
    p.drawText(QPoint(2 * fm.height(), 2 * fm.height()), text);
    p.end();
    return zeilenMitTinte(bild);
}

// Paints w with the text of farbtraeger (w itself or the view that w belongs to) in kTinte and returns
// the part r of it.
QImage inTinte(QWidget* w, const QRect& r, QWidget* farbtraeger)
{
    const QPalette vorher = farbtraeger->palette();
    QPalette rot = vorher;
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive})
        rot.setColor(gruppe, QPalette::Text, kTinte);
    farbtraeger->setPalette(rot);
    const QImage bild = w->grab(r).toImage().convertToFormat(QImage::Format_ARGB32);
    farbtraeger->setPalette(vorher);
    return bild;
}

} // namespace

Tintenzeilen tintenzeilen(QLineEdit* feld)
{
    if (!feld)
        return {};
    feld->deselect();
    feld->clearFocus(); // the cursor is drawn in the text colour and would count as ink
    return {zeilenMitTinte(inTinte(feld, feld->rect(), feld)), noetigeZeilen(feld->text(), feld->font())};
}

Tintenzeilen tintenzeilen(QAbstractItemView* ansicht, const QModelIndex& index)
{
    if (!ansicht || !index.isValid())
        return {};
    const QString text = index.data(Qt::DisplayRole).toString();
    const QVariant schrift = index.data(Qt::FontRole);
    const QFont f = schrift.isValid() ? schrift.value<QFont>() : ansicht->font();
    ansicht->clearSelection();
    ansicht->scrollTo(index);
    const QRect zeile = ansicht->visualRect(index);
    return {zeilenMitTinte(inTinte(ansicht->viewport(), zeile, ansicht)), noetigeZeilen(text, f)};
}
