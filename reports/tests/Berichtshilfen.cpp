// What the report tests share: PDF text through pdftotext, a loaded year of a small club.
#include "Berichtshilfen.h"

#include "Mitgliedsdatei.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {
QString gefaltet(QString text)
{
    // Only blanks and tabs fold; line breaks stay, so an expected text cannot match across two
    // printed lines.
    static const QRegularExpression leer(QStringLiteral("[ \\t]+"));
    text.replace(leer, QStringLiteral(" "));
    return text;
}
} // namespace

QString pdfText(const QString& pfad)
{
    // A missing PDF ends here, before a process is started.
    if (!QFile::exists(pfad))
        return {};
    QProcess p;
    // "-layout" keeps the columns of a table row on one text line, which the row comparisons need;
    // "-" sends the text to standard output instead of a file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    // -1 waits without a time limit. If the program cannot be started, the output read below is
    // empty.
    p.waitForFinished(-1);
    return gefaltet(QString::fromUtf8(p.readAllStandardOutput()));
}

QString pdfSeite(const QString& pfad, int seite)
{
    QProcess p;
    // The same number as first (-f) and last (-l) page limits the output to that one page.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                                          QString::number(seite), QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    p.waitForFinished(-1);
    return gefaltet(QString::fromUtf8(p.readAllStandardOutput()));
}

// Keeps a reference to t, so t must outlive this object.
Berichtsjahr::Berichtsjahr(const Testumgebung& t) : m_t(t)
{
    EXPECT_TRUE(einstellungen.vereinsnameSpeichern(t.umgebung, QStringLiteral("Gartenfreunde Süd")).ok);
    einstellungen::Einstellungsfelder felder;
    felder.verein.bankname = QStringLiteral("Sparkasse");
    felder.verein.kassenwartName = QStringLiteral("Erika Muster");
    EXPECT_TRUE(einstellungen.vereinsdatenSpeichern(t.umgebung, felder).ok);
    mitglieder.uebernehmen({QStringLiteral("2012"), Mitgliedsdateistand::Fehlt, {}, {}});
    konten.beginnen(QStringLiteral("2012"));
}

void Berichtsjahr::mitgliederSetzen(const QStringList& zeilen, const QStringList& vorjahr)
{
    mitglieder.uebernehmen({QStringLiteral("2012"), Mitgliedsdateistand::Gelesen, mitgliedsdatei::mitgliederAus(zeilen),
                            mitgliedsdatei::mitgliederAus(vorjahr)});
    // Built after the members are taken over, since it is computed from them. The assignment keeps
    // the same abrechnungen object that mitgliedskonten was constructed with.
    abrechnungen = abrechnung::Seitenlauf({mitglieder.mitglieder(), mitglieder.vorjahrJeMitglied(), einstellungen.preise(),
                                           einstellungen.verein(), QStringLiteral("2012"), einstellungen.vereinsname(),
                                           m_t.datum});
}

void Berichtsjahr::kontenLaden(const QStringList& konto, const QStringList& kasse)
{
    const QString jahr = QStringLiteral("2012");
    // An empty list writes nothing, so a ledger file the test wrote beforehand stays as it is.
    if (!konto.isEmpty())
        m_t.schreibeZeilen(kontodatei::kontoDateiname(jahr), konto);
    if (!kasse.isEmpty())
        m_t.schreibeZeilen(kontodatei::kassenDateiname(jahr), kasse);
    konten.beginnen(jahr);
    EXPECT_TRUE(konten.kassendateiAnhaengen(m_t.umgebung).empty());
    konten.laden(m_t.umgebung); // without a file: the hint to enter a balance first
    // Comes last, after both ledgers are loaded, because the accounts are built on konten.
    mitgliedskonten.laden(m_t.umgebung);
}
