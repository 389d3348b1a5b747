// The program's style: see Programmstil.h.
#include "Programmstil.h"

#include <QApplication>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <optional>

// One standard picture of the wrapped style, read the first time it is needed.
struct Programmstil::Bildquelle {
    QPointer<QStyle> stil;
    QStyle::StandardPixmap bild;
    std::optional<QIcon> gelesen;

    const QIcon& icon()
    {
        // A style replaced meanwhile leaves the picture to the application's style of now.
        if (!gelesen)
            gelesen = stil ? stil->standardIcon(bild) : QApplication::style()->standardIcon(bild);
        return *gelesen;
    }
};

namespace {

using Bildquelle = Programmstil::Bildquelle;

// An icon whose pictures come from a Bildquelle: everything but copying it reads them.
class SpaetesBild : public QIconEngine {
public:
    explicit SpaetesBild(std::shared_ptr<Bildquelle> quelle) : m_quelle(std::move(quelle)) {}

    void paint(QPainter* maler, const QRect& rahmen, QIcon::Mode modus, QIcon::State zustand) override
    {
        echt().paint(maler, rahmen, Qt::AlignCenter, modus, zustand);
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return echt().actualSize(groesse, modus, zustand);
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return echt().pixmap(groesse, 1.0, modus, zustand);
    }
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand, qreal faktor) override
    {
        if (!(faktor > 1.0))
            return pixmap(groesse, modus, zustand);
        return echt().pixmap(groesse / faktor, faktor, modus, zustand);
    }
    QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override
    {
        return echt().availableSizes(modus, zustand);
    }
    QString iconName() override { return echt().name(); }
    // Asked when the icon is set: the late pictures are never empty, so this reads nothing.
    bool isNull() override
    {
        if (m_eigenes)
            return m_eigenes->isNull();
        return m_quelle->gelesen && m_quelle->gelesen->isNull();
    }
    void addPixmap(const QPixmap& bild, QIcon::Mode modus, QIcon::State zustand) override
    {
        eigenes().addPixmap(bild, modus, zustand);
    }
    void addFile(const QString& datei, const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        eigenes().addFile(datei, groesse, modus, zustand);
    }
    QIconEngine* clone() const override { return new SpaetesBild(*this); }
    QString key() const override { return QStringLiteral("SpaetesBild"); }

private:
    const QIcon& echt() { return m_eigenes ? *m_eigenes : m_quelle->icon(); }
    // An icon given pictures of its own no longer shares those of the style.
    QIcon& eigenes()
    {
        if (!m_eigenes)
            m_eigenes = m_quelle->icon();
        return *m_eigenes;
    }

    std::shared_ptr<Bildquelle> m_quelle;
    std::optional<QIcon> m_eigenes;
};

// The pictures made late: those a control asks for when it is made and may never show. The style
// draws both from files of its own, so they are never empty.
bool spaet(QStyle::StandardPixmap bild) { return bild == QStyle::SP_ArrowLeft || bild == QStyle::SP_ArrowRight; }

} // namespace

Programmstil::Programmstil()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())),
      m_fusion(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
{
}

Programmstil::~Programmstil() = default;

QIcon Programmstil::standardIcon(StandardPixmap bild, const QStyleOption* option, const QWidget* widget) const
{
    // With an option (its direction, its state) the picture is read at once, as the style reads it.
    if (option || !spaet(bild))
        return QProxyStyle::standardIcon(bild, option, widget);
    // Without an option the style takes the direction of the application; one picture per direction.
    const std::pair<int, bool> schluessel{bild, QGuiApplication::isRightToLeft()};
    auto& quelle = m_bilder[schluessel];
    if (!quelle)
        quelle = std::make_shared<Bildquelle>(Bildquelle{baseStyle(), bild, std::nullopt});
    return QIcon(new SpaetesBild(quelle));
}

// Qt's raster engine splits every fill of 96 spans or more into parts for its thread pool and waits
// until they are done. Each part wakes another core; in a window's first paint, with the pool's threads
// still asleep, that waiting costs more than the drawing. A tall frame fills a span per row and frame
// edge (at most three in a row), so drawn in bands of 31 device rows each fill stays below 96 spans and
// on this thread. The clip only chooses which rows a pass writes; every pixel is computed as in one pass.
// Returns the bands' height in the painter's units, or 0 for one pass.
int Programmstil::bandhoehe(PrimitiveElement element, const QStyleOption* option, const QPainter* painter) const
{
    if (!m_fusion || (element != PE_FrameGroupBox && element != PE_FrameTabWidget) || !option || !painter)
        return 0;
    const QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return 0; // printed or recorded, a frame stays one drawing
    const QTransform geraet = painter->deviceTransform(); // with the screen's scale
    if (geraet.type() > QTransform::TxScale || geraet.m22() <= 0)
        return 0;
    const int hoehe = std::max(1, static_cast<int>(kBandhoehe / geraet.m22()));
    return option->rect.height() > hoehe ? hoehe : 0;
}

void Programmstil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const int hoehe = bandhoehe(element, option, painter);
    if (hoehe == 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The first and the last band reach past the frame, and each band past its sides, so that what the
    // style draws beside its rectangle is drawn once, as before.
    constexpr int rand = 64;
    const QRect r = option->rect;
    for (int oben = r.top(); oben <= r.bottom(); oben += hoehe) {
        const int unten = oben + hoehe - 1;
        const QRect band(QPoint(r.left() - rand, oben == r.top() ? oben - rand : oben),
                         QPoint(r.right() + rand, unten >= r.bottom() ? r.bottom() + rand : unten));
        painter->save();
        painter->setClipRect(band, Qt::IntersectClip);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->restore();
    }
}

int Programmstil::gelesen() const
{
    return static_cast<int>(std::count_if(m_bilder.begin(), m_bilder.end(),
                                          [](const auto& eintrag) { return eintrag.second->gelesen.has_value(); }));
}

void Programmstil::einsetzen()
{
    if (!qobject_cast<Programmstil*>(QApplication::style()))
        QApplication::setStyle(new Programmstil);
}
