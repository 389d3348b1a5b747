// The frame "Sichern auf USB Stick" of the settings tab: backup to and restore from the USB stick.
#pragma once

#include "Sicherung.h"
#include "Umgebung.h"

#include <QGroupBox>
#include <functional>
#include <optional>

class QListWidget;
class QProgressBar;
class QPushButton;
struct Programmzustand;

class SicherungsRahmen : public QGroupBox {
    Q_OBJECT
public:
    // umgebung must outlive the frame. The frame keeps no program state of its own: a restore
    // changes the data files, and jahrLaden brings them into the program.
    SicherungsRahmen(Programmzustand& zustand, const Umgebung& umgebung, QWidget* parent = nullptr);

signals:
    // Loads the selected year again; emitted after a restore has replaced files.
    void jahrLaden();
    // Emitted before a restore copies anything, so the window settles what the reload would discard
    // (unsaved ledger postings and settings); a receiver sets weiter false to stop the restore.
    // Connect it directly; unconnected, nothing is asked.
    void vorDemNeuLaden(bool& weiter);

public:
    // Copies one file; tests replace it to make a copy fail.
    sicherung::Kopierfunktion kopierer = sicherung::kopieren;

    // The click handlers of "Sichern" (Command10) and "Wiederherstellen" (Command11).
    void sichern();
    void wiederherstellen();

private:
    // The backup folder on the first removable medium (for schreiben the first one not mounted
    // read-only). Without such a medium the user is told, titled titel, and nothing is returned.
    std::optional<QString> stickOrdner(bool schreiben, const QString& titel, const QString& nichts);
    void fortschritt(int erledigt, int gesamt);
    void listeZeigen(const QStringList& namen);

    const Umgebung& m_umgebung;
    QPushButton* m_sichern;
    QPushButton* m_wiederherstellen;
    QProgressBar* m_balken;
    QListWidget* m_liste;
};
