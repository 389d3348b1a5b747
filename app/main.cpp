// The gartolan executable: wires the real services and shows the main window.
#include "Form1.h"
#include "Programmstart.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    Schriftvorlauf schriften; // the font configuration is read while the application object is made
    QApplication app(argc, argv);
    // The data folder is the program's own folder.
    Programmstart start(QDir(QCoreApplication::applicationDirPath()).absolutePath());
    // The year's member files and bank file are read on other threads while the window is built.
    const std::unique_ptr<Form1> fenster = start.fensterZeigen(schriften);
    return app.exec();
}
