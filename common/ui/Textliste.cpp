// The texts, marks and keys of a name list, handed to its view row by row as the view asks for them.
#include "Textliste.h"

#include <utility>

namespace listen {

Textliste::Textliste(Art art, QObject* parent)
    : QAbstractListModel(parent)
    , m_art(std::move(art))
{
}

namespace {

std::vector<Qt::CheckState> zustaendeAus(const std::vector<bool>& marken)
{
    std::vector<Qt::CheckState> z;
    z.reserve(marken.size());
    for (const bool m : marken)
        z.push_back(m ? Qt::Checked : Qt::Unchecked);
    return z;
}

} // namespace

bool Textliste::texteSetzen(const QStringList& texte, const std::vector<bool>& marken)
{
    // The empty tooltip list clears earlier tooltips, even when the texts are the same;
    // markenSetzen() with plain bools keeps them.
    return texteSetzen(texte, zustaendeAus(marken), {});
}

bool Textliste::texteSetzen(const QStringList& texte, const std::vector<Qt::CheckState>& marken, const QStringList& tipps)
{
    // Equal texts take the path without a model reset, so the view keeps its current row and
    // selection; false tells the caller that no reset happened.
    if (texte == m_texte) {
        markenSetzen(marken, tipps);
        return false;
    }
    beginResetModel();
    m_texte = texte;
    // One mark per text, also in a list without marks: markiert() and data() index m_marken by row
    // and rely on this. Missing marks stay unchecked, surplus ones are ignored.
    m_marken.assign(static_cast<std::size_t>(m_texte.size()), Qt::Unchecked);
    m_tipps.clear();
    if (m_art.marken) {
        for (std::size_t i = 0; i < m_marken.size() && i < marken.size(); ++i)
            m_marken[i] = marken[i];
        m_tipps = tipps.mid(0, m_texte.size());
    }
    endResetModel();
    return true;
}

// Passes a copy of the tooltips, because the overload replaces m_tipps while it still reads its
// argument.
void Textliste::markenSetzen(const std::vector<bool>& marken) { markenSetzen(zustaendeAus(marken), QStringList(m_tipps)); }

void Textliste::markenSetzen(const std::vector<Qt::CheckState>& marken, const QStringList& tipps)
{
    if (!m_art.marken)
        return;
    // Runs of changed rows, each reported once.
    const auto neu = [&marken](std::size_t i) { return i < marken.size() ? marken[i] : Qt::Unchecked; };
    const auto tipp = [&tipps](std::size_t i) { return tipps.value(static_cast<qsizetype>(i)); };
    // The new tooltips are in place before the first dataChanged, since a view may ask data() for
    // them during the signal; the old ones remain for the comparison.
    const QStringList alteTipps = std::exchange(m_tipps, tipps.mid(0, m_texte.size()));
    const auto anders = [&](std::size_t i) { return neu(i) != m_marken[i] || tipp(i) != alteTipps.value(static_cast<qsizetype>(i)); };
    const std::size_t n = m_marken.size();
    // With rows 1, 2 and 4 of five changed, two signals go out: 1 to 2 and 4 to 4. The inner loop
    // ends one past the run, hence i - 1.
    for (std::size_t i = 0; i < n;) {
        if (!anders(i)) {
            ++i;
            continue;
        }
        const std::size_t von = i;
        for (; i < n && anders(i); ++i)
            m_marken[i] = neu(i);
        emit dataChanged(index(static_cast<int>(von)), index(static_cast<int>(i - 1)), {Qt::CheckStateRole, Qt::ToolTipRole});
    }
}

std::vector<bool> Textliste::marken() const
{
    std::vector<bool> m;
    m.reserve(m_marken.size());
    // A partially checked row counts as not marked, as in markiert().
    for (const Qt::CheckState z : m_marken)
        m.push_back(z == Qt::Checked);
    return m;
}

bool Textliste::markiert(int zeile) const
{
    return zeile >= 0 && zeile < m_texte.size() && m_marken[static_cast<std::size_t>(zeile)] == Qt::Checked;
}

int Textliste::rowCount(const QModelIndex& eltern) const
{
    // A flat list: rows exist only under the invalid root index.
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
        // An empty QVariant makes the view draw no check box at all.
        return m_art.marken ? QVariant(m_marken[static_cast<std::size_t>(zeile)]) : QVariant();
    case Qt::ToolTipRole:
        return m_art.marken && zeile < m_tipps.size() && !m_tipps[zeile].isEmpty() ? QVariant(m_tipps[zeile]) : QVariant();
    case Qt::UserRole:
        // The key follows the position, not the text: row 0 gives "Zeile 1".
        return m_art.schluessel ? QVariant(QStringLiteral("Zeile ") + QString::number(zeile + 1)) : QVariant();
    default:
        return {};
    }
}

QVariant Textliste::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (abschnitt == 0 && richtung == Qt::Horizontal && rolle == Qt::DisplayRole && !m_art.kopf.isEmpty())
        return m_art.kopf;
    return QAbstractListModel::headerData(abschnitt, richtung, rolle);
}

Qt::ItemFlags Textliste::flags(const QModelIndex& index) const
{
    // Without Qt::ItemIsUserCheckable the standard delegate shows the mark but does not toggle it
    // on a click.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

} // namespace listen
