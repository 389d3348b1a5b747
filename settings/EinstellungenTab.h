// The "Einstellungen" tab: the prices and dates of the loaded year, the two advance-payment switches and
// the club data, their two "Speichern" buttons, and the questions asked when the tab is left unsaved.
#pragma once

#include "Einstellungen.h"
#include "Programmzustand.h"
#include "Umgebung.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <functional>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class EinstellungenTab : public QWidget {
    Q_OBJECT
public:
    // zustand and umgebung must outlive the tab.
    EinstellungenTab(Programmzustand& zustand, const Umgebung& umgebung, QWidget* parent = nullptr);

signals:
    // Every statement page must be redrawn; emitted after each successful save.
    void seitenZeichnen();

public:
    // Fills the tab and the program state from Config.ini and Config1.ini for zustand.Jahr, carrying last
    // year's prices into the calendar year when it has none. Leaves EinstellungenGespeichert as it is.
    void EinstellungenLaden();
    // The heading "Preise für das Jahr " + Jahr.
    void ueberschriftSetzen();
    // Both calendars show the date d (start-up).
    void kalenderAufDatum(QDate d);
    // Both calendars move to the year zustand.Jahr, keeping day and month.
    void kalenderAufJahr();

    // Save the prices of zustand.Jahr or the club data; on success the snapshots and variables follow
    // the fields, EinstellungenGespeichert becomes true, the pages are redrawn and
    // "Datenänderung ist gespeichert !" is shown. On failure a message names the file or field and
    // fields, flag and snapshots stay as they are; the result is then false.
    bool PreiseSpeichern();
    bool VereinsdatenSpeichern();

    // Puts the snapshots back into the fields where they are not empty; the ledgers stay as they are.
    void EinstellungenZuruecksetzen();

    // Another tab than "Einstellungen" was selected: asks at most one question about unsaved settings.
    void beimVerlassen();
    // The program is about to end (or the year is reloaded): asks about unsaved prices and then about
    // changed club data, so no edit is lost without a question. A save that fails leaves
    // EinstellungenGespeichert false. With mitAbbrechen the questions also offer "Abbrechen"; false
    // when the user chose it (what was answered before stays done, nothing else changes).
    bool beimBeenden(bool mitAbbrechen = false);
    // True while a club-data field or the salutation differs from what was last loaded or saved.
    bool vereinsdatenGeaendert() const;

    // Places the backup frame in the frame "Vereinsdaten", below the club data; the tab takes it over.
    void setzeSicherungsrahmen(QWidget* rahmen);

private:
    einstellungen::Einstellungsfelder felderLesen() const;
    void felderSchreiben(const einstellungen::Einstellungsfelder& f);
    void bearbeitet();
    void abrechnungsdatumGewaehlt(QDate d);
    void ueberweisdatumGewaehlt(QDate d);
    Antwort fragen(const QString& text, bool mitAbbrechen) const;
    Antwort preisfrage(bool mitAbbrechen);
    bool vereinsfrage(bool mitAbbrechen);

    Programmzustand& m_zustand;
    const Umgebung& m_umgebung;

    QLabel* m_ueberschrift = nullptr;
    std::array<QLineEdit*, 9> m_text4{}; // item 7 does not exist
    QLabel* m_label7 = nullptr;
    QCalendarWidget* m_calendar1 = nullptr;
    QCalendarWidget* m_calendar2 = nullptr;
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QPushButton* m_command5 = nullptr;
    std::array<QLineEdit*, 6> m_text6{};
    QCheckBox* m_giroCode = nullptr; // "GiroCode auf den Abrechnungen", saved with the club data
    QComboBox* m_c1 = nullptr;
    QPushButton* m_command7 = nullptr;
    QWidget* m_sicherungsplatz = nullptr;

    // The salutation as last loaded or saved: its edit is asked about and put back like the six
    // club-data fields, so a changed salutation is never dropped without a question.
    QString m_alteAnrede;
};
