// Finding removable media in fake mount tables and sysfs trees.
#include "Testumgebung.h"
#include "SystemWechselmedien.h"

#include <QDir>
#include <QFile>
#include <QMap>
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
    const char* quelle = "/dev/x"; // the device the mount table names after the type
};

// A device-mapper device (LUKS, LVM) over other block devices, named by their kernel names.
struct Abbildung {
    const char* nummer;
    const char* name;   // dm-N
    const char* dmName; // the name under /dev/mapper
    std::vector<const char*> unter;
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
        klasse(*g.partition ? g.partition : g.platte, knoten);
    }

    void abbildung(const Abbildung& a)
    {
        const QString knoten = QStringLiteral("/devices/virtual/block/%1").arg(a.name);
        schreibe(sys + knoten + "/removable", "0\n");
        schreibe(sys + knoten + "/dm/name", QByteArray(a.dmName) + "\n");
        QDir().mkpath(sys + knoten + "/slaves");
        for (const char* u : a.unter)
            ASSERT_TRUE(QFile::link(m_knoten.value(QString::fromLatin1(u)), sys + knoten + "/slaves/" + u));
        QDir().mkpath(sys + "/dev/block");
        ASSERT_TRUE(QFile::link("../.." + knoten, sys + "/dev/block/" + a.nummer));
        klasse(a.name, knoten);
    }

    // The link under class/block by which a mount source is found; remembered for slaves/ links.
    void klasse(const QString& name, const QString& knoten)
    {
        QDir().mkpath(sys + "/class/block");
        ASSERT_TRUE(QFile::link("../.." + knoten, sys + "/class/block/" + name));
        m_knoten.insert(name, sys + knoten);
    }

    void einhaengen(const std::vector<Einhaengung>& liste)
    {
        QByteArray text = "unlesbare Zeile\n";
        int id = 20;
        for (const auto& e : liste) {
            text += QByteArray::number(id++) + " 1 " + e.nummer + " / " + e.punkt + " " + e.optionen
                    + " shared:7 - vfat " + e.quelle + " rw,uid=1000\n";
        }
        schreibe(proc + "/self/mountinfo", text);
    }

    QString proc, sys;

private:
    QMap<QString, QString> m_knoten;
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

// A system started from a USB disk whose root is encrypted, on LVM or btrfs: every disk that holds
// /, /boot, /boot/efi, /usr or /home is found through the device-mapper layers and the mount source
// of anonymous devices, and never counts as a stick.
TEST(SystemWechselmedien, SystemplatteHinterDeviceMapperUndBtrfs)
{
    const Geraet efi{"8:17", UsbBus, "sdb", "sdb1", "1"};
    const Geraet boot{"8:18", UsbBus, "sdb", "sdb2", "1"};
    const Geraet rest{"8:19", UsbBus, "sdb", "sdb3", "1"};
    const Geraet stick{"8:33", "pci0000:00/0000:00:14.0/usb2/2-2/2-2:1.0/host7/target7:0:0/7:0:0:0", "sdc", "sdc1", "1"};
    const Geraet fest{"8:1", AtaBus, "sda", "sda1", "0"};
    const Abbildung luks{"253:0", "dm-0", "luks-root", {"sdb3"}};
    const std::vector<Einhaengung> bootpartitionen = {{"8:18", "/boot"}, {"8:17", "/boot/efi"}};
    const auto mit = [&](std::vector<Einhaengung> weitere) {
        weitere.insert(weitere.end(), bootpartitionen.begin(), bootpartitionen.end());
        weitere.push_back({"8:33", "/media/u/F"});
        return weitere;
    };
    struct DmFall {
        const char* name;
        std::vector<Abbildung> abbildungen;
        std::vector<Einhaengung> einhaengungen;
        QStringList erwartet;
    };
    const std::vector<DmFall> faelle = {
        {"LUKS-Wurzel", {luks}, mit({{"253:0", "/"}}), {"/media/u/F"}},
        {"LVM ueber LUKS",
         {luks, {"253:1", "dm-1", "vg-root", {"dm-0"}}, {"253:2", "dm-2", "vg-home", {"dm-0"}}},
         mit({{"253:1", "/"}, {"253:2", "/home"}}),
         {"/media/u/F"}},
        {"btrfs-Wurzel", {}, mit({{"0:31", "/", "rw", "/dev/sdb3"}, {"0:31", "/home", "rw", "/dev/sdb3"}}), {"/media/u/F"}},
        {"btrfs ueber LUKS", {luks}, mit({{"0:33", "/", "rw", "/dev/mapper/luks-root"}}), {"/media/u/F"}},
        {"nur /usr auf der USB-Platte", {}, {{"8:1", "/"}, {"8:19", "/usr"}, {"8:18", "/media/u/B"}, {"8:33", "/media/u/F"}},
         {"/media/u/F"}},
        // An encrypted stick counts: every disk below it is removable.
        {"verschluesselter Stick",
         {{"253:5", "dm-5", "luks-stick", {"sdc1"}}},
         {{"8:1", "/"}, {"253:5", "/media/u/GEHEIM"}},
         {"/media/u/GEHEIM"}},
        {"Abbildung ueber fester und USB-Platte", {{"253:6", "dm-6", "vg-beide", {"sda1", "sdc1"}}},
         {{"8:17", "/boot"}, {"253:6", "/media/u/MIX"}}, {}},
    };
    for (const DmFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Baum baum;
        for (const Geraet& g : {efi, boot, rest, stick, fest})
            baum.geraet(g);
        for (const Abbildung& a : f.abbildungen)
            baum.abbildung(a);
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
