// Test entry point: one application object on the offscreen platform for all tests of a program, a
// QApplication for the window tests (GARTOLAN_FENSTERTEST) and a QGuiApplication for the widget-free ones.
#include <QLocale>

#include <gtest/gtest.h>

#ifdef GARTOLAN_FENSTERTEST
#include <QApplication>
using Anwendung = QApplication;
#else
#include <QGuiApplication>
using Anwendung = QGuiApplication;
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    Anwendung app(argc, argv);
    return RUN_ALL_TESTS();
}
