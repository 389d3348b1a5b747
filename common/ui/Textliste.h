// The rows of a visible list of names: the texts, optionally a mark per row and the row keys
// "Zeile 1", "Zeile 2", ... A refresh hands over the whole list; the view then asks only for the rows
// it shows, so a club of a thousand members costs what the screen holds, not what the file holds.
#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

namespace listen {

class Textliste : public QAbstractListModel {
    Q_OBJECT
public:
    struct Art {
        QString kopf {};        // the column heading a tree view shows; empty: none asked for
        bool marken = false;    // each row shows a check mark (Qt::CheckStateRole) the user cannot change, and a tooltip
        bool schluessel = false; // Qt::UserRole of row i is "Zeile " + (i + 1)
    };

    explicit Textliste(Art art, QObject* parent = nullptr);

    // The rows become texte, with the marks marken (missing ones unmarked). The same texts keep the
    // rows as they are (current row, selection, where the view is scrolled to), change only the marks
    // and return false; other texts reset the model and return true.
    bool texteSetzen(const QStringList& texte, const std::vector<bool>& marken = {});
    // The same with marks that may be partial and a tooltip per row (missing ones none).
    bool texteSetzen(const QStringList& texte, const std::vector<Qt::CheckState>& marken, const QStringList& tipps);
    // The marks of the rows, one per row (missing ones unmarked); only rows whose mark or tooltip
    // changes are reported to the view.
    void markenSetzen(const std::vector<bool>& marken);
    void markenSetzen(const std::vector<Qt::CheckState>& marken, const QStringList& tipps = {});

    const QStringList& texte() const { return m_texte; }
    // One mark per row, true for a full check mark; all unmarked for a list without marks.
    std::vector<bool> marken() const;
    const std::vector<Qt::CheckState>& zustaende() const { return m_marken; }
    bool markiert(int zeile) const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Art m_art;
    QStringList m_texte;
    std::vector<Qt::CheckState> m_marken;
    QStringList m_tipps;
};

} // namespace listen
