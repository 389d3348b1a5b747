// The main window: the top area with club name and year selection, the four tabs, start-up, loading a
// year, the questions about unsaved edits on a tab change and at the end of the program.
#pragma once

#include "Ergebnis.h"
#include "Programmzustand.h"
#include "Umgebung.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class StammdatenTab;
class DruckvorlagenTab;
class KontofuehrungTab;
class EinstellungenTab;
class SicherungsRahmen;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // umgebung must outlive the window. The window is built empty; starten() loads the data.
    explicit Form1(const Umgebung& umgebung, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: club name, calendar year, member files, ledger, settings, statements, first member.
    void starten();
    // Reloads everything that belongs to the loaded year Jahr from the data files. False when the member
    // file of Jahr is missing or unreadable; then nothing changed.
    bool JahrLaden();
    // The "Laden" button: loads the year shown in the year field when its member file exists.
    void ladenGeklickt();

    Programmzustand& zustand() { return m_zustand; }
    StammdatenTab* stammdaten() const { return m_stammdaten; }
    DruckvorlagenTab* druckvorlagen() const { return m_druckvorlagen; }
    KontofuehrungTab* kontofuehrung() const { return m_konto; }
    EinstellungenTab* einstellungen() const { return m_einstellungen; }
    SicherungsRahmen* sicherung() const { return m_sicherung; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void aufbauen();
    void warnen(const Ergebnis& e) const; // a failed file operation, as a warning naming the file
    void vereinsnameAnzeigen();
    void vereinsnameSpeichern();
    void jahrSchritt(int schritt);
    void tabGewechselt(int index);
    void einstellungenLaden();
    bool kontoUngesichert() const;
    bool kontoFrageStellen();
    bool darfBeenden();

    const Umgebung& m_umgebung;
    Programmzustand m_zustand;

    QLabel* m_titel = nullptr;       // Label1_0
    QLabel* m_vereinsname = nullptr; // Label1_1
    QLineEdit* m_vereinsEingabe = nullptr; // Text5
    QPushButton* m_vereinsOk = nullptr;    // Command22
    QLineEdit* m_jahrFeld = nullptr;       // Text2
    QTabWidget* m_tabs = nullptr;          // SSTab1
    StammdatenTab* m_stammdaten = nullptr;
    DruckvorlagenTab* m_druckvorlagen = nullptr;
    KontofuehrungTab* m_konto = nullptr;
    EinstellungenTab* m_einstellungen = nullptr;
    SicherungsRahmen* m_sicherung = nullptr;
};
