// Listing, copying, backup and restore of the data files, on the real file system.
#include "Testumgebung.h"
#include "KleinesDateisystem.h"
#include "OhneLeserechte.h"
#include "Sicherung.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Makes a file or replaces its whole content; the folder must already exist, because QFile creates
// none. The ASSERT macros leave only this helper when they fail: the failure is recorded, but the
// calling test runs on.
void datei(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// A file that cannot be opened reads as "<fehlt>", so a comparison tells a missing file from an
// empty one, which reads as "".
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Everything in a folder, hidden entries included, so a leftover temporary file shows.
std::string eintraege(const QString& ordner)
{
    // QDir::System also brings in pipes and dangling links. Sorting by name makes the joined text
    // independent of the order in which the files were created.
    return QDir(ordner)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(" | ")
        .toStdString();
}

// Keeps the order of the list, so a comparison with this text checks the sorting as well as the
// names.
std::string text(const QStringList& liste) { return liste.join(" | ").toStdString(); }

// Content for messages: short contents as they are, long ones by their size.
QString kurz(const QByteArray& bytes)
{
    // "alte Sicherung" (14 bytes) stays readable, while 64 KiB of x become "<65536 Bytes>". Two
    // long contents of equal size therefore look the same here and need a comparison of their
    // bytes as well.
    return bytes.size() <= 40 ? QString::fromLatin1(bytes) : QStringLiteral("<%1 Bytes>").arg(bytes.size());
}

// A data folder and a stick folder side by side.
struct Ordner {
    // m_dir must stay declared before the paths: members are initialised in the order of their
    // declaration, and daten and stick are built from its path. The temporary folder goes away
    // with the object, and all test files with it.
    Ordner() : daten(m_dir.path() + "/daten"), stick(m_dir.path() + "/media/u/E")
    {
        QDir().mkpath(daten);
        QDir().mkpath(stick);
        // Only the path is worked out; the folder is not created. Tests that need it beforehand
        // call mkpath themselves, the others leave its creation to sichern. The path ends in a
        // slash, so file names are appended directly, unlike with daten and stick.
        ziel = sicherung::ordnerAuf(stick);
    }
    QTemporaryDir m_dir;
    QString daten, stick, ziel;
};

struct Protokoll {
    std::vector<std::pair<int, int>> schritte;
    // The returned function holds a pointer to this object, so the Protokoll must stay alive and
    // in place until the run is over.
    sicherung::Fortschritt fortschritt()
    {
        return [this](int erledigt, int gesamt) { schritte.emplace_back(erledigt, gesamt); };
    }
};

} // namespace

