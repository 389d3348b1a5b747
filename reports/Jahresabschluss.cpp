// The commands only gather the values, hand them to the report and export logic and show the outcome.
#include "Jahresabschluss.h"

#include "Drucken.h"
#include "Export.h"
#include "Hinweis.h"
#include "Kassenbericht.h"
#include "Kontodatei.h"
#include "Textdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QWidget>

// The window is also the QObject parent, so Qt deletes this object together with it. The last
// export folder starts empty and is kept only in memory for the life of the object.
Jahresabschluss::Jahresabschluss(const Konten& konten, const Mitgliederbestand& mitglieder,
                                 const Mitgliedskonten& mitgliedskonten, const Einstellungsstand& einstellungen,
                                 const Umgebung& umgebung, QWidget* fenster)
    : QObject(fenster), m_konten(konten), m_mitglieder(mitglieder), m_mitgliedskonten(mitgliedskonten), m_einstellungen(einstellungen),
      m_umgebung(umgebung), m_fenster(fenster)
{
}

void Jahresabschluss::kassenbericht()
{
    // Without a print service the command ends silently; a missing year, by contrast, is told to
    // the user.
    if (!m_umgebung.druckdienst)
        return;
    const QString& jahr = m_konten.jahr();
    if (jahr.isEmpty()) {
        hinweis::warnen(m_umgebung, QStringLiteral("Es ist kein Jahr geladen; es gibt keinen Kassenbericht."));
        return;
    }
    // The environment may supply the day; the system date is the fallback. It becomes the "Stand"
    // printed on every page.
    const QDate heute = m_umgebung.heute ? m_umgebung.heute() : QDate::currentDate();
    kassenbericht::Bericht bericht =
        kassenbericht::auswerten(m_konten, m_mitgliedskonten.stand(), m_mitglieder.mitglieder(), m_mitglieder.vorjahr(),
                                 m_einstellungen.vereinsname(), m_einstellungen.verein(), heute);
    // auswerten leaves the closing date, the missing file names and the previous year's closing
    // balance unset. They are filled in here and must be in place before seiten() lays out the
    // report.
    bericht.abgeschlossenAm = m_einstellungen.abgeschlossenAm();
    for (const bool kasse : {false, true}) {
        const QString datei = kontodatei::dateiname(kasse, jahr);
        // Each conditional picks a field of the report and assigns to it: false stands for the
        // bank account, true for the cash box. The file name is set only where the file does not
        // exist.
        if (!textdatei::existiert(m_umgebung.pfad(datei)))
            (kasse ? bericht.kasseFehlt : bericht.kontoFehlt) = datei;
        if (const auto d = m_konten.uebertragsdifferenz(kasse))
            (kasse ? bericht.kasse : bericht.konto).vorjahresendbestand = d->kontostand;
    }
    const std::vector<Seite> seiten = kassenbericht::seiten(bericht);
    // Guards front() and size() - 1 below, which need at least one page.
    if (seiten.empty())
        return;
    QPrinter* drucker = m_umgebung.druckdienst->druckerWaehlen(m_fenster);
    if (!drucker)
        return; // cancelled
    // The report is made for A4; the printer's own paper comes back afterwards for the statements.
    const QPageLayout vorher = drucker->pageLayout();
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setDocName(QStringLiteral("Kassenbericht %1").arg(jahr));
    // Page numbers count from zero here, so a report of three pages is printed from 0 to 2.
    const auto letzte = static_cast<qint16>(seiten.size() - 1);
    const auto e = druck::SeitenDrucken(*drucker, seiten.front(), seiten, 0, letzte, QString(), 1.0);
    // Restored before the result is looked at, so a failed print gives the paper back as well.
    drucker->setPageLayout(vorher);
    if (e.status == druck::Druckstatus::Druckfehler)
        hinweis::warnen(m_umgebung, e.meldung);
}

void Jahresabschluss::exportieren()
{
    if (!m_umgebung.dateiauswahl)
        return;
    const QString& jahr = m_konten.jahr();
    if (jahr.isEmpty()) {
        hinweis::warnen(m_umgebung, QStringLiteral("Es ist kein Jahr geladen; es gibt nichts zu exportieren."));
        return;
    }
    const QString ordner = m_umgebung.dateiauswahl->ordnerWaehlen(
        m_fenster, QStringLiteral("Ordner für den Export %1 wählen").arg(jahr), m_letzterOrdner);
    if (ordner.isEmpty())
        return; // cancelled

    // Every question first, then the writing: nothing is written while a question is open.
    std::vector<csvexport::Datei> dateien = csvexport::dateien(m_mitglieder.mitglieder(), m_mitgliedskonten.stand(), m_konten);
    std::vector<csvexport::Datei> zuSchreiben;
    QStringList behalten;
    // Names that are new in the folder pass without a question. A refused one goes to behalten and
    // the loop carries on, so one "Nein" does not stop the other files.
    for (auto& d : dateien) {
        const QString pfad = QDir(ordner).filePath(d.name);
        if (QFileInfo(pfad).isFile()
            && !hinweis::fragen(m_umgebung,
                                QStringLiteral("Die Datei \"%1\" gibt es im gewählten Ordner schon. Soll sie ersetzt "
                                               "werden?")
                                    .arg(d.name),
                                Symbol::Warnung)) {
            behalten << d.name;
            continue;
        }
        // The move empties d, name included, so it has to come after the last use of d.name.
        zuSchreiben.push_back(std::move(d));
    }
    // Remembered once the questions are answered, even if every file is kept or a write fails
    // later.
    m_letzterOrdner = ordner;

    QStringList geschrieben;
    for (const auto& d : zuSchreiben) {
        const Ergebnis e = textdatei::schreibenBytes(QDir(ordner).filePath(d.name), d.bytes);
        // The first failure ends the export. If the second of three files fails, the message names
        // the first as written and the third is not attempted; files already written stay.
        if (!e) {
            QString text = e.meldung;
            if (!geschrieben.isEmpty())
                text += QStringLiteral("\n\nGeschrieben wurde: ") + geschrieben.join(QStringLiteral(", "));
            hinweis::warnen(m_umgebung, text);
            return;
        }
        geschrieben << d.name;
    }
    if (geschrieben.isEmpty())
        return; // every existing file kept at the treasurer's wish
    // Both values go into one arg() call, so a "%1" or "%2" inside a folder name is not taken for
    // a placeholder.
    QString text = QStringLiteral("Exportiert nach %1:\n%2").arg(QDir::toNativeSeparators(ordner), geschrieben.join(u'\n'));
    if (!behalten.isEmpty())
        text += QStringLiteral("\n\nNicht ersetzt: ") + behalten.join(QStringLiteral(", "));
    hinweis::warnen(m_umgebung, text, Symbol::Information);
}
