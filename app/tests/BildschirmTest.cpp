// The main window on a real X11 display of 1366 x 768 pixels (an Xvfb server of its own): the whole
// window, title bar and desktop panel included, fits the screen, and every tab shows its controls at
// their minimum size.
#include "Form1.h"
#include "Fensterhilfen.h"
#include "Testumgebung.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The smallest screen the program is made for, with a desktop panel along one edge and the title bar
// a window manager draws. Xvfb runs without a window manager, so the frame it reports has no title
// bar; where the platform reports one, that one counts.
constexpr int kBreite = 1366;
constexpr int kHoehe = 768;
constexpr int kPanel = 44;
constexpr int kTitelleiste = 37; // the tallest of the common desktops' title bars

QString xFehler; // why there is no X11 display, empty when there is one

class Bildschirm : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!xFehler.isEmpty())
            GTEST_SKIP() << xFehler.toStdString();
        fenster = demoStarten<Form1>(t);
        ASSERT_NE(fenster, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    Testumgebung t{QDate(2013, 11, 20)};
    std::unique_ptr<Form1> fenster;
};

// The height the window needs on the screen: its frame as the platform reports it, with at least
// kTitelleiste for the title bar.
int hoeheMitTitelleiste(const QWidget& f)
{
    const int titel = std::max(kTitelleiste, f.geometry().top() - f.frameGeometry().top());
    return f.frameGeometry().bottom() - f.geometry().top() + 1 + titel;
}

TEST_F(Bildschirm, FensterPasstAufKleinenBildschirm)
{
    EXPECT_LE(hoeheMitTitelleiste(*fenster), kHoehe - kPanel) << "window " << fenster->width() << " x " << fenster->height();
}

TEST_F(Bildschirm, FensterUndTabsPassenInIhreKleinsteGroesse)
{
    Form1& f = *fenster;
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(kBreite, kHoehe));
    EXPECT_LE(f.frameGeometry().width(), kBreite);
    // The user can make it no smaller than its minimum, so that must fit as well.
    const int titel = hoeheMitTitelleiste(f) - f.height();
    EXPECT_LE(f.minimumSizeHint().height() + titel, kHoehe - kPanel) << "minimum height " << f.minimumSizeHint().height();
    EXPECT_LE(f.minimumSizeHint().width(), kBreite);

    auto* tabs = finde<QTabWidget>(f, "SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* seite = tabs->widget(i);
        EXPECT_LE(seite->minimumSizeHint().width(), seite->width()) << "tab " << i;
        EXPECT_LE(seite->minimumSizeHint().height(), seite->height()) << "tab " << i;
    }
}

// Starts an Xvfb server with one screen of kBreite x kHoehe and points Qt at it; false with xFehler
// set when there is none.
bool xServerStarten(QProcess& xvfb)
{
    xvfb.setProgram(QStringLiteral("Xvfb"));
    xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                       QStringLiteral("%1x%2x24").arg(kBreite).arg(kHoehe), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb.start();
    if (!xvfb.waitForStarted(10000)) {
        xFehler = QStringLiteral("Xvfb cannot be started (package xvfb)");
        return false;
    }
    QByteArray nummer;
    while (!nummer.contains('\n') && xvfb.waitForReadyRead(10000))
        nummer += xvfb.readAllStandardOutput();
    if (!nummer.contains('\n')) {
        xFehler = QStringLiteral("Xvfb named no display");
        return false;
    }
    qputenv("DISPLAY", ":" + nummer.trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    QProcess xvfb;
    // Listing the tests needs no display.
    if (::testing::GTEST_FLAG(list_tests) || !xServerStarten(xvfb))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int ergebnis = 0;
    {
        QApplication app(argc, argv);
        ergebnis = RUN_ALL_TESTS();
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    return ergebnis;
}
