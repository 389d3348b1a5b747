// The program's style: the calendars' month arrows are read when first drawn, and drawn as the wrapped
// style draws them.
#include "Programmstil.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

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

} // namespace
