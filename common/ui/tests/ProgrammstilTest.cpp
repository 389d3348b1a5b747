// The program's style: the calendars' month arrows are read when first drawn, and drawn as the wrapped
// style draws them; the frames drawn in pieces come out as the wrapped style draws them in one.
#include "Programmstil.h"

#include <QApplication>
#include <QBackingStore>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

QImage bild(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(Programmstil, MonatspfeileErstBeimZeichnenGelesenUndWieImStil)
{
    auto* stil = new Programmstil;
    QApplication::setStyle(stil); // a fresh one: nothing read yet
    const std::unique_ptr<QStyle> eigenerStil(QStyleFactory::create(stil->baseStyle()->name()));
    ASSERT_TRUE(eigenerStil);

    QCalendarWidget kalender;
    kalender.resize(300, 220);
    EXPECT_EQ(stil->gelesen(), 0); // made, not drawn
    auto* zurueck = kalender.findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    auto* vor = kalender.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    ASSERT_TRUE(zurueck && vor);
    EXPECT_FALSE(zurueck->icon().isNull());
    EXPECT_EQ(stil->gelesen(), 0);

    kalender.grab();
    EXPECT_EQ(stil->gelesen(), 2);
    EXPECT_EQ(bild(zurueck->icon()), bild(eigenerStil->standardIcon(QStyle::SP_ArrowLeft)));
    EXPECT_EQ(bild(vor->icon()), bild(eigenerStil->standardIcon(QStyle::SP_ArrowRight)));

    // A second calendar shares what the first one read.
    QCalendarWidget zweiter;
    zweiter.resize(300, 220);
    zweiter.grab();
    EXPECT_EQ(stil->gelesen(), 2);
    EXPECT_EQ(bild(zweiter.findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"))->icon()),
              bild(eigenerStil->standardIcon(QStyle::SP_ArrowLeft)));

    // Pictures asked for with an option, or others, come straight from the wrapped style.
    QStyleOption option;
    EXPECT_EQ(bild(stil->standardIcon(QStyle::SP_ArrowLeft, &option)), bild(eigenerStil->standardIcon(QStyle::SP_ArrowLeft, &option)));
    EXPECT_EQ(bild(stil->standardIcon(QStyle::SP_DialogOkButton)), bild(eigenerStil->standardIcon(QStyle::SP_DialogOkButton)));
}

// How a test paints a widget: on which image, moved and clipped how.
struct Malweise {
    const char* name;
    QImage::Format format;
    qreal faktor; // device pixels per pixel
    QPointF versatz;
    QRect clip; // none if empty
    QRegion teile; // the parts repainted, all if empty
};

QImage gemalt(QWidget& w, QStyle* stil, const Malweise& m)
{
    w.setStyle(stil);
    QImage bild((w.size() + QSize(20, 30)) * m.faktor, m.format);
    bild.setDevicePixelRatio(m.faktor);
    bild.fill(QColor(0x30, 0x60, 0x90));
    QPainter maler(&bild);
    maler.translate(m.versatz);
    if (!m.clip.isEmpty())
        maler.setClipRect(m.clip);
    w.render(&maler, QPoint(), m.teile, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    maler.end();
    return bild;
}

TEST(Programmstil, RahmenInStueckenWieInEinemZugGezeichnet)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    Programmstil stil;

    const std::vector<Malweise> weisen{
        {"plain", QImage::Format_ARGB32_Premultiplied, 1.0, {}, {}, {}},
        {"opaque, moved and clipped", QImage::Format_RGB32, 1.0, {7, 13}, QRect(3, 40, 150, 333), {}},
        {"half a pixel", QImage::Format_ARGB32_Premultiplied, 1.0, {0.5, 0.5}, {}, {}},
        {"two device pixels", QImage::Format_ARGB32_Premultiplied, 2.0, {}, {}, {}},
        {"one and a half", QImage::Format_ARGB32_Premultiplied, 1.5, {}, {}, {}},
        {"one and a quarter, moved", QImage::Format_RGB32, 1.25, {3, 0.5}, QRect(0, 9, 400, 500), {}},
        {"parts side by side", QImage::Format_ARGB32_Premultiplied, 1.0, {4, 2}, {},
         QRegion(0, 10, 40, 300) + QRegion(60, 0, 90, 400) + QRegion(5, 350, 200, 90)},
        {"parts, scaled", QImage::Format_ARGB32_Premultiplied, 1.5, {}, {},
         QRegion(0, 10, 40, 300) + QRegion(60, 0, 90, 400)},
    };
    std::vector<std::function<std::unique_ptr<QWidget>(int)>> rahmen{
        [](int h) {
            auto g = std::make_unique<QGroupBox>(QStringLiteral("Stammdaten"));
            g->resize(210, h);
            return g;
        },
        [](int h) {
            auto g = std::make_unique<QGroupBox>();
            g->resize(97, h);
            return g;
        },
        [](int h) {
            auto g = std::make_unique<QGroupBox>(QStringLiteral("Beitrag"));
            g->setCheckable(true);
            g->resize(160, h);
            return g;
        },
        [](int h) {
            auto g = std::make_unique<QGroupBox>(QStringLiteral("Flach"));
            g->setFlat(true);
            g->resize(160, h);
            return g;
        },
    };
    // Scroll bars too: in pieces, Fusion's own clip in their groove would let it draw its edge once per piece.
    for (const auto richtung : {Qt::Vertical, Qt::Horizontal})
        rahmen.push_back([richtung](int h) {
            auto b = std::make_unique<QScrollBar>(richtung);
            b->setRange(0, 1000);
            b->setPageStep(60);
            b->setValue(310);
            if (richtung == Qt::Vertical)
                b->resize(b->sizeHint().width(), h);
            else
                b->resize(h, b->sizeHint().height());
            return b;
        });
    for (const auto lage : {QTabWidget::North, QTabWidget::South, QTabWidget::West, QTabWidget::East})
        rahmen.push_back([lage](int h) {
            auto t = std::make_unique<QTabWidget>();
            t->addTab(new QWidget, QStringLiteral("Mitglieder"));
            t->addTab(new QWidget, QStringLiteral("Konto"));
            t->setTabPosition(lage);
            t->resize(260, h);
            return t;
        });

    for (std::size_t i = 0; i < rahmen.size(); ++i)
        for (const int hoehe : {20, 31, 32, 62, 63, 95, 96, 97, 251, 601})
            for (const Malweise& m : weisen) {
                const std::unique_ptr<QWidget> w = rahmen[i](hoehe);
                const QImage erwartet = gemalt(*w, fusion.get(), m);
                EXPECT_EQ(gemalt(*w, &stil, m), erwartet) << "frame " << i << ", height " << hoehe << ", " << m.name;
            }
}

// The wrapped style as it draws each band: which rows a pass may write.
class Baender : public QProxyStyle {
public:
    Baender() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        baender.push_back(p->hasClipping() ? p->clipBoundingRect().toAlignedRect() : QRect());
        QProxyStyle::drawPrimitive(e, o, p, w);
    }
    mutable std::vector<QRect> baender;
};

TEST(Programmstil, BaenderDeckenDenRahmenLueckenlosUndEinmal)
{
    Programmstil stil;
    auto* baender = new Baender;
    stil.setBaseStyle(baender);
    QImage bild(300, 700, QImage::Format_ARGB32_Premultiplied);
    QPainter maler(&bild);
    QStyleOptionFrame rahmen;
    rahmen.rect = QRect(10, 20, 250, 600);
    stil.drawPrimitive(QStyle::PE_FrameGroupBox, &rahmen, &maler);

    ASSERT_GT(baender->baender.size(), 1u);
    int naechste = rahmen.rect.top();
    for (std::size_t i = 0; i < baender->baender.size(); ++i) {
        const QRect innen = baender->baender[i] & rahmen.rect;
        EXPECT_EQ(innen.top(), naechste) << "band " << i;
        EXPECT_LE(innen.height(), Programmstil::kBandhoehe) << "band " << i;
        EXPECT_LT(baender->baender[i].left(), rahmen.rect.left());
        EXPECT_GT(baender->baender[i].right(), rahmen.rect.right());
        naechste = innen.bottom() + 1;
    }
    EXPECT_EQ(naechste, rahmen.rect.bottom() + 1);
    EXPECT_LT(baender->baender.front().top(), rahmen.rect.top()); // and what is drawn beside the frame, once
    EXPECT_GT(baender->baender.back().bottom(), rahmen.rect.bottom());

    // Low frames and other elements are drawn in one pass, as the wrapped style draws them.
    baender->baender.clear();
    rahmen.rect = QRect(10, 20, 250, Programmstil::kBandhoehe);
    stil.drawPrimitive(QStyle::PE_FrameGroupBox, &rahmen, &maler);
    rahmen.rect = QRect(10, 20, 250, 600);
    stil.drawPrimitive(QStyle::PE_Frame, &rahmen, &maler);
    EXPECT_EQ(baender->baender, std::vector<QRect>(2, QRect()));
    maler.end();

    // A repaint of parts (two side by side, as after a posting): each piece lies in one part, and the
    // pieces cover the frame's share of the parts once.
    const QRegion teile = QRegion(0, 100, 50, 200) + QRegion(70, 50, 100, 400);
    bild.paintEngine()->setSystemClip(teile);
    maler.begin(&bild);
    baender->baender.clear();
    stil.drawPrimitive(QStyle::PE_FrameGroupBox, &rahmen, &maler);
    QRegion gedeckt;
    for (const QRect& stueck : baender->baender) {
        EXPECT_EQ(std::count_if(teile.begin(), teile.end(), [&](const QRect& t) { return t.contains(stueck); }), 1)
            << stueck.x() << "," << stueck.y();
        EXPECT_LE(stueck.height(), Programmstil::kBandhoehe);
        EXPECT_FALSE(gedeckt.intersects(stueck));
        gedeckt += stueck;
    }
    EXPECT_TRUE(gedeckt.xored(teile & rahmen.rect.adjusted(-64, -64, 64, 64)).isEmpty());

    // A frame of no height beside both parts: one pass, nothing cut off.
    baender->baender.clear();
    rahmen.rect = QRect(10, 120, 250, 0);
    stil.drawPrimitive(QStyle::PE_FrameGroupBox, &rahmen, &maler);
    EXPECT_EQ(baender->baender, std::vector<QRect>{QRect()});
}

// A shown window repainted in parts, as after a posting: what the backing store holds then is the
// window painted whole.
TEST(Programmstil, InTeilenNeuGemaltWieGanzGemalt)
{
    ASSERT_TRUE(qobject_cast<Programmstil*>(QApplication::style()));
    QWidget fenster;
    auto* rahmen = new QGroupBox(QStringLiteral("Konto"), &fenster);
    rahmen->setGeometry(10, 10, 380, 420);
    std::vector<QLabel*> felder;
    for (const QRect& stelle : {QRect(20, 40, 120, 150), QRect(200, 60, 150, 300), QRect(30, 250, 60, 100)}) {
        auto* feld = new QLabel(QStringLiteral("0,00"), rahmen);
        feld->setGeometry(stelle);
        felder.push_back(feld);
    }
    fenster.resize(400, 440);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QApplication::processEvents();

    for (QLabel* feld : felder)
        feld->setText(QStringLiteral("12,50"));
    QApplication::processEvents(); // the three fields and the frame behind them, in parts
    const auto* gemalt = dynamic_cast<const QImage*>(fenster.backingStore()->paintDevice());
    ASSERT_TRUE(gemalt);
    const QImage ganz = fenster.grab().toImage();
    EXPECT_EQ(gemalt->copy(QRect(QPoint(), ganz.size())).convertToFormat(ganz.format()), ganz);
}

} // namespace
