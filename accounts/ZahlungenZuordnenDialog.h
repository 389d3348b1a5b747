// "Zahlungen zuordnen…": the entries that read as statement payments but name no member for certain,
// each with the members its text could mean; the treasurer picks the member and the statement year,
// or says it pays no member's statement. The dialog only shows and hands the choices back.
#pragma once

#include "Konten.h"
#include "Mitglied.h"
#include "Mitgliedskonto.h"

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QTableWidget;

class ZahlungenZuordnenDialog : public QDialog {
    Q_OBJECT
public:
    // mitgliederVon gives the member list of a statement year (this year's or last year's; nullptr for
    // any other). jahr is the loaded year.
    ZahlungenZuordnenDialog(std::vector<mitgliedskonto::OffeneZahlung> zahlungen, QString jahr,
                            std::function<const std::vector<Mitglied>*(const QString&)> mitgliederVon, QWidget* parent = nullptr);

    // The rows the treasurer decided, as assignments of their entries; rows left open are not among them.
    std::vector<Konten::Zuweisung> zuweisungen() const;

    // The texts of the member choice: leave the payment open, or say it pays nobody's statement.
    static QString offenLassenText();
    static QString keinMitgliedText();

private:
    void mitgliederFuellen(int zeile);

    std::vector<mitgliedskonto::OffeneZahlung> m_zahlungen;
    QString m_jahr;
    std::function<const std::vector<Mitglied>*(const QString&)> m_mitgliederVon;
    QTableWidget* m_tabelle = nullptr;
    std::vector<QComboBox*> m_jahre;
    std::vector<QComboBox*> m_mitglieder;
};
