// The program's start up to its window: see Programmstart.h.
#include "Programmstart.h"

#include "Form1.h"

#include <QApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QLocale>

QIcon programmbild()
{
    QIcon bild;
    for (const int groesse : kBildgroessen)
        bild.addFile(QStringLiteral(":/icons/gartolan-%1.png").arg(groesse), QSize(groesse, groesse));
    return bild;
}

Programmstart::Programmstart(const QString& datenordner)
{
    QApplication::setApplicationName(QStringLiteral("Gartolan"));
    QApplication::setWindowIcon(programmbild());
    // Wayland compositors take the window's icon and name from the desktop file of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("gartolan"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own dialogs (print dialog) in German where the translations are installed.
    if (m_qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&m_qtDeutsch);

    m_umgebung.datenordner = datenordner;
    m_umgebung.heute = [] { return QDate::currentDate(); };
    m_umgebung.meldungen = &m_meldungen;
    m_umgebung.druckdienst = &m_druckdienst;
    m_umgebung.wechselmedien = &m_medien;
    m_umgebung.dateiauswahl = &m_dateiauswahl;
}

std::unique_ptr<Form1> Programmstart::fensterZeigen()
{
    auto fenster = std::make_unique<Form1>(m_umgebung);
    fenster->show();
    fenster->starten();
    return fenster;
}
