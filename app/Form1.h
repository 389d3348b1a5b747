// The main window: the menu bar, the top area with club name and year selection, the four tabs and the
// status bar. It owns the state of every subsystem, builds the tabs over it, wires their signals and
// asks the questions about unsaved edits on a tab change, before a reload and at the end.
#pragma once

#include "Abrechnung.h"
#include "Einstellungsstand.h"
#include "Jahreslader.h"
#include "Konten.h"
#include "Mitgliederbestand.h"
#include "Rueckfragen.h"
#include "Umgebung.h"

#include <QMainWindow>

class QAction;
class QKeySequence;
class QTabWidget;
class Kopfzeile;
class StammdatenTab;
class DruckvorlagenTab;
class KontofuehrungTab;
class EinstellungenTab;
class SicherungsRahmen;
class Jahresabschluss;
class Kontoauszugimport;

class Form1 : public QMainWindow, private Rueckfragen {
    Q_OBJECT
public:
    // umgebung must outlive the window. The window is built empty; starten() loads the data.
    explicit Form1(const Umgebung& umgebung, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: club name, calendar year, member files, settings, statements, ledgers, first member.
    // Every file is read once and every message shown once.
    void starten();
    // Reloads everything that belongs to the loaded year from the data files. False when the member
    // file of the year is missing or unreadable; then nothing changed, except that an unreadable file is
    // marked so no member write replaces it.
    bool JahrLaden();
    // The "Laden" button: checks the member file of the year in the year field, offers to start that
    // year anew when it has none, then asks about unsaved edits and loads it.
    void ladenGeklickt();
    // "Neues Jahr anlegen…": the year after the latest one with data, created from it and loaded, after the
    // question and the unsaved edits settled.
    void neuesJahrAnlegen();
    // "Jahr abschließen…": after the audit the loaded year is closed (or a closed one opened again).
    void jahrAbschliessen();
    // "Zahlungen zuordnen…": the payments no text names for certain, assigned in a dialog.
    void zahlungenZuordnen();

    // The state of the subsystems, for reading.
    const Jahreslader& jahr() const { return m_lader; }
    const Mitgliederbestand& mitglieder() const { return m_mitglieder; }
    const Einstellungsstand& einstellungsstand() const { return m_einstellungsstand; }
    const Konten& konten() const { return m_konten; }
    const abrechnung::Seitenlauf& abrechnungen() const { return m_abrechnungen; }
    const Mitgliedskonten& mitgliedskonten() const { return m_mitgliedskonten; }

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
    // The year field with the selection, and what "Laden" would load.
    void jahrfeldZeigen();
    // After a load: every tab shows the loaded year.
    void jahrZeigen(const einstellungen::Einstellungsfelder& felder, bool ersterMitglied);
    void speichernAusloesen();
    void druckenAusloesen();
    void ueberGartolan();
    void befehleFreigeben();
    void vereinsnameSpeichern(const QString& name);
    void jahrSchritt(int schritt);
    void tabGewechselt(int index);
    void einstellungenGespeichert();
    // Before anything discards the edits in memory (loading, restoring, a member save, the end): the
    // ledger and settings questions. False when a save the user wanted failed, or (mitAbbrechen, the
    // end of the program) when the user chose "Abbrechen".
    bool ungesichertesKlaeren(bool mitAbbrechen);
    bool ungesichertesKlaeren() override { return ungesichertesKlaeren(false); }

    const Umgebung& m_umgebung;
    Mitgliederbestand m_mitglieder;
    Einstellungsstand m_einstellungsstand;
    Konten m_konten;
    abrechnung::Seitenlauf m_abrechnungen;
    Mitgliedskonten m_mitgliedskonten{m_mitglieder, m_konten, m_abrechnungen};
    Jahreslader m_lader;

    Kopfzeile* m_kopf = nullptr;
    QTabWidget* m_tabs = nullptr;
    StammdatenTab* m_stammdaten = nullptr;
    DruckvorlagenTab* m_druckvorlagen = nullptr;
    KontofuehrungTab* m_konto = nullptr;
    EinstellungenTab* m_einstellungen = nullptr;
    SicherungsRahmen* m_sicherung = nullptr;
    Jahresabschluss* m_jahresabschluss = nullptr;
    Kontoauszugimport* m_kontoauszug = nullptr;
};
