// The start-up benchmark's probe, a program of its own: started fresh, as the desktop starts the
// program, it shows the program's window over a data folder (the start of main(), then the start-up
// steps) or the plain window of the same controls, and writes "gezeigt <messages>" to standard output
// once the first paint is done; then it ends at once, as the start-up ends there.
// Usage: gartolan_startprobe programm <data folder> | gartolan_startprobe fenster <Kind>=<count> ...
#include "Form1.h"
#include "Programmstart.h"
#include "SchlichtesFenster.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

namespace {

// Message boxes that nobody reads, counted: a start that shows one would wait for the treasurer.
class GezaehlteMeldungen : public Meldungen {
public:
    Antwort zeige(const QString&, const QString&, Knoepfe knoepfe, Symbol) override
    {
        ++anzahl;
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Ok;
    }
    int anzahl = 0;
};

[[noreturn]] void gezeigt(int meldungen)
{
    QApplication::processEvents(); // the first paint
    std::printf("gezeigt %d\n", meldungen);
    std::fflush(stdout);
    _exit(0); // the measured start ends with the shown window, not with tearing it down
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argumente = QApplication::arguments().mid(1);
    if (argumente.size() == 2 && argumente[0] == QLatin1String("programm")) {
        Programmstart start(argumente[1]);
        GezaehlteMeldungen meldungen;
        start.umgebung().meldungen = &meldungen;
        const std::unique_ptr<Form1> fenster = start.fensterZeigen(); // as main() shows it
        gezeigt(meldungen.anzahl);
    }
    if (!argumente.isEmpty() && argumente[0] == QLatin1String("fenster")) {
        const auto fenster = schlicht::fenster(schlicht::ausArgumenten(argumente.mid(1)));
        fenster->resize(1320, 680); // the program window's size
        fenster->show();
        gezeigt(0);
    }
    std::fprintf(stderr, "usage: gartolan_startprobe programm <folder> | fenster <Kind>=<count> ...\n");
    return 2;
}
