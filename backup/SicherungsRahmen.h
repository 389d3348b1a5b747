// The frame "Sichern auf USB Stick" of the settings tab: backup to and restore from the USB stick.
#pragma once

#include "Rueckfragen.h"
#include "Sicherung.h"
#include "Umgebung.h"

#include <QGroupBox>
#include <functional>
#include <optional>

class QListWidget;
class QProgressBar;
class QPushButton;

class SicherungsRahmen : public QGroupBox {
    Q_OBJECT
public:
    // Both references must outlive the frame. The frame keeps no program state of its own: before a
    // restore the window settles the unsaved edits (rueckfragen), and after it the window loads the
    // year again.
    SicherungsRahmen(Rueckfragen& rueckfragen, const Umgebung& umgebung, QWidget* parent = nullptr);

signals:
    // A restore has replaced files: the window loads the year again.
    void wiederhergestellt();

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

    Rueckfragen& m_rueckfragen;
    const Umgebung& m_umgebung;
    QPushButton* m_sichernKnopf;
    QPushButton* m_wiederherstellenKnopf;
    QProgressBar* m_fortschritt;
    QListWidget* m_dateiliste; // the files of the last run; the user never sees it
};
