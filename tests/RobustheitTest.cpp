// probe
#include "Form1.h"
#include "Synthetik.h"
#include "Testumgebung.h"
#include <QElapsedTimer>
#include <QLineEdit>
#include <QDir>
#include <cstdio>

TEST(Probe, Zeiten)
{
    Testumgebung t(QDate(2013, 11, 20));
    synthetischenVereinSchreiben(t.ordner(), {3, 5, 2013});
    QElapsedTimer u; u.start();
    Form1 f(t.umgebung);
    std::printf("bau %lld\n", (long long)u.restart());
    f.starten();
    std::printf("start %lld msgs %d\n", (long long)u.restart(), (int)t.meldungen.gezeigt.size());
    for (auto& m : t.meldungen.gezeigt) std::printf("  %s\n", m.text.toUtf8().constData());
    for (int i = 0; i < 20; ++i) f.JahrLaden();
    std::printf("20x laden %lld\n", (long long)u.restart());
    for (int i = 0; i < 20; ++i) f.starten();
    std::printf("20x starten %lld\n", (long long)u.restart());
    std::printf("threads %d\n", (int)QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    QByteArray gross = "Riesig;Hans;" + QByteArray(5 * 1024 * 1024, 'x') + ";12345 Ort;;1;300;0;12,50;0,00;0,00;0,00;1;2;3;4\r\n";
    t.schreibe("Mitgliedsdaten2013.jb", gross + t.lies("Mitgliedsdaten2013.jb"));
    f.JahrLaden();
    std::printf("5MB mitglied %lld len=%d\n", (long long)u.restart(), (int)f.findChild<QLineEdit*>("Text3_2")->text().size());
    synthetischenVereinSchreiben(t.ordner(), {3, 5, 2013});
    t.schreibe("Konto2013.jb", t.lies("Konto2013.jb") + "05.03.2013;" + QByteArray(5 * 1024 * 1024, 'x') + ";0,00;0,00\r\n");
    f.JahrLaden();
    std::printf("5MB konto %lld\n", (long long)u.restart());
    synthetischenVereinSchreiben(t.ordner(), {3, 5, 2013});
    t.schreibe("Config.ini", t.lies("Config.ini") + "Notiz=" + QByteArray(5 * 1024 * 1024, 'x') + "\r\n");
    f.JahrLaden();
    std::printf("5MB ini %lld\n", (long long)u.restart());
    synthetischenVereinSchreiben(t.ordner(), {3, 5, 2013});
    t.schreibe("V.dat", QByteArray(5 * 1024 * 1024, 'x') + "\r\n");
    f.starten();
    std::printf("5MB vdat %lld\n", (long long)u.restart());
}
