// The table model behind the ledger view: the entries of the active ledger with their running balance,
// each row's texts made when the view asks for them, so a refresh costs the rows on screen.
#pragma once

#include "Buchung.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>

#include <array>
#include <vector>

class Kontomodell : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit Kontomodell(QObject* parent = nullptr);

    // Shows buchungen. neu: another ledger or a reload, the view starts over (reset). Otherwise only the
    // entries that differ from the shown ones are taken; rows are inserted, removed or changed in place
    // and the running balances recomputed from the first changed row down.
    void setzen(const Buchungen& buchungen, bool neu);

    // The running balance after the last row (single precision), as "0.00 €", and whether it shows below 0.
    float saldo() const { return m_salden.empty() ? 0.0f : m_salden.back(); }
    QString saldoText() const;
    bool negativ() const;

    // The text colour of lines that are no sound entry.
    void grauSetzen(const QBrush& grau) { m_grau = grau; }
    // The text colour of running balances below 0 (at first rotAuf the application's base colour).
    void rotSetzen(const QBrush& rot) { m_rot = rot; }
    // Red that reads on grund: plain red on a light ground, a lighter red on a dark one.
    static QColor rotAuf(const QColor& grund);

    // Display: the five columns of kontoansicht::zeile; Qt::UserRole of column 0: its key "Zeile " + (row + 1);
    // the three amount columns right-aligned; lines that are no sound entry grey with a tooltip; a running
    // balance shown below 0 red.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const std::array<QString, 5>& spalten(qsizetype zeile) const;
    void saldenAb(qsizetype von);

    Buchungen m_buchungen;
    std::vector<float> m_salden; // the running balance after each entry
    QBrush m_grau;
    QBrush m_rot;
    // The texts of the row asked last: a painted row asks for each of its cells and several roles.
    mutable qsizetype m_zwischenZeile = -1;
    mutable std::array<QString, 5> m_zwischenSpalten;
};