TEST(Sicherung, ListetNurGewoehnlicheDateienDesMusters)
{
    Ordner o;
    // Beside the names that belong in the list stand near misses: a hidden file, endings after the
    // real one (.bak, .Ab12Cd, .tmp), a longer ending (.jbx), and Zahlungen files with no year or
    // with a letter inside it.
    for (const char* name : {"Mitgliedsdaten2012.jb", "Config.ini", "CONFIG1.INI", "SonderAbrechnungNowak2013.xls",
                             "V.dat", "notiz.txt", ".versteckt.jb", "Konto2012.jb.bak", "Config.ini.Ab12Cd",
                             "Konto2012.jbx", "Zahlungen2012.txt", "Zahlungen.txt", "Zahlungen2012.txt.tmp",
                             "Zahlungen20x2.txt"})
        datei(o.daten + u'/' + QString::fromLatin1(name), "x");
    // An empty file is still listed; leaving it out is decided later, by sichern.
    datei(o.daten + "/HandKasse2012.jb", "");
    // The next three entries have matching names, so it is only their kind that keeps them out: a
    // folder, a symbolic link to a regular file, and a named pipe, on which a plain open for
    // reading would wait for a writer.
    QDir(o.daten).mkdir("Ordner.jb");
    ASSERT_TRUE(QFile::link(o.daten + "/Config.ini", o.daten + "/Verweis.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(o.daten + "/Rohr.ini").constData(), 0600), 0);

    QStringList namen;
    ASSERT_OK(sicherung::dateienListen(o.daten, namen));
    // The expected order ignores case: "config.ini" comes before "config1.ini" because '.' sorts
    // before '1'. Sorted by bytes, CONFIG1.INI would come first.
    EXPECT_EQ(text(namen),
              "Config.ini | CONFIG1.INI | HandKasse2012.jb | Mitgliedsdaten2012.jb | SonderAbrechnungNowak2013.xls | "
              "Zahlungen2012.txt");
    // The list starts out filled, to show that a failed listing empties it and leaves no old names
    // to the caller.
    namen = {"alt"};
    const Ergebnis fehlt = sicherung::dateienListen(o.daten + "/gibtsnicht", namen);
    EXPECT_FALSE(fehlt.ok);
    EXPECT_EQ(fehlt.meldung, "er ist nicht vorhanden");
    EXPECT_TRUE(namen.isEmpty());
}

// A folder that cannot be listed is an error with its reason, for both directions, and nothing is
// copied; an empty folder that can be listed is no error.
TEST(Sicherung, UnlesbarerOrdnerIstEinFehlerKeinLeererOrdner)
{
    struct Fall {
        const char* name;
        bool sichern;
        QString meldung; // the start of the message
    };
    const std::vector<Fall> faelle = {
        {"Datenordner beim Sichern", true, "Der Datenordner "},
        {"Stickordner beim Wiederherstellen", false, "Der Ordner "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Ordner o;
        QDir().mkpath(o.ziel);
        datei(o.daten + "/Config.ini", "daten");
        datei(o.ziel + "Config.ini", "stick");
        // The locked folder is the one the run reads from: the data folder for a backup, the stick
        // folder for a restore.
        const QString gesperrt = f.sichern ? o.daten : o.ziel;
        // Without the read bit the folder cannot be listed, but with the execute bit its files can
        // still be opened by name. The error must therefore come from the listing itself.
        QFile::setPermissions(gesperrt, QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Protokoll p;
        sicherung::Lauf lauf;
        {
            // The guard object ends with this block, so it covers the run alone; lauf is declared
            // outside to be checked afterwards.
            const OhneLeserechte wieEinBenutzer;
            lauf = f.sichern ? sicherung::sichern(o.daten, o.ziel, p.fortschritt())
                             : sicherung::wiederherstellen(o.ziel, o.daten, p.fortschritt());
        }
        // The read right must come back before the end of the round, since the temporary folder
        // has to list its subfolders to delete them.
        QFile::setPermissions(gesperrt, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(lauf.ergebnis.ok);
        EXPECT_TRUE(lauf.ergebnis.meldung.startsWith(f.meldung + sicherung::anzeige(gesperrt)))
            << lauf.ergebnis.meldung.toStdString();
        EXPECT_TRUE(lauf.ergebnis.meldung.contains("es fehlt die Berechtigung")) << lauf.ergebnis.meldung.toStdString();
        EXPECT_TRUE(lauf.kopiert.isEmpty());
        // Not even the starting step with 0 files done is reported, because the listing fails
        // before the number of files is known.
        EXPECT_TRUE(p.schritte.empty());
        EXPECT_EQ(inhalt(o.daten + "/Config.ini"), "daten");
        EXPECT_EQ(inhalt(o.ziel + "Config.ini"), "stick");
    }
    Ordner leer;
    QDir().mkpath(leer.ziel);
    // An empty progress function is allowed, here and in the tests below.
    EXPECT_TRUE(sicherung::sichern(leer.daten, leer.ziel, {}).ergebnis.ok);
    EXPECT_TRUE(sicherung::wiederherstellen(leer.ziel, leer.daten, {}).ergebnis.ok);
}

TEST(Sicherung, FortschrittErreichtNachDerLetztenDateiDasMaximum)
{
    // The value is rounded to the nearest whole number: 100 * 1 / 3 = 33.3 gives 33, and 100 * 2 /
    // 3 = 66.7 gives 67.
    EXPECT_EQ(sicherung::fortschrittswert(100, 1, 3), 33);
    EXPECT_EQ(sicherung::fortschrittswert(100, 2, 3), 67);
    // Counts above 100 have more files than the bar has steps, so neighbouring files share a
    // value. The check therefore asks that the value never falls, not that it rises, and that the
    // last file reaches exactly 100.
    for (int n = 1; n <= 300; ++n) {
        int vorher = 0;
        for (int i = 1; i <= n; ++i) {
            const int wert = sicherung::fortschrittswert(100, i, n);
            ASSERT_GE(wert, vorher) << n << " " << i;
            vorher = wert;
        }
        ASSERT_EQ(vorher, 100) << n;
    }
}

TEST(Sicherung, SichertNurNichtleereDateienUndMeldetDenFortschritt)
{
    Ordner o;
    datei(o.daten + "/Mitgliedsdaten2012.jb", "Nowak;Jan\r\n");
    // Empty on purpose: a backup lists this file but does not copy it, so it appears in gelistet
    // and not in kopiert.
    datei(o.daten + "/Konto2012.jb", "");
    datei(o.daten + "/Config.ini", "[2012]\r\nStrom=0,25\r\n");
    datei(o.daten + "/V.dat", "KGV\r\n");
    Protokoll p;

    const sicherung::Lauf lauf = sicherung::sichern(o.daten, o.ziel, p.fortschritt());

    ASSERT_OK(lauf.ergebnis);
    EXPECT_EQ(o.ziel, o.stick + "/Gartolan/");
    EXPECT_EQ(text(lauf.gelistet), "Config.ini | Konto2012.jb | Mitgliedsdaten2012.jb");
    EXPECT_EQ(text(lauf.kopiert), "Config.ini | Mitgliedsdaten2012.jb");
    EXPECT_EQ(eintraege(o.ziel), "Config.ini | Mitgliedsdaten2012.jb");
    EXPECT_EQ(inhalt(o.ziel + "Mitgliedsdaten2012.jb"), "Nowak;Jan\r\n");
    EXPECT_EQ(inhalt(o.ziel + "Config.ini"), "[2012]\r\nStrom=0,25\r\n");
    // The run reports once before the first file and then after each one. The skipped Konto2012.jb
    // counts too, as step {2, 3}; otherwise the bar would stop short of its maximum.
    const std::vector<std::pair<int, int>> erwartet{{0, 3}, {1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(p.schritte, erwartet);
}

TEST(Sicherung, ZweiteSicherungErsetztKopienUndLoeschtNichts)
{
    Ordner o;
    datei(o.daten + "/Mitgliedsdaten2012.jb", "alt\r\n");
    datei(o.daten + "/Konto2012.jb", "02.01.2012;Übertrag\r\n");
    ASSERT_OK(sicherung::sichern(o.daten, o.ziel, {}).ergebnis);

    datei(o.daten + "/Mitgliedsdaten2012.jb", "neu\r\n");
    // Gone from the data folder, yet its copy from the first backup must survive the second, which
    // replaces and adds files but removes none.
    ASSERT_TRUE(QFile::remove(o.daten + "/Konto2012.jb"));
    datei(o.daten + "/Config.ini", "[2012]\r\n");
    ASSERT_OK(sicherung::sichern(o.daten, o.ziel, {}).ergebnis);

    EXPECT_EQ(eintraege(o.ziel), "Config.ini | Konto2012.jb | Mitgliedsdaten2012.jb");
    EXPECT_EQ(inhalt(o.ziel + "Mitgliedsdaten2012.jb"), "neu\r\n");
    EXPECT_EQ(inhalt(o.ziel + "Konto2012.jb"), "02.01.2012;Übertrag\r\n");
}

TEST(Sicherung, SicherungHaeltBeiDerErstenFehlerhaftenDateiAn)
{
    Ordner o;
    datei(o.daten + "/Config.ini", "neu");
    datei(o.daten + "/Konto2012.jb", "neu");
    datei(o.daten + "/Mitgliedsdaten2012.jb", "neu");
    QDir().mkpath(o.ziel + "Konto2012.jb"); // a folder stands where the copy belongs
    Protokoll p;

    const sicherung::Lauf lauf = sicherung::sichern(o.daten, o.ziel, p.fortschritt());

    ASSERT_FALSE(lauf.ergebnis.ok);
    EXPECT_EQ(lauf.ergebnis.meldung.toStdString(),
              ("Die Datei \"Konto2012.jb\" konnte nicht nach " + o.ziel
               + " kopiert werden: an ihrer Stelle liegt dort ein Ordner.\n\nDie Datensicherung wurde bei dieser "
                 "Datei abgebrochen; sie und die folgenden Dateien sind nicht gesichert.")
                  .toStdString());
    // The files are handled in list order: Config.ini is copied, Konto2012.jb fails, and
    // Mitgliedsdaten2012.jb is never tried. What was copied before the failure stays on the stick.
    EXPECT_EQ(text(lauf.kopiert), "Config.ini");
    EXPECT_EQ(eintraege(o.ziel), "Config.ini | Konto2012.jb");
    // The failed file is not counted as done, so the progress stops at {1, 3}.
    const std::vector<std::pair<int, int>> erwartet{{0, 3}, {1, 3}};
    EXPECT_EQ(p.schritte, erwartet);
}

TEST(Sicherung, OhneSicherungsordnerWirdNichtsKopiert)
{
    Ordner o;
    datei(o.daten + "/Config.ini", "neu");
    // A regular file occupies the name of the backup folder, so the folder cannot be created. It
    // must be neither deleted nor overwritten.
    datei(o.stick + "/Gartolan", "eine Datei, kein Ordner");
    int kopien = 0;
    // Counts the calls and otherwise copies as usual. The count covers both runs below and must
    // still be 0 at the end.
    const auto zaehler = [&](const QString& q, const QString& z) {
        ++kopien;
        return sicherung::kopieren(q, z);
    };

    const sicherung::Lauf gesperrt = sicherung::sichern(o.daten, o.ziel, {}, zaehler);
    ASSERT_FALSE(gesperrt.ergebnis.ok);
    EXPECT_TRUE(gesperrt.ergebnis.meldung.startsWith("Der Ordner " + o.ziel + " konnte nicht angelegt werden: dort "
                                                     "liegt bereits eine Datei mit dem Namen \"Gartolan\"."))
        << gesperrt.ergebnis.meldung.toStdString();
    EXPECT_EQ(inhalt(o.stick + "/Gartolan"), "eine Datei, kein Ordner");

    // The parent folder "weg" does not exist, as when a stick was pulled out and its mount point
    // vanished. The run has to report this instead of creating the whole path, which would put the
    // backup on the computer's own disk.
    const QString abgezogen = sicherung::ordnerAuf(o.stick + "/weg");
    const sicherung::Lauf weg = sicherung::sichern(o.daten, abgezogen, {}, zaehler);
    ASSERT_FALSE(weg.ergebnis.ok);
    EXPECT_TRUE(weg.ergebnis.meldung.contains("der Datenträger ist nicht mehr erreichbar"))
        << weg.ergebnis.meldung.toStdString();
    EXPECT_EQ(kopien, 0);
}

TEST(Sicherung, KopieErsetztDasZielGanzOderGarNicht)
{
    Ordner o;
    const QString quelle = o.daten + "/Mitgliedsdaten2012.jb";
    const QString ziel = o.stick + "/Mitgliedsdaten2012.jb";
    // Larger than the 8 KiB limit set further down, so that the same source file can later fail
    // partway through the write.
    QByteArray gross(64 * 1024, 'x');
    datei(quelle, gross);
    const QDateTime damals(QDate(2012, 11, 20), QTime(18, 30, 0));
    {
        // Set after the content is written, since writing renews the modification time. ReadWrite
        // opens the file without emptying it.
        QFile f(quelle);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(damals, QFileDevice::FileModificationTime));
    }
    datei(ziel, "alte Sicherung");
    ASSERT_OK(sicherung::kopieren(quelle, ziel));
    EXPECT_EQ(kurz(inhalt(ziel)).toStdString(), kurz(gross).toStdString());
    // The line above gives a readable message but sees only the size of such a long content; this
    // one compares the bytes.
    EXPECT_TRUE(inhalt(ziel) == gross);
    EXPECT_EQ(QFileInfo(ziel).lastModified(), damals);
    EXPECT_EQ(eintraege(o.stick), "Mitgliedsdaten2012.jb");

    // Failures: the reason is given and the old copy stays as it was, with nothing beside it.
    datei(ziel, "alte Sicherung");
    QDir(o.stick).mkdir("Config.ini");
    const Ergebnis fehlt = sicherung::kopieren(o.daten + "/fehlt.jb", ziel);
    EXPECT_TRUE(fehlt.meldung.startsWith("sie kann nicht gelesen werden")) << fehlt.meldung.toStdString();
    const Ergebnis ordner = sicherung::kopieren(quelle, o.stick + "/Config.ini");
    EXPECT_EQ(ordner.meldung.toStdString(), "an ihrer Stelle liegt dort ein Ordner");

    // A file that does not fit: the file-size limit makes the write fail partway, as on a full stick.
    rlimit alt{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit eng = alt;
    // Only the soft limit is lowered. An ordinary process may raise it again up to the hard limit,
    // but could not raise a lowered hard limit.
    eng.rlim_cur = 8 * 1024;
    // Writing past the limit sends SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the copy can report.
    const auto alterSignalfaenger = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    // Limit and signal handler are put back directly after the copy and before any check, because
    // they hold for the whole process and would also hit later writes of the test program.
    const Ergebnis voll = sicherung::kopieren(quelle, ziel);
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alterSignalfaenger);
    EXPECT_TRUE(voll.meldung.startsWith("sie konnte nicht vollständig geschrieben werden")) << voll.meldung.toStdString();

    for (const Ergebnis* e : {&fehlt, &ordner, &voll})
        EXPECT_FALSE(e->ok);
    // Two of the three failed copies had this file as their target, and it still holds the content
    // from before them.
    EXPECT_EQ(kurz(inhalt(ziel)).toStdString(), "alte Sicherung");
    EXPECT_EQ(eintraege(o.stick), "Config.ini | Mitgliedsdaten2012.jb");
}

TEST(Sicherung, WiederherstellenKopiertJedeGelisteteDatei)
{
    Ordner o;
    QDir().mkpath(o.ziel);
    datei(o.ziel + "Config.ini", "[2012]\r\nneu\r\n");
    datei(o.ziel + "Mitgliedsdaten2012.jb", "neu\r\n");
    // Unlike a backup, a restore copies empty files too: this one replaces the "alt" in the data
    // folder with nothing.
    datei(o.ziel + "HandKasse2012.jb", "");
    // V.dat is not among the listed names, so the data folder keeps its own even though the stick
    // holds another.
    datei(o.ziel + "V.dat", "vom Stick");
    datei(o.daten + "/Config.ini", "alt");
    datei(o.daten + "/HandKasse2012.jb", "alt");
    datei(o.daten + "/Mitgliedsdaten2012.jb", "alt");
    datei(o.daten + "/Konto2012.jb", "nur hier");
    datei(o.daten + "/V.dat", "KGV");
    Protokoll p;

    const sicherung::Lauf lauf = sicherung::wiederherstellen(o.ziel, o.daten, p.fortschritt());

    ASSERT_OK(lauf.ergebnis);
    EXPECT_EQ(text(lauf.kopiert), "Config.ini | HandKasse2012.jb | Mitgliedsdaten2012.jb");
    EXPECT_EQ(inhalt(o.daten + "/Config.ini"), "[2012]\r\nneu\r\n");
    EXPECT_EQ(inhalt(o.daten + "/HandKasse2012.jb"), "");
    EXPECT_EQ(inhalt(o.daten + "/Mitgliedsdaten2012.jb"), "neu\r\n");
    EXPECT_EQ(inhalt(o.daten + "/Konto2012.jb"), "nur hier");
    EXPECT_EQ(inhalt(o.daten + "/V.dat"), "KGV");
    EXPECT_EQ(eintraege(o.daten), "Config.ini | HandKasse2012.jb | Konto2012.jb | Mitgliedsdaten2012.jb | V.dat");
    const std::vector<std::pair<int, int>> erwartet{{0, 3}, {1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(p.schritte, erwartet);
}

TEST(Sicherung, WiederherstellenOhneOrdnerOderMitFehlerLaesstDenRestUnveraendert)
{
    Ordner o;
    datei(o.daten + "/Config.ini", "alt");
    datei(o.daten + "/Mitgliedsdaten2012.jb", "alt");

    // The backup folder has not been created yet at this point, which gives a message of its own
    // rather than the one for an unreadable folder.
    const sicherung::Lauf ohne = sicherung::wiederherstellen(o.ziel, o.daten, {});
    ASSERT_FALSE(ohne.ergebnis.ok);
    EXPECT_EQ(ohne.ergebnis.meldung.toStdString(),
              ("Auf dem USB Stick gibt es keinen Ordner " + o.ziel
               + " mit gesicherten Daten.\n\nEs wurde nichts wiederhergestellt.")
                  .toStdString());
    EXPECT_TRUE(ohne.kopiert.isEmpty());

    QDir().mkpath(o.ziel);
    datei(o.ziel + "Config.ini", "neu");
    datei(o.ziel + "Konto2012.jb", "neu");
    datei(o.ziel + "Mitgliedsdaten2012.jb", "neu");
    // Fails for one target name and really copies the others, so the run breaks off in the middle
    // of the list.
    const auto zweiteScheitert = [](const QString& q, const QString& z) {
        if (z.endsWith("Konto2012.jb"))
            return Ergebnis::fehler("der Datenträger ist nicht mehr erreichbar");
        return sicherung::kopieren(q, z);
    };
    const sicherung::Lauf halb = sicherung::wiederherstellen(o.ziel, o.daten, {}, zweiteScheitert);
    ASSERT_FALSE(halb.ergebnis.ok);
    EXPECT_TRUE(halb.ergebnis.meldung.startsWith("Die Datei \"Konto2012.jb\" konnte nicht aus " + o.ziel
                                                 + " in den Datenordner kopiert werden: der Datenträger ist nicht "
                                                   "mehr erreichbar."))
        << halb.ergebnis.meldung.toStdString();
    // The files before the failure stay replaced and those after it stay old: Config.ini is "neu",
    // Mitgliedsdaten2012.jb still "alt". Nothing is rolled back.
    EXPECT_EQ(text(halb.kopiert), "Config.ini");
    EXPECT_EQ(inhalt(o.daten + "/Config.ini"), "neu");
    EXPECT_EQ(inhalt(o.daten + "/Mitgliedsdaten2012.jb"), "alt");
    EXPECT_EQ(eintraege(o.daten), "Config.ini | Mitgliedsdaten2012.jb");
}


TEST(Sicherung, VollerUndSchreibgeschuetzterStickNennenDieDatei)
{
    struct Fall {
        const char* name;
        bool nurLesen;
        bool alteSicherung;
        std::string erwartet; // start of the message
        std::string danach;   // the stick's folder afterwards
    };
    // The cases fail at different points: on the full stick the small Config.ini still fits and
    // the second file fails; on the read-only stick the first file fails; without a backup folder,
    // creating it fails before any copy. %1 stands for the backup folder and is filled in at the
    // comparison.
    const Fall faelle[] = {
        {"voll", false, true,
         "Die Datei \"Mitgliedsdaten2012.jb\" konnte nicht nach %1 kopiert werden: auf dem Datenträger ist nicht "
         "genug Platz frei.",
         "Config.ini=neu | Mitgliedsdaten2012.jb=alte Sicherung"},
        {"schreibgeschuetzt", true, true,
         "Die Datei \"Config.ini\" konnte nicht nach %1 kopiert werden: der Datenträger ist schreibgeschützt.",
         "Config.ini=alte Sicherung | Mitgliedsdaten2012.jb=alte Sicherung"},
        {"schreibgeschuetzt ohne Ordner", true, false,
         "Der Ordner %1 konnte nicht angelegt werden: der Datenträger ist schreibgeschützt.", "<kein Ordner>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Ordner o;
        datei(o.daten + "/Config.ini", "neu");
        // 64 KiB cannot fit into the 16k file system used below, whatever else lies on it.
        datei(o.daten + "/Mitgliedsdaten2012.jb", QByteArray(64 * 1024, 'x'));
        datei(o.daten + "/SonderAbrechnungNowak2013.xls", "neu");
        // Lays down the older backup in a step separate from the run, since a read-only file
        // system would not accept these files any more.
        const auto vorher = [&] {
            if (!f.alteSicherung)
                return;
            QDir().mkpath(o.ziel);
            for (const char* name : {"Config.ini", "Mitgliedsdaten2012.jb"}) {
                QFile a(o.ziel + QString::fromLatin1(name));
                if (a.open(QIODevice::WriteOnly))
                    a.write("alte Sicherung");
            }
        };
        // Returns message and folder state as one text, because the report comes back as a single
        // string. The state is read here, while the small file system is in place, and hidden
        // entries are included so that a leftover temporary file would show.
        const auto aktion = [&] {
            const sicherung::Lauf lauf = sicherung::sichern(o.daten, o.ziel, {});
            QStringList stand;
            const QDir d(o.ziel);
            for (const QString& name : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
                stand << name + u'=' + kurz(inhalt(d.filePath(name)));
            return (lauf.ergebnis.meldung + "\n#\n" + (d.exists() ? stand.join(" | ") : "<kein Ordner>")).toStdString();
        };
        const Kindbericht kind = imKleinenDateisystem(o.stick, "16k", aktion, f.nurLesen, vorher);
        // Skipping leaves the whole test, so the remaining cases are not run either.
        if (!kind.verfuegbar)
            GTEST_SKIP() << "no mount namespace for a tiny file system on this system";
        const std::string& bericht = kind.text;
        const std::string meldung = bericht.substr(0, bericht.find("\n#\n"));
        // The 3 is the length of the separator: line break, #, line break.
        const std::string stand = bericht.substr(bericht.find("\n#\n") + 3);
        // Compares the first line only; the explanation that follows after a blank line is left
        // out.
        EXPECT_EQ(meldung.substr(0, meldung.find('\n')),
                  QString::fromStdString(f.erwartet).arg(o.ziel).toStdString());
        EXPECT_EQ(stand, f.danach);
    }
}
