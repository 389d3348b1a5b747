// Prompts, messages and the progress bar around the backup logic of Sicherung.h.
#include "SicherungsRahmen.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Leads the user through a backup or a restore: prompt, choice of the stick, copying, result
// message. The two button slots run the same course: stickOrdner turns the connected media into a
// folder path or reports why there is none, the functions of sicherung copy and report back
// through fortschritt, and listeZeigen takes over the listed names. The bar returns to its minimum
// after the closing message. A restore additionally settles unsaved edits before copying and emits
// wiederhergestellt once files in the data folder have changed.
const QString TitelSicherung = QStringLiteral("Datensicherung");
const QString TitelWiederherstellung = QStringLiteral("Daten Wiederherstellung");

} // namespace

SicherungsRahmen::SicherungsRahmen(Rueckfragen& rueckfragen, const Umgebung& umgebung, QWidget* parent)
    : QGroupBox(QStringLiteral("Sichern auf USB Stick"), parent), m_rueckfragen(rueckfragen), m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("SicherungsRahmen"));
    m_sichernKnopf = new QPushButton(QStringLiteral("Sichern"), this);
    m_sichernKnopf->setObjectName(QStringLiteral("Command10"));
    m_wiederherstellenKnopf = new QPushButton(QStringLiteral("Wiederherstellen"), this);
    m_wiederherstellenKnopf->setObjectName(QStringLiteral("Command11"));
    m_fortschritt = new QProgressBar(this);
    m_fortschritt->setObjectName(QStringLiteral("PB1"));
    // fortschritt passes this maximum on to fortschrittswert, so the bar counts in percent, not in
    // files.
    m_fortschritt->setRange(0, 100);
    m_fortschritt->setValue(0);
    m_dateiliste = new QListWidget(this);
    m_dateiliste->setObjectName(QStringLiteral("File1"));
    m_dateiliste->setToolTip(sicherung::Muster);
    // The list stays hidden, yet each run that reaches the copying still fills it.
    m_dateiliste->hide();

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_sichernKnopf);
    knoepfe->addWidget(m_wiederherstellenKnopf);
    knoepfe->addStretch();
    // Constructed with this, the column becomes the layout of the frame; addLayout then takes
    // ownership of the button row, which was created without a parent.
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(knoepfe);
    spalte->addWidget(m_fortschritt);
    spalte->addWidget(m_dateiliste);

    connect(m_sichernKnopf, &QPushButton::clicked, this, &SicherungsRahmen::sichern);
    connect(m_wiederherstellenKnopf, &QPushButton::clicked, this, &SicherungsRahmen::wiederherstellen);
}

// Whenever this returns nullopt the user has already been told why, so callers just return. nichts
// is the closing sentence of that message, saying that nothing was done.
std::optional<QString> SicherungsRahmen::stickOrdner(bool schreiben, const QString& titel, const QString& nichts)
{
    // Without a source of media the list is empty, and the case is reported like a missing stick.
    const QList<Wechselmedium> medien =
        m_umgebung.wechselmedien ? m_umgebung.wechselmedien->medien() : QList<Wechselmedium>{};
    if (medien.isEmpty()) {
        // Never fall back to a folder on the fixed disk: that would be no backup at all.
        m_umgebung.melde(QStringLiteral("Es wurde kein USB Stick gefunden.\n\nBitte stecken Sie einen USB Stick "
                                        "ein, warten Sie, bis er erkannt ist, und versuchen Sie es noch einmal. %1")
                             .arg(nichts),
                         titel, Knoepfe::Ok, Symbol::Warnung);
        return std::nullopt;
    }
    // A restore only reads, so a write-protected stick serves it; a backup takes the first stick that
    // can be written.
    for (const Wechselmedium& m : medien) {
        // The order of the media decides. With a write-protected stick first and a writable one
        // second, a backup goes to the second, while a restore reads from the first, whether or
        // not it holds a backup folder.
        if (!schreiben || !m.nurLesen)
            return sicherung::ordnerAuf(m.einhaengepunkt);
    }
    // Reached only for a backup when every medium is write-protected. The list is not empty here,
    // so first() is valid.
    m_umgebung.melde(QStringLiteral("Der USB Stick %1 ist schreibgeschützt.\n\nBitte heben Sie den Schreibschutz "
                                    "auf oder stecken Sie einen anderen USB Stick ein. %2")
                         .arg(sicherung::anzeige(medien.first().einhaengepunkt), nichts),
                     titel, Knoepfe::Ok, Symbol::Warnung);
    return std::nullopt;
}

