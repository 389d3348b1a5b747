// The "Stammdaten" tab: the member list, the member data fields and meter readings of the loaded year,
// and the buttons that create, save and delete members and save meter readings.
#pragma once

#include "Mitgliederbestand.h"
#include "Mitgliedsbearbeitung.h"
#include "Rueckfragen.h"
#include "Umgebung.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QModelIndex;
class QTreeView;
namespace listen {
class Textliste;
}

class StammdatenTab : public QWidget {
    Q_OBJECT
public:
    enum class Gruppe { Mitgliedsdaten, Zaehler };

    // The three references must outlive the tab. The tab is built empty; the window shows a loaded
    // year with jahrAnzeigen and the heading with ueberschriftSetzen.
    StammdatenTab(Mitgliederbestand& mitglieder, Rueckfragen& rueckfragen, const Umgebung& umgebung,
                  QWidget* parent = nullptr);

    // A year was loaded: the member list is rebuilt, the fields emptied and the selected member shown;
    // with ersterMitglied (start-up) or when no member was selected, the first one.
    void jahrAnzeigen(bool ersterMitglied);
    // Shows the selected member (fields 0-11, the readings and both consumptions) and makes its row of
    // ListView2 the current one. A selection outside the member list leaves every field empty and no
    // row current.
    void MitgliedAnzeigen();
    // Empties the member data fields (Text3) or the meter fields (Text1). The ledgers' edit state is not
    // touched: unsaved postings stay asked about.
    void FelderLeeren(Gruppe gruppe);
    // The heading Label18, "Stammdaten " + Vereinsname.
    void ueberschriftSetzen(const QString& text);
    // The member shown, as a position in the year's members; -1 while a new member is typed.
    int mitgliedIndex() const { return m_index; }

signals:
    // The member file of the loaded year was written: the window loads the year again.
    void mitgliederGeschrieben();

private:
    void aufbauen();
    void mitgliedGeklickt(const QModelIndex& zeile);
    // The row of MitgliedIndex becomes the current one, without showing the member again.
    void zeileZeigen();
    void neuAnlegen();
    void speichern();
    void loeschen();
    void zaehlerOk();
    void verbrauchAnzeigen();
    mitgliedsbearbeitung::Satzfelder felder() const;
    bool felderPruefen(const mitgliedsbearbeitung::Satzfelder& felder);
    // Writes the member file of the year with aenderung after the window settled the unsaved edits of
    // the other tabs; reports a failure (naming the file, then wasNicht) and returns false then, with
    // the members as before.
    bool schreiben(const std::function<Ergebnis()>& aenderung, const QString& wasNicht);

    Mitgliederbestand& m_mitglieder;
    Rueckfragen& m_rueckfragen;
    const Umgebung& m_umgebung;
    int m_index = -1;            // MitgliedIndex: the member shown, -1 for a new one

    QLabel* m_ueberschrift = nullptr;
    std::array<QLineEdit*, 12> m_mitgliedsfelder {}; // record fields 0-11
    std::array<QLineEdit*, 6> m_zaehlerfelder {};    // Strom: start, end, consumption; Wasser: the same
    QPushButton* m_speichernKnopf = nullptr;
    QPushButton* m_loeschenKnopf = nullptr;
    QPushButton* m_neuKnopf = nullptr;
    QPushButton* m_zaehlerOkKnopf = nullptr;
    QTreeView* m_mitgliederliste = nullptr;
    listen::Textliste* m_mitgliederzeilen = nullptr; // its rows
    bool m_zeileWirdGesetzt = false; // the program moves the current row: no member to show
};
