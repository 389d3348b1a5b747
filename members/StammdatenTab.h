// The "Stammdaten" tab: the member list, the member data fields and meter readings of the loaded year,
// and the buttons that create, save and delete members and save meter readings.
#pragma once

#include "Mitgliedsbearbeitung.h"
#include "Programmzustand.h"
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

    // zustand and umgebung must outlive the tab. The tab is built empty; Form1 fills it through
    // mitgliederlisteSetzen, ueberschriftSetzen and MitgliedAnzeigen.
    StammdatenTab(Programmzustand& zustand, const Umgebung& umgebung, QWidget* parent = nullptr);

    // Shows the member at MitgliedIndex (fields 0-11, the readings and both consumptions) and makes its
    // row of ListView2 the current one. An index outside the member list leaves every field empty and
    // no row current.
    void MitgliedAnzeigen();
    // Empties the member data fields (Text3) or the meter fields (Text1). The ledgers' edit state is not
    // touched: unsaved postings stay asked about.
    void FelderLeeren(Gruppe gruppe);
    // The rows of the member list ListView2, one per line of Namensliste (with any marker appended);
    // the row of MitgliedIndex stays the current one.
    void mitgliederlisteSetzen(const QStringList& zeilen);
    // The heading Label18, "Stammdaten " + Vereinsname.
    void ueberschriftSetzen(const QString& text);

signals:
    // Reloads the loaded year (JahrLaden). Emitted after the member file of zustand.Jahr was written.
    void jahrLaden();
    // Emitted before a member write that is followed by the reload, so the window settles what the
    // reload would discard (unsaved ledger postings); a receiver sets weiter false to stop the write.
    // Connect it directly (the answer is needed at once); unconnected, nothing is asked.
    void vorDemNeuLaden(bool& weiter);

public:

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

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
    // Writes the member file of Jahr after aenderung; reports a failure and returns false then, with the
    // lists as before. Refused while the member file may not be written (Mitgliedsdatei::schreibenErlaubt).
    bool schreiben(const std::function<void(Mitgliederlisten&)>& aenderung, const QString& wasNicht);
    void neuLaden();

    Programmzustand& m_zustand;
    const Umgebung& m_umgebung;

    QLabel* m_ueberschrift = nullptr;       // Label18
    std::array<QLineEdit*, 12> m_text3 {};  // member data, record fields 0-11
    std::array<QLineEdit*, 6> m_text1 {};   // Strom: start, end, consumption; Wasser: the same
    QPushButton* m_speichern = nullptr;     // Command1_0
    QPushButton* m_loeschen = nullptr;      // Command1_2
    QPushButton* m_neu = nullptr;           // Command14
    QPushButton* m_zaehlerOk = nullptr;     // Command2
    QTreeView* m_liste = nullptr;           // ListView2
    listen::Textliste* m_zeilen = nullptr;  // its rows
    bool m_zeileWirdGesetzt = false;        // the program moves the current row: no member to show
};