void SicherungsRahmen::fortschritt(int erledigt, int gesamt)
{
    // Zero is handled apart, which also covers the call (0, 0) for a folder without matching
    // files.
    if (erledigt == 0)
        m_fortschritt->setValue(m_fortschritt->minimum());
    else
        m_fortschritt->setValue(sicherung::fortschrittswert(m_fortschritt->maximum(), erledigt, gesamt));
}

void SicherungsRahmen::listeZeigen(const QStringList& namen)
{
    m_dateiliste->clear();
    m_dateiliste->addItems(namen);
}

void SicherungsRahmen::sichern()
{
    // Any answer other than Ok ends the command before media are looked up or files touched.
    if (m_umgebung.melde(QStringLiteral("Bitte stecken Sie zur Datensicherung einen USB Stick in einen Ihrer USB "
                                        "Anschlüße und drücken Sie die OK Taste"),
                         TitelSicherung, Knoepfe::OkAbbrechen)
        != Antwort::Ok)
        return;
    const auto ziel = stickOrdner(true, TitelSicherung, QStringLiteral("Es wurde nichts gesichert."));
    if (!ziel)
        return;
    // The call returns only when the run is over, and the lambda is used only during it, so
    // capturing this is enough.
    const sicherung::Lauf lauf = sicherung::sichern(
        m_umgebung.datenordner, *ziel, [this](int erledigt, int gesamt) { fortschritt(erledigt, gesamt); },
        kopierer);
    // Filled after a failure too; the names are those found in the folder, not those copied.
    listeZeigen(lauf.gelistet);
    if (lauf.ergebnis)
        m_umgebung.melde(QStringLiteral("Daten auf %1 gesichert!").arg(sicherung::anzeige(*ziel)),
                         QStringLiteral("Datensicherug"));
    else
        m_umgebung.melde(lauf.ergebnis.meldung, TitelSicherung, Knoepfe::Ok, Symbol::Warnung);
    // Reset after the message, so the bar keeps its last value until melde has returned.
    m_fortschritt->setValue(m_fortschritt->minimum());
}

void SicherungsRahmen::wiederherstellen()
{
    if (m_umgebung.melde(QStringLiteral("Bitte stecken Sie den USB Stick mit den gesicherten Daten in Ihren USB "
                                        "Anschluß: und drücken Sie die OK Taste"),
                         TitelSicherung, Knoepfe::OkAbbrechen)
        != Antwort::Ok)
        return;
    // With false a write-protected stick is accepted. The stick is sought before the question
    // about unsaved edits, so nobody has to settle them for a restore that cannot start.
    const auto quelle = stickOrdner(false, TitelWiederherstellung, QStringLiteral("Es wurde nichts wiederhergestellt."));
    if (!quelle)
        return;
    // The reload after the restore discards unsaved edits: they are settled first, and a save the
    // user wanted that failed stops the restore before anything is copied.
    if (!m_rueckfragen.ungesichertesKlaeren())
        return;
    const sicherung::Lauf lauf = sicherung::wiederherstellen(
        *quelle, m_umgebung.datenordner, [this](int erledigt, int gesamt) { fortschritt(erledigt, gesamt); },
        kopierer);
    listeZeigen(lauf.gelistet);
    // After a restore that stopped partway the data folder holds some restored files; the year is
    // reloaded all the same, so no later save writes the old data from memory over them.
    if (lauf.ergebnis || !lauf.kopiert.isEmpty())
        emit wiederhergestellt();
    // The signal goes out before the message. If the third of five files fails, two are already
    // replaced, so the signal is sent and the warning follows; if the first fails, kopiert is
    // empty and only the warning appears.
    if (lauf.ergebnis)
        m_umgebung.melde(QStringLiteral("Daten von %1 wieder hergestellt!").arg(sicherung::anzeige(*quelle)),
                         TitelWiederherstellung);
    else
        m_umgebung.melde(lauf.ergebnis.meldung, TitelWiederherstellung, Knoepfe::Ok, Symbol::Warnung);
    m_fortschritt->setValue(m_fortschritt->minimum());
}
