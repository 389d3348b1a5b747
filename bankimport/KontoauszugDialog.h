// The review of a statement before anything is booked: one row per proposal with its tick, date,
// editable text, amount, member, statement year and note; "Übernehmen" hands the rows back, "Abbrechen" books nothing.
#pragma once

#include "Vorschlag.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QComboBox;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

class KontoauszugDialog : public QDialog {
    Q_OBJECT
public:
    enum Spalte { Uebernehmen, Datum, Text, Betrag, Mitglied, Abrechnungsjahr, Hinweis, Spalten };

    // kontext must outlive the dialog. zusammenfassung is shown above the table, hinweise (entries not
    // taken, files refused) below it.
    KontoauszugDialog(std::vector<kontoauszug::Vorschlag> vorschlaege, const kontoauszug::Kontext& kontext,
                      const QString& zusammenfassung, const QStringList& hinweise, QWidget* eltern = nullptr);

    // The proposals with the user's ticks, texts, members and statement years.
    const std::vector<kontoauszug::Vorschlag>& vorschlaege() const { return m_vorschlaege; }

private:
    void zeileZeigen(int zeile);
    // A choice in one row can change the notes of the rows below it.
    void alleZeigen();
    void eintragGeaendert(QTableWidgetItem* item);
    void mitgliedGewaehlt(int zeile, QComboBox* auswahl);
    void jahrGewaehlt(int zeile, QComboBox* auswahl);
    void uebernehmenZaehlen();

    std::vector<kontoauszug::Vorschlag> m_vorschlaege;
    const kontoauszug::Kontext& m_kontext;
    QTableWidget* m_tabelle = nullptr;
    QLabel* m_anzahl = nullptr;
    bool m_fuellen = false; // the table is being filled: its change signals are not the user's
};
