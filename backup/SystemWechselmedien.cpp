// Reads /proc/self/mountinfo and follows each mount's /sys/dev/block/MAJ:MIN link to its device node.
#include "SystemWechselmedien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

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
        const qsizetype trenner = felder.indexOf("-", 6);
        liste.append({QString::fromLatin1(felder[2]), entschluesseln(felder[4]), felder[5].split(',').contains("ro"),
                      trenner + 2 < felder.size() ? entschluesseln(felder[trenner + 2]) : QString()});
    }
    return liste;
}

namespace {

// The disk of a sysfs block node: a partition's flag and bus are those of the disk above it.
QString platteVon(const QString& knoten)
{
    return QFileInfo::exists(knoten + QStringLiteral("/partition")) ? QFileInfo(knoten).absolutePath() : knoten;
}

QString knotenVon(const QString& sysWurzel, const QString& geraet)
{
    return QFileInfo(sysWurzel + QStringLiteral("/dev/block/") + geraet).canonicalFilePath();
}

// The sysfs node of the device a mount names as its source.
QString knotenVonQuelle(const QString& sysWurzel, const QString& quelle)
{
    const QString klasse = sysWurzel + QStringLiteral("/class/block/");
    const QString mapper = QStringLiteral("/dev/mapper/");
    if (!quelle.startsWith(mapper))
        return quelle.startsWith(QStringLiteral("/dev/")) ? QFileInfo(klasse + QFileInfo(quelle).fileName()).canonicalFilePath()
                                                          : QString();
    const QString name = quelle.mid(mapper.size());
    for (const QString& eintrag : QDir(klasse).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        QFile dmName(klasse + eintrag + QStringLiteral("/dm/name"));
        if (dmName.open(QIODevice::ReadOnly) && QString::fromUtf8(dmName.read(256)).trimmed() == name)
            return QFileInfo(klasse + eintrag).canonicalFilePath();
    }
    return {};
}

// Appends the disks below a block node, following slaves/ to a fixed depth (layers never loop, but
// a hand-made tree might).
void plattenUnter(const QString& knoten, QStringList& platten, int tiefe)
{
    if (knoten.isEmpty() || tiefe > 8)
        return;
    const QString sklaven = knoten + QStringLiteral("/slaves");
    const QStringList namen = QDir(sklaven).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (namen.isEmpty()) {
        const QString p = platteVon(knoten);
        if (!platten.contains(p))
            platten.append(p);
        return;
    }
    for (const QString& n : namen)
        plattenUnter(QFileInfo(sklaven + u'/' + n).canonicalFilePath(), platten, tiefe + 1);
}

bool istWechselplatte(const QString& sysWurzel, const QString& platte)
{
    QFile flag(platte + QStringLiteral("/removable"));
    if (flag.open(QIODevice::ReadOnly) && flag.read(16).trimmed() == "1")
        return true;
    // Judge the bus from the device path below the sysfs root only.
    const QString wurzel = QFileInfo(sysWurzel).canonicalFilePath();
    const QString pfad = !wurzel.isEmpty() && platte.startsWith(wurzel + u'/') ? platte.mid(wurzel.size()) : platte;
    return pfad.contains(QStringLiteral("/usb"));
}

} // namespace

QString platte(const QString& sysWurzel, const QString& geraet)
{
    const QString knoten = knotenVon(sysWurzel, geraet);
    return knoten.isEmpty() ? QString() : platteVon(knoten);
}

QStringList platten(const QString& sysWurzel, const Einhaengung& e)
{
    QStringList liste;
    const QString knoten = e.geraet.startsWith(QStringLiteral("0:")) ? knotenVonQuelle(sysWurzel, e.quelle)
                                                                     : knotenVon(sysWurzel, e.geraet);
    plattenUnter(knoten, liste, 0);
    return liste;
}

bool istWechselmedium(const QString& sysWurzel, const Einhaengung& e)
{
    const QStringList liste = platten(sysWurzel, e);
    return !liste.isEmpty()
        && std::all_of(liste.cbegin(), liste.cend(), [&](const QString& p) { return istWechselplatte(sysWurzel, p); });
}

} // namespace wechselmedien

SystemWechselmedien::SystemWechselmedien(QString procWurzel, QString sysWurzel)
    : m_proc(std::move(procWurzel)), m_sys(std::move(sysWurzel))
{
}

QList<Wechselmedium> SystemWechselmedien::medien()
{
    QFile tabelle(m_proc + QStringLiteral("/self/mountinfo"));
    if (!tabelle.open(QIODevice::ReadOnly))
        return {};
    // A later mount on the same point hides the earlier one, so the last entry of a point counts.
    QMap<QString, wechselmedien::Einhaengung> jePunkt;
    for (const auto& e : wechselmedien::einhaengungenAus(tabelle.readAll()))
        jePunkt.insert(e.einhaengepunkt, e);
    // Never a disk the system runs from (a system started from a USB disk, with /boot and /boot/efi
    // on it beside an encrypted or btrfs root): a backup there is no backup.
    QStringList systemplatten;
    for (const char* punkt : {"/", "/boot", "/boot/efi", "/usr", "/home"}) {
        const auto it = jePunkt.constFind(QString::fromLatin1(punkt));
        if (it != jePunkt.cend())
            systemplatten += wechselmedien::platten(m_sys, it.value());
    }
    QList<Wechselmedium> liste;
    for (auto it = jePunkt.cbegin(); it != jePunkt.cend(); ++it) {
        const auto& e = it.value();
        // A CD or DVD is no stick.
        if (e.geraet.startsWith(QStringLiteral("11:")) || !wechselmedien::istWechselmedium(m_sys, e))
            continue;
        const QStringList eigene = wechselmedien::platten(m_sys, e);
        const bool aufSystemplatte = std::any_of(eigene.cbegin(), eigene.cend(),
                                                 [&](const QString& p) { return systemplatten.contains(p); });
        if (!aufSystemplatte)
            liste.append({it.key(), e.nurLesen});
    }
    return liste;
}
