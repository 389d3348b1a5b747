// What the program does between its start and its window: shared by main() and the start-up benchmark,
// so the benchmark starts the program as the treasurer's desktop does.
#pragma once

#include "Dienste.h"
#include "SystemWechselmedien.h"
#include "Umgebung.h"

#include <QIcon>
#include <QTranslator>

#include <array>
#include <memory>

class Form1;

// The sizes of the window icon: those desktops ask for.
inline constexpr std::array kBildgroessen{16, 24, 32, 48, 64, 128};

// The window icon from the program's resources (":/icons/gartolan-<size>.png", the pictures of
// gartolan.svg at those sizes), so the start loads no SVG renderer for it. The desktop file keeps the SVG.
QIcon programmbild();

class Programmstart {
public:
    // After the QApplication: the program's name and icon, German as the language of numbers and of
    // Qt's own dialogs, and the real services over the data folder datenordner.
    explicit Programmstart(const QString& datenordner);
    Programmstart(const Programmstart&) = delete; // the environment points into this object
    Programmstart& operator=(const Programmstart&) = delete;

    Umgebung& umgebung() { return m_umgebung; }
    // The program's window over umgebung(), as the program shows it: built, shown and started.
    std::unique_ptr<Form1> fensterZeigen();

private:
    QTranslator m_qtDeutsch;
    QtMeldungen m_meldungen;
    QtDruckdienst m_druckdienst;
    SystemWechselmedien m_medien;
    QtDateiauswahl m_dateiauswahl;
    Umgebung m_umgebung;
};
