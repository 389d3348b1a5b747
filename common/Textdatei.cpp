// Files are small and read and written whole; QSaveFile gives the temporary-file-and-rename write.
#include "Textdatei.h"

#include "Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace textdatei {

QStringList zeilenAus(const QByteArray& bytes)
{
    // Each line is decoded straight from its bytes; "\r" and "\n" are the same bytes in the code page
    // and no other byte decodes to them. The next "\n" is looked for once, so a file of "\r" line
    // ends alone is read in one pass too.
    QStringList zeilen;
    const char* z = bytes.constData();
    const char* const ende = z + bytes.size();
    const char* lf = nullptr;
    const auto zeile = [&zeilen](const char* von, const char* bis) {
        zeilen.append(cp1252::dekodieren(QByteArrayView(von, bis - von)));
    };
    while (z < ende) {
        if (!lf || lf < z) {
            lf = static_cast<const char*>(std::memchr(z, '\n', static_cast<std::size_t>(ende - z)));
            if (!lf)
                lf = ende;
        }
        if (const auto* cr = static_cast<const char*>(std::memchr(z, '\r', static_cast<std::size_t>(lf - z)))) {
            zeile(z, cr);
            z = cr + 1 == lf && lf != ende ? lf + 1 : cr + 1;
        } else {
            zeile(z, lf);
            z = lf == ende ? ende : lf + 1;
        }
    }
    return zeilen;
}

QByteArray bytesAus(const QStringList& zeilen)
{
    QByteArray out;
    for (const QString& z : zeilen) {
        out += cp1252::kodieren(z);
        out += "\r\n";
    }
    return out;
}

bool existiert(const QString& pfad)
{
    QFileInfo info(pfad);
    return info.exists() && info.isFile();
}

QString name(const QString& pfad) { return QFileInfo(pfad).fileName(); }

Ergebnis lesenBytes(const QString& pfad, QByteArray& bytes)
{
    QFile datei(pfad);
    if (QFileInfo(pfad).isDir() || !datei.open(QIODevice::ReadOnly))
        return Ergebnis::fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(name(pfad)));
    bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return Ergebnis::fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(name(pfad)));
    return Ergebnis::erfolg();
}

Ergebnis lesen(const QString& pfad, QStringList& zeilen)
{
    QByteArray bytes;
    Ergebnis e = lesenBytes(pfad, bytes);
    if (e)
        zeilen = zeilenAus(bytes);
    return e;
}

Ergebnis schreibenBytes(const QString& pfad, const QByteArray& bytes)
{
    const auto fehler = [&](const QString& grund) {
        return Ergebnis::fehler(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden. Bitte prüfen Sie, "
                                               "ob der Ordner beschreibbar und genug Platz frei ist. Die bisherige "
                                               "Datei ist unverändert. (Grund: %2)")
                                    .arg(name(pfad), grund));
    };
    if (QFileInfo(pfad).isDir())
        return fehler(QStringLiteral("an ihrer Stelle liegt ein Ordner"));
    QSaveFile datei(pfad);
    // Unbuffered, so a full disk fails the write itself: a failure while flushing a buffer inside
    // commit() would otherwise go unnoticed and a cut file would replace the old one.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fehler(datei.errorString());
    if (datei.write(bytes) != bytes.size() || datei.error() != QFileDevice::NoError) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        return fehler(grund);
    }
    if (!datei.commit())
        return fehler(datei.errorString());
    return Ergebnis::erfolg();
}

Ergebnis schreiben(const QString& pfad, const QStringList& zeilen)
{
    for (const QString& z : zeilen) {
        if (auto fremd = cp1252::ersterFremder(z))
            return Ergebnis::fehler(QStringLiteral("Die Datei \"%1\" wurde nicht gespeichert: das Zeichen \"%2\" "
                                                   "kann in ihr nicht gespeichert werden.")
                                        .arg(name(pfad), *fremd));
    }
    return schreibenBytes(pfad, bytesAus(zeilen));
}

} // namespace textdatei
