// Report test helpers: PDF text through pdftotext, the empty state of a loaded year.
#include "Berichtshilfen.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {
// Runs the external pdftotext on a whole file or one page and folds blanks and tabs, so tests can
// search for a report line as plain text; line breaks stay. leererZustand separately supplies a
// small program state for tests to fill.
QString gefaltet(QString text)
{
    static const QRegularExpression leer(QStringLiteral("[ \\t]+"));
    text.replace(leer, QStringLiteral(" "));
    return text;
}
} // namespace

QString pdfText(const QString& pfad)
{
    if (!QFile::exists(pfad))
        return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    // Waits without a time limit. If the program cannot be started, the output is empty and so is
    // the result.
    p.waitForFinished(-1);
    return gefaltet(QString::fromUtf8(p.readAllStandardOutput()));
}

QString pdfSeite(const QString& pfad, int seite)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                                          QString::number(seite), QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    p.waitForFinished(-1);
    return gefaltet(QString::fromUtf8(p.readAllStandardOutput()));
}

Programmzustand leererZustand()
{
    Programmzustand z;
    z.Jahr = QStringLiteral("2012");
    z.AuswahlJahr = z.Jahr;
    z.Vereinsname = QStringLiteral("Gartenfreunde Süd");
    z.verein.Bankname = QStringLiteral("Sparkasse");
    z.verein.KassenwartName = QStringLiteral("Erika Muster");
    return z;
}
