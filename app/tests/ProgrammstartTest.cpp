// The program's window icon: the pictures of its SVG in every size a desktop asks for, so the start
// needs no SVG renderer.
#include "Programmstart.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(Programmstart, FensterbildIstDasSvgInJederGroesse)
{
    const QIcon bild = programmbild();
    const QIcon svg(QStringLiteral(":/gartolan.svg"));
    for (const int groesse : kBildgroessen) {
        SCOPED_TRACE(groesse);
        const QSize s(groesse, groesse);
        EXPECT_TRUE(bild.availableSizes().contains(s));
        const QImage png = bild.pixmap(s).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(png.size(), s);
        // Where the SVG renderer is installed, as the project's scripts install it: the same picture.
        const QImage gerendert = svg.pixmap(s).toImage().convertToFormat(QImage::Format_ARGB32);
        if (!gerendert.isNull()) {
            EXPECT_EQ(png, gerendert);
        }
    }
}
