// Reads /proc/self/mountinfo and follows each mount's /sys/dev/block/MAJ:MIN link to its device node.
#include "SystemWechselmedien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace wechselmedien {

namespace {

bool istOktal(char c) { return c >= '0' && c <= '7'; }

bool istGeraetenummer(const QByteArray& feld)
{
    const qsizetype doppelpunkt = feld.indexOf(':');
    if (doppelpunkt <= 0 || doppelpunkt == feld.size() - 1)
        return false;
    for (qsizetype i = 0; i < feld.size(); ++i) {
        if (i != doppelpunkt && (feld[i] < '0' || feld[i] > '9'))
            return false;
    }
    return true;
}

} // namespace

QString entschluesseln(const QByteArray& feld)
{
    QByteArray roh;
    roh.reserve(feld.size());
    for (qsizetype i = 0; i < feld.size(); ++i) {
        if (feld[i] == '\\' && i + 3 < feld.size() && istOktal(feld[i + 1]) && istOktal(feld[i + 2])
            && istOktal(feld[i + 3])) {
            roh.append(static_cast<char>(((feld[i + 1] - '0') << 6) | ((feld[i + 2] - '0') << 3) | (feld[i + 3] - '0')));
            i += 3;
        } else {
            roh.append(feld[i]);
        }
    }
    return QFile::decodeName(roh);
}

QList<Einhaengung> einhaengungenAus(const QByteArray& mountinfo)
{
    QList<Einhaengung> liste;
    for (const QByteArray& zeile : mountinfo.split('\n')) {
        const QList<QByteArray> felder = zeile.split(' ');
        // id, parent, MAJ:MIN, root, mount point, options, optional fields..., "-", type, source, ...
        if (felder.size() < 7 || !felder.mid(6).contains("-") || !istGeraetenummer(felder[2]))
            continue;
        liste.append({QString::fromLatin1(felder[2]), entschluesseln(felder[4]), felder[5].split(',').contains("ro")});
    }
    return liste;
}

QString platte(const QString& sysWurzel, const QString& geraet)
{
    const QString knoten = QFileInfo(sysWurzel + QStringLiteral("/dev/block/") + geraet).canonicalFilePath();
    if (knoten.isEmpty())
        return {};
    // A partition keeps the removable flag on its disk, the folder above it.
    return QFileInfo::exists(knoten + QStringLiteral("/partition")) ? QFileInfo(knoten).absolutePath() : knoten;
}

bool istWechselmedium(const QString& sysWurzel, const QString& geraet)
{
    const QString knoten = QFileInfo(sysWurzel + QStringLiteral("/dev/block/") + geraet).canonicalFilePath();
    const QString platte = wechselmedien::platte(sysWurzel, geraet);
    if (platte.isEmpty())
        return false;
    QFile flag(platte + QStringLiteral("/removable"));
    if (flag.open(QIODevice::ReadOnly) && flag.read(16).trimmed() == "1")
        return true;
    // Judge the bus from the device path below the sysfs root only.
    const QString wurzel = QFileInfo(sysWurzel).canonicalFilePath();
    const QString pfad = !wurzel.isEmpty() && knoten.startsWith(wurzel + u'/') ? knoten.mid(wurzel.size()) : knoten;
    return pfad.contains(QStringLiteral("/usb"));
}

} // namespace wechselmedien

SystemWechselmedien::SystemWechselmedien(QString procWurzel, QString sysWurzel)
    : m_proc(std::move(procWurzel)), m_sys(std::move(sysWurzel))
{
}

QStringList SystemWechselmedien::einhaengepunkte()
{
    QFile tabelle(m_proc + QStringLiteral("/self/mountinfo"));
    if (!tabelle.open(QIODevice::ReadOnly))
        return {};
    // A later mount on the same point hides the earlier one, so the last entry of a point counts.
    QMap<QString, wechselmedien::Einhaengung> jePunkt;
    for (const auto& e : wechselmedien::einhaengungenAus(tabelle.readAll()))
        jePunkt.insert(e.einhaengepunkt, e);
    // Never the disk the system runs from (a system started from a USB disk), never a medium that
    // cannot be written (a CD or DVD, a stick mounted read-only): a backup there could only fail.
    const QString systemplatte = jePunkt.contains(QStringLiteral("/"))
                                     ? wechselmedien::platte(m_sys, jePunkt.value(QStringLiteral("/")).geraet)
                                     : QString();
    QStringList punkte;
    for (auto it = jePunkt.cbegin(); it != jePunkt.cend(); ++it) {
        const auto& e = it.value();
        if (e.nurLesen || e.geraet.startsWith(QStringLiteral("11:")) || !wechselmedien::istWechselmedium(m_sys, e.geraet))
            continue;
        if (!systemplatte.isEmpty() && wechselmedien::platte(m_sys, e.geraet) == systemplatte)
            continue;
        punkte.append(it.key());
    }
    return punkte;
}
