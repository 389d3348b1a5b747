// The main window: the menu bar, the top area with club name and year selection, the four tabs, the
// status bar, start-up, loading a year, the questions about unsaved edits on a tab change and at the end
// of the program.
#pragma once

#include "Ergebnis.h"
#include "Programmzustand.h"
#include "Umgebung.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QKeySequence;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class StammdatenTab;
class DruckvorlagenTab;
class KontofuehrungTab;
class EinstellungenTab;
class SicherungsRahmen;
class Jahresabschluss;
class Kontoauszugimport;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // umgebung must outlive the window. The window is built empty; starten() loads the data.
    explicit Form1(const Umgebung& umgebung, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: club name, calendar year, member files, ledger, settings, statements, first member.
    // Every file is read once and every message shown once; the window ends as a reload of the year
    // would leave it.
    void starten();
    // Reloads everything that belongs to the loaded year Jahr from the data files. False when the member
    // file of Jahr is missing or unreadable; then nothing changed, except that an unreadable file is
    // marked so no member write replaces it.
    bool JahrLaden();
    // The "Laden" button: checks the member file of the year in the year field, offers to start that
    // year anew when it has none, then asks about unsaved edits and loads it.
    void ladenGeklickt();

    Programmzustand& zustand() { return m_zustand; }
    StammdatenTab* stammdaten() const { return m_stammdaten; }
    DruckvorlagenTab* druckvorlagen() const { return m_druckvorlagen; }
    KontofuehrungTab* kontofuehrung() const { return m_konto; }
    EinstellungenTab* einstellungen() const { return m_einstellungen; }
    SicherungsRahmen* sicherung() const { return m_sicherung; }
    // The year's end commands (public slots kassenbericht() and exportieren()), for buttons and menus.
    Jahresabschluss* jahresabschluss() const { return m_jahresabschluss; }
    // The command "Kontoauszug einlesen…" (public slot einlesen()), for the button and the menu.
    Kontoauszugimport* kontoauszug() const { return m_kontoauszug; }

    // The menu commands, also found by objectName ("Aktion_Laden", ...). Each runs what its button
    // runs: Laden (F5), Drucken… (Ctrl+P, on the "Druckvorlagen" tab), Speichern (Ctrl+S, what the
    // current tab saves), Sichern, Wiederherstellen, Beenden (Ctrl+Q), Rückgängig (Ctrl+Z), Über Gartolan.
    QAction* aktion(const QString& name) const;

    // True while a ledger or the settings hold edits their files do not have (the title's [*]).
    bool ungespeicherteAenderungen() const;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void aufbauen();
    void menuesAufbauen();
    QAction* neueAktion(const QString& text, const QString& name, const QKeySequence& taste);
    // The title "Kleingarten Gartolan – <club name> <Jahr>[*]" and the unsaved marker.
    void titelSetzen();
    void aenderungsmarkeSetzen();
    // The year field's tooltip and the "Laden" button's look while the selection is not the loaded year.
    void jahrAnzeigen();
    void zustandBeobachten();
    void speichernAusloesen();
    void druckenAusloesen();
    void ueberGartolan();
    void befehleFreigeben();
    // Gives the buttons, switches and field labels of every tab an access key that no other control
    // on screen with it has (those of the menu bar and the top area included).
    void zugriffstastenVergeben();
    void keineDatenMelden(const QString& jahr) const;
    // The member lists of jahr with last year's list, or nothing after its message (no file, unreadable).
    std::optional<Mitgliederlisten> mitgliederLesen(const QString& jahr) const;
    // The parts of a year load: the member lists taken over with the ledgers and fields emptied; the
    // ledger read and shown; everything of a year load after the member files.
    void listenUebernehmen(Mitgliederlisten neu);
    void kontoLaden();
    // neuesJahr: a year started anew, for which nothing is written until its first member is saved.
    void jahrUebernehmen(Mitgliederlisten neu, bool neuesJahr = false);
    void vereinsnameAnzeigen();
    void vereinsnameSpeichern();
    void jahrSchritt(int schritt);
    void tabGewechselt(int index);
    void einstellungenLaden();
    bool kontoUngesichert() const;
    // With mitAbbrechen the question also offers "Abbrechen"; false then changes nothing.
    bool kontoFrageStellen(bool mitAbbrechen = false);
    // Before anything discards the edits in memory (loading, restoring, a member save, the end): the
    // ledger and settings questions. False when a save the user wanted failed, or (mitAbbrechen, the
    // end of the program) when the user chose "Abbrechen".
    bool ungesichertesKlaeren(bool mitAbbrechen = false);

    const Umgebung& m_umgebung;
    Programmzustand m_zustand;

    QLabel* m_titel = nullptr;       // Label1_0
    QLabel* m_vereinsname = nullptr; // Label1_1
    QLineEdit* m_vereinsEingabe = nullptr; // Text5
    QPushButton* m_vereinsOk = nullptr;    // Command22
    QLineEdit* m_jahrFeld = nullptr;       // Text2
    QPushButton* m_laden = nullptr;        // Command4
    QTabWidget* m_tabs = nullptr;          // SSTab1
    StammdatenTab* m_stammdaten = nullptr;
    DruckvorlagenTab* m_druckvorlagen = nullptr;
    KontofuehrungTab* m_konto = nullptr;
    EinstellungenTab* m_einstellungen = nullptr;
    SicherungsRahmen* m_sicherung = nullptr;
    Jahresabschluss* m_jahresabschluss = nullptr;
    Kontoauszugimport* m_kontoauszug = nullptr;
};
