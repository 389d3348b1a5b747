// Looking into printed PDF files.
#include "Druckpruefung.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

// Reads the bytes as Latin-1, one character each, and counts the page markers. The lookahead keeps
// the page tree out: "/Type /Page" counts, "/Type /Pages" does not.
int pdfSeitenzahl(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QString inhalt = QString::fromLatin1(f.readAll());
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(inhalt.count(seite));
}

bool pdftotextVorhanden() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// First and last page are the same number, and "-" sends the text to standard output. The wait has
// no time limit; if pdftotext cannot start, the result is empty.
QString pdfSeitentext(const QString& pfad, int seite)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                                          QString::number(seite), QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}
