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
#include <cmath>
#include <optional>
#include <vector>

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

namespace {

// Qt's raster engine splits every fill of 96 spans or more into parts for its thread pool and waits
// until they are done. Each part wakes another core, and in a paint that waiting costs more than the
// drawing. A frame fills at most three spans per row and clip rectangle (its edges): drawn in pieces of
// one rectangle and at most 31 device rows, each fill stays below 96 spans and on the painting thread.
// The clip only chooses which pixels a pass writes; each is computed as in one pass.
// Returns the pieces of what the painter may write around `rahmen`, in its units; none for one pass.
std::vector<QRect> stuecke(const QRect& rahmen, const QPainter* maler)
{
    constexpr int rand = 64; // what the style draws beside its rectangle is drawn once, as before
    constexpr int hoechstens = 64; // a paint of more rectangles is drawn as Qt draws it
    const QPaintEngine* engine = maler->paintEngine();
    if (rahmen.isEmpty() || !engine || engine->type() != QPaintEngine::Raster)
        return {}; // printed or recorded, a frame stays one drawing
    QRegion ziel(rahmen.adjusted(-rand, -rand, rand, rand));
    int hoehe = Programmstil::kBandhoehe; // rows of a band, in the painter's units
    const QTransform geraet = maler->deviceTransform();
    if (geraet.type() <= QTransform::TxTranslate && geraet.dx() == std::floor(geraet.dx())
        && geraet.dy() == std::floor(geraet.dy())) {
        // Whole pixels: each rectangle of the paint (a widget's changed parts) apart.
        const QRegion gemalt = engine->systemClip();
        if (!gemalt.isEmpty())
            ziel &= gemalt.translated(-static_cast<int>(geraet.dx()), -static_cast<int>(geraet.dy()));
        if (ziel.rectCount() > hoechstens)
            return {};
    } else if (geraet.type() <= QTransform::TxScale && geraet.m11() > 0 && geraet.m22() > 0) {
        // A screen of more device pixels per pixel: bands across the whole width.
        hoehe = std::max(1, static_cast<int>(Programmstil::kBandhoehe / geraet.m22()));
    } else {
        return {};
    }
    // Each rectangle cut at the frame's bands; the first and the last band reach as far as it does.
    const int baender = (rahmen.height() + hoehe - 1) / hoehe;
    const auto band = [&](int zeile) { return std::clamp((zeile - rahmen.top()) / hoehe, 0, baender - 1); };
    std::vector<QRect> teile;
    for (const QRect& r : ziel)
        for (int b = band(r.top()); b <= band(r.bottom()); ++b) {
            const int oben = b == 0 ? r.top() : std::max(r.top(), rahmen.top() + b * hoehe);
            const int unten = b == baender - 1 ? r.bottom() : std::min(r.bottom(), rahmen.top() + (b + 1) * hoehe - 1);
            teile.push_back(QRect(QPoint(r.left(), oben), QPoint(r.right(), unten)));
        }
    if (teile.size() < 2)
        teile.clear();
    return teile;
}

} // namespace

void Programmstil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const bool rahmen = element == PE_FrameGroupBox || element == PE_FrameTabWidget;
    const std::vector<QRect> teile =
        m_fusion && rahmen && option && painter ? stuecke(option->rect, painter) : std::vector<QRect>();
    if (teile.empty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    for (const QRect& teil : teile) {
        painter->save();
        painter->setClipRect(teil, Qt::IntersectClip);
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
