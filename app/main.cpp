// The gartolan executable: wires the real services and shows the main window.
#include "Form1.h"
#include "Programmstart.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The data folder is the program's own folder.
    Programmstart start(QDir(QCoreApplication::applicationDirPath()).absolutePath());
    const std::unique_ptr<Form1> fenster = start.fensterZeigen();
    return app.exec();
}
