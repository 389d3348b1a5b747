// The removable media of a Linux system, read from the kernel's mount table and its device tree.
#pragma once

#include "Umgebung.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A mounted file system counts as removable when its block device, or the disk it is a partition
// of, carries the kernel's removable flag or sits on a USB bus. File systems without a block device
// (tmpfs, network shares, ...) never count.
class SystemWechselmedien : public Wechselmedien {
public:
    // The roots of procfs and sysfs; tests pass folders that hold a fake tree.
    explicit SystemWechselmedien(QString procWurzel = QStringLiteral("/proc"),
                                 QString sysWurzel = QStringLiteral("/sys"));

    // Mount points of the removable file systems, sorted by mount point (code-point order).
    // An unreadable mount table gives an empty list.
    QStringList einhaengepunkte() override;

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
};

// The mount points of a mountinfo text in file order; malformed lines are skipped.
QList<Einhaengung> einhaengungenAus(const QByteArray& mountinfo);

// Undoes the kernel's octal escapes in a mountinfo field ("\040" is a blank, "\134" a backslash).
QString entschluesseln(const QByteArray& feld);

// Whether the block device "MAJ:MIN" is removable, judged from the sysfs tree at sysWurzel.
bool istWechselmedium(const QString& sysWurzel, const QString& geraet);

// The sysfs node of the disk that holds the block device "MAJ:MIN" (the device itself when it is no
// partition), or empty when sysfs does not know it.
QString platte(const QString& sysWurzel, const QString& geraet);

} // namespace wechselmedien
