// The removable media of a Linux system, read from the kernel's mount table and its device tree.
#pragma once

#include "Umgebung.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A mounted file system counts as removable when its block device, or the disk it is a partition
// of, carries the kernel's removable flag or sits on a USB bus; a device-mapper device (LUKS, LVM)
// counts when every disk below it does. File systems without a block device (tmpfs, network
// shares, ...) never count. Never counted either: every disk that holds a system mount (/, /boot,
// /boot/efi, /usr, /home), found through device-mapper layers and, for file systems on anonymous
// devices (btrfs), through the device the mount table names as their source.
class SystemWechselmedien : public Wechselmedien {
public:
    // The roots of procfs and sysfs; tests pass folders that hold a fake tree.
    explicit SystemWechselmedien(QString procWurzel = QStringLiteral("/proc"),
                                 QString sysWurzel = QStringLiteral("/sys"));

    // The removable file systems, sorted by mount point (code-point order), read-only mounts marked.
    // An unreadable mount table gives an empty list.
    QList<Wechselmedium> medien() override;

private:
    QString m_proc;
    QString m_sys;
};

namespace wechselmedien {

// One line of /proc/self/mountinfo, as far as it is needed here.
struct Einhaengung {
    QString geraet;        // "MAJ:MIN"
    QString einhaengepunkt; // unescaped
    bool nurLesen = false;  // mounted read-only ("ro" among the mount options)
    QString quelle;         // the mount source after the file system type, unescaped ("/dev/sda2")
};

// The mount points of a mountinfo text in file order; malformed lines are skipped.
QList<Einhaengung> einhaengungenAus(const QByteArray& mountinfo);

// Undoes the kernel's octal escapes in a mountinfo field ("\040" is a blank, "\134" a backslash).
QString entschluesseln(const QByteArray& feld);

// Whether a mounted file system is removable, judged from the sysfs tree at sysWurzel: every disk
// below it (platten) carries the removable flag or sits on a USB bus.
bool istWechselmedium(const QString& sysWurzel, const Einhaengung& e);

// The sysfs node of the disk that holds the block device "MAJ:MIN" (the device itself when it is no
// partition), or empty when sysfs does not know it.
QString platte(const QString& sysWurzel, const QString& geraet);

// The sysfs nodes of the disks below a mounted file system: its device's disk, or for a
// device-mapper or RAID device the disks of every device in its slaves/ folder, followed down. A file
// system on an anonymous device (major 0, as btrfs mounts show) is found through its source
// ("/dev/sda2", "/dev/mapper/NAME", "/dev/dm-0"). Empty when sysfs knows none of them.
QStringList platten(const QString& sysWurzel, const Einhaengung& e);

} // namespace wechselmedien
