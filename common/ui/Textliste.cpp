// The texts, marks and keys of a name list, handed to its view row by row as the view asks for them.
#include "Textliste.h"

#include <utility>

namespace listen {

Textliste::Textliste(Art art, QObject* parent)
    : QAbstractListModel(parent)
    , m_art(std::move(art))
{
}

bool Textliste::texteSetzen(const QStringList& texte, const std::vector<bool>& marken)
{
    // The comparison is by content and order, so a newly built list with equal names still counts
    // as the same; the same names in another order reset the model.
    if (texte == m_texte) {
        markenSetzen(marken);
        return false;
    }
    beginResetModel();
    m_texte = texte;
    // Keeps one mark per text even in a list without marks; markiert and markenSetzen index by row
    // and rely on the equal lengths.
    m_marken.assign(static_cast<std::size_t>(m_texte.size()), false);
    if (m_art.marken)
        for (std::size_t i = 0; i < m_marken.size() && i < marken.size(); ++i)
            m_marken[i] = marken[i];
    endResetModel();
    return true;
}

void Textliste::markenSetzen(const std::vector<bool>& marken)
{
    if (!m_art.marken)
        return;
    // Runs of changed rows, each reported once.
    const auto neu = [&marken](std::size_t i) { return i < marken.size() && marken[i]; };
    const std::size_t n = m_marken.size();
    for (std::size_t i = 0; i < n;) {
        if (neu(i) == m_marken[i]) {
            ++i;
            continue;
        }
        // The run is stored before it is reported, so a view that reads back during the signal
        // gets the new marks. With old marks 0000 and new 0110, von is 1, i stops at 3 and rows 1
        // to 2 are reported.
        const std::size_t von = i;
        for (; i < n && neu(i) != m_marken[i]; ++i)
            m_marken[i] = neu(i);
        emit dataChanged(index(static_cast<int>(von)), index(static_cast<int>(i - 1)), {Qt::CheckStateRole});
    }
}

bool Textliste::markiert(int zeile) const
{
    return zeile >= 0 && zeile < m_texte.size() && m_marken[static_cast<std::size_t>(zeile)];
}

int Textliste::rowCount(const QModelIndex& eltern) const
{
    // Rows have no children; without this a tree view would find the whole list again under each
    // row.
    return eltern.isValid() ? 0 : static_cast<int>(m_texte.size());
}

QVariant Textliste::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.column() != 0 || index.row() >= m_texte.size())
        return {};
    const int zeile = index.row();
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_texte[zeile];
    case Qt::CheckStateRole:
        // An invalid QVariant makes the view draw no check box at all, while Unchecked would draw
        // an empty one.
        return m_art.marken ? QVariant(markiert(zeile) ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::UserRole:
        return m_art.schluessel ? QVariant(QStringLiteral("Zeile ") + QString::number(zeile + 1)) : QVariant();
    default:
        return {};
    }
}

QVariant Textliste::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    // Without a heading the base class answers, which gives the section number, "1" for this
    // column.
    if (abschnitt == 0 && richtung == Qt::Horizontal && rolle == Qt::DisplayRole && !m_art.kopf.isEmpty())
        return m_art.kopf;
    return QAbstractListModel::headerData(abschnitt, richtung, rolle);
}

Qt::ItemFlags Textliste::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

} // namespace listen
