// The gartolan executable: wires the real services and shows the main window.
#include "Dienste.h"
#include "Form1.h"
#include "SystemWechselmedien.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gartolan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/gartolan.svg")));
    // Wayland compositors take the window's icon and name from the desktop file of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("gartolan"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own dialogs (print dialog) in German where the translations are installed.
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    QtMeldungen meldungen;
    QtDruckdienst druckdienst;
    SystemWechselmedien medien;
    QtDateiauswahl dateiauswahl;
    Umgebung umgebung;
    // The data folder is the program's own folder.
    umgebung.datenordner = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    umgebung.heute = [] { return QDate::currentDate(); };
    umgebung.meldungen = &meldungen;
    umgebung.druckdienst = &druckdienst;
    umgebung.wechselmedien = &medien;
    umgebung.dateiauswahl = &dateiauswahl;

    Form1 fenster(umgebung);
    fenster.show();
    fenster.starten();
    return app.exec();
}
