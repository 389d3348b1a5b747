// The QR reader and the PDF renderer of the tests, run as outside programs.
#include "Codeleser.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

bool codeleserVorhanden()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

std::optional<QByteArray> codeLesen(const QString& bildPfad)
{
    QProcess p;
    // Binary output: the bytes of the code as they are, no guessing of the character set.
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"),
                                        QStringLiteral("-Sdisable"), QStringLiteral("-Sqrcode.enable"), bildPfad});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    QByteArray daten = p.readAllStandardOutput();
    if (daten.isEmpty())
        return std::nullopt;
    // zbarimg ends its output with a line feed of its own.
    if (daten.endsWith('\n'))
        daten.chop(1);
    return daten;
}

QString pdfSeiteAlsBild(const QString& pdfPfad, int seite, int dpi, const QString& ziel)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QString::number(seite), QStringLiteral("-l"), QString::number(seite),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdfPfad, ziel});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QString bild = ziel + QStringLiteral(".png");
    return QFileInfo::exists(bild) ? bild : QString();
}
