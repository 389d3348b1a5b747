// Finding removable media in fake mount tables and sysfs trees.
#include "Testumgebung.h"
#include "SystemWechselmedien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char* const AtaBus = "pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0";
const char* const UsbBus = "pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0";
const char* const MmcBus = "pci0000:00/0000:00:1e.6/mmc_host/mmc0/mmc0:aaaa";

// A block device node in the fake sysfs: a disk, or a partition of it when partition is set.
struct Geraet {
    const char* nummer; // MAJ:MIN
    const char* bus;
    const char* platte;
    const char* partition; // empty: the disk itself is mounted
    const char* removable;
};

struct Einhaengung {
    const char* nummer;
    const char* punkt; // as the kernel escapes it
    const char* optionen = "rw,nosuid,nodev,relatime";
};

struct Fall {
    const char* name;
    std::vector<Geraet> geraete;
    std::vector<Einhaengung> einhaengungen;
    QStringList erwartet;
};

void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(inhalt);
}

class Baum {
    QTemporaryDir m_dir;

public:
    // The sysfs root lies in a folder whose name contains "usb", so a fixed disk is judged by its
    // device path only, never by where the tree happens to lie.
    Baum() : proc(m_dir.path() + "/proc"), sys(m_dir.path() + "/usbtest/sys") {}

    void geraet(const Geraet& g)
    {
        const QString platte = QStringLiteral("/devices/%1/block/%2").arg(g.bus, g.platte);
        schreibe(sys + platte + "/removable", QByteArray(g.removable) + "\n");
        QString knoten = platte;
        if (*g.partition) {
            knoten += u'/' + QString::fromLatin1(g.partition);
            schreibe(sys + knoten + "/partition", "1\n");
            schreibe(sys + knoten + "/removable", "0\n"); // never read: the disk's flag counts
        }
        QDir().mkpath(sys + "/dev/block");
        ASSERT_TRUE(QFile::link("../.." + knoten, sys + "/dev/block/" + g.nummer));
    }

    void einhaengen(const std::vector<Einhaengung>& liste)
    {
        QByteArray text = "unlesbare Zeile\n";
        int id = 20;
        for (const auto& e : liste) {
            text += QByteArray::number(id++) + " 1 " + e.nummer + " / " + e.punkt + " " + e.optionen
                    + " shared:7 - vfat /dev/x rw,uid=1000\n";
        }
        schreibe(proc + "/self/mountinfo", text);
    }

    QString proc, sys;
};

// The media as one line: mount points in order, read-only ones marked.
std::string text(const QList<Wechselmedium>& medien)
{
    QStringList teile;
    for (const Wechselmedium& m : medien)
        teile << m.einhaengepunkt + (m.nurLesen ? QStringLiteral(" (nur lesen)") : QString());
    return teile.join(" | ").toStdString();
}

} // namespace

TEST(SystemWechselmedien, FindetWechselmedienInEinhaengeOrdnung)
{
    const Geraet fest{"8:1", AtaBus, "sda", "sda1", "0"};
    const Geraet nvme{"259:1", "pci0000:00/0000:00:1d.0/0000:3d:00.0/nvme/nvme0", "nvme0n1", "nvme0n1p1", "0"};
    const Geraet stickE{"8:17", UsbBus, "sdb", "sdb1", "1"};
    const Geraet stickF{"8:33", "pci0000:00/0000:00:14.0/usb2/2-2/2-2:1.0/host7/target7:0:0/7:0:0:0", "sdc",
                        "sdc1", "1"};
    const Geraet usbOhneFlag{"8:49", UsbBus, "sdd", "sdd1", "0"};
    const Geraet karte{"179:1", MmcBus, "mmcblk0", "mmcblk0p1", "1"};
    const Geraet ganzePlatte{"8:64", UsbBus, "sde", "", "1"};

    const Fall faelle[] = {
        {"feste Platte und zwei Sticks",
         {fest, stickE, stickF},
         {{"8:1", "/"}, {"8:33", "/media/u/F"}, {"0:26", "/run"}, {"8:17", "/media/u/E"}},
         {"/media/u/E", "/media/u/F"}},
        {"feste Platten allein", {fest, nvme}, {{"8:1", "/"}, {"259:1", "/home"}, {"0:26", "/run"}}, {}},
        {"USB ohne Kennzeichen", {fest, usbOhneFlag}, {{"8:1", "/"}, {"8:49", "/run/media/u/STICK"}},
         {"/run/media/u/STICK"}},
        {"Kennzeichen ohne USB", {fest, karte}, {{"8:1", "/"}, {"179:1", "/media/u/KARTE"}}, {"/media/u/KARTE"}},
        {"Platte ohne Partition", {ganzePlatte}, {{"8:64", "/media/u/X"}}, {"/media/u/X"}},
        {"maskierte Einhaengepunkte",
         {stickE},
         {{"8:17", "/media/u/MEIN\\040STICK"}, {"8:17", "/media/u/a\\134b\\011c"}},
         {"/media/u/MEIN STICK", "/media/u/a\\b\tc"}},
        {"verdeckter Stick", {fest, stickE}, {{"8:17", "/mnt/a"}, {"8:1", "/mnt/a"}}, {}},
        {"ohne Geraeteknoten", {}, {{"8:17", "/media/u/E"}, {"0:40", "/media/u/NETZ"}}, {}},
        {"System auf einer USB-Platte",
         {Geraet{"8:17", UsbBus, "sdb", "sdb1", "1"}, Geraet{"8:18", UsbBus, "sdb", "sdb2", "1"}, stickF},
         {{"8:17", "/"}, {"8:18", "/home"}, {"8:33", "/media/u/F"}},
         {"/media/u/F"}},
        {"schreibgeschuetzt und CD",
         {fest, stickE, Geraet{"11:0", AtaBus, "sr0", "", "1"}},
         {{"8:1", "/"}, {"8:17", "/media/u/E", "ro,nosuid,nodev"}, {"11:0", "/media/u/CD"}},
         {"/media/u/E (nur lesen)"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Baum baum;
        for (const Geraet& g : f.geraete)
            baum.geraet(g);
        baum.einhaengen(f.einhaengungen);
        EXPECT_EQ(text(SystemWechselmedien(baum.proc, baum.sys).medien()), f.erwartet.join(" | ").toStdString());
    }
}

TEST(SystemWechselmedien, OhneEinhaengetabelleKeinMedium)
{
    QTemporaryDir leer;
    EXPECT_TRUE(SystemWechselmedien(leer.path() + "/proc", leer.path() + "/sys").medien().isEmpty());
}

TEST(SystemWechselmedien, EntschluesseltNurVollstaendigeOktalfolgen)
{
    struct {
        QByteArray feld;
        QString text;
    } const faelle[] = {
        {"/media/u/STICK", "/media/u/STICK"},
        {"/a\\040b", "/a b"},
        {"/a\\134", "/a\\"},
        {"/a\\12", "/a\\12"},
        {"/a\\089", "/a\\089"},
        {"/media/j\xc3\xbcrgen", QString::fromUtf8("/media/jürgen")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld.toStdString());
        EXPECT_EQ(wechselmedien::entschluesseln(f.feld).toStdString(), f.text.toStdString());
    }
}
