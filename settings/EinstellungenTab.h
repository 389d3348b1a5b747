// The "Einstellungen" tab: the prices and dates of the loaded year, the two advance-payment switches and
// the club data, their two "Speichern" buttons, and the questions asked when the tab is left unsaved.
#pragma once

#include "Einstellungen.h"
#include "Einstellungsstand.h"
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
    // stand and umgebung must outlive the tab.
    EinstellungenTab(Einstellungsstand& stand, const Umgebung& umgebung, QWidget* parent = nullptr);

signals:
    // Every statement page must be redrawn; emitted after each successful save.
    void seitenZeichnen();

public:
    // What the fields show, as plain values (what a load keeps where a file gives nothing).
    einstellungen::Einstellungsfelder felderLesen() const;
    // The year jahr was loaded and its settings are in felder: the fields show them, the heading says
    // "Preise für das Jahr " + jahr and both calendars move to jahr, keeping day and month.
    void jahrAnzeigen(const QString& jahr, const einstellungen::Einstellungsfelder& felder);
    // Both calendars show the date d (start-up).
    void kalenderAufDatum(QDate d);

    // Save the prices of the loaded year or the club data; on success the snapshots and variables follow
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
    void kalenderAufJahr(const QString& jahr);
    void felderSchreiben(const einstellungen::Einstellungsfelder& f);
    void bearbeitet();
    void abrechnungsdatumGewaehlt(QDate d);
    void ueberweisdatumGewaehlt(QDate d);
    Antwort fragen(const QString& text, bool mitAbbrechen) const;
    Antwort preisfrage(bool mitAbbrechen);
    bool vereinsfrage(bool mitAbbrechen);

    Einstellungsstand& m_stand;
    const Umgebung& m_umgebung;

    QLabel* m_ueberschrift = nullptr;
    std::array<QLineEdit*, 7> m_preisfelder{};
    QLineEdit* m_ueberweisdatum = nullptr;
    QLabel* m_abrechnungsdatum = nullptr;
    QCalendarWidget* m_abrechnungskalender = nullptr;
    QCalendarWidget* m_ueberweiskalender = nullptr;
    QCheckBox* m_vorauszahlungStrom = nullptr;
    QCheckBox* m_vorauszahlungWasser = nullptr;
    QPushButton* m_preiseSpeichernKnopf = nullptr;
    std::array<QLineEdit*, 6> m_vereinsfelder{};
    QCheckBox* m_giroCode = nullptr; // "GiroCode auf den Abrechnungen", saved with the club data
    QComboBox* m_anrede = nullptr;
    QPushButton* m_vereinsdatenSpeichernKnopf = nullptr;
    QWidget* m_sicherungsplatz = nullptr;
};
