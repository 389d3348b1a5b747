// Rows keep their entries and balances; the texts of a row come from kontoansicht when it is shown.
#include "Kontomodell.h"

#include "Kontoansicht.h"
#include "Zahlen.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Tooltip for a row whose Posten is not gueltig. saldenAb passes over the amounts of such a row,
// so it repeats the balance of the row above.
const QString kUnsoliderHinweis = QStringLiteral("Diese Zeile der Kontodatei ist unvollständig oder fehlerhaft. "
                                                 "Sie bleibt erhalten, zählt aber nicht zum Kontostand.");
// Must equal the length of the array returned by spalten and of the heading array, since data and
// headerData check against it before indexing them. The balance is the last column.
constexpr int kSpalten = 5;

} // namespace

// m_grau starts as an empty brush, so data gives unsound rows no colour until grauSetzen is
// called. The red is taken from the palette once, here; a later palette change reaches the model
// only through rotSetzen.
Kontomodell::Kontomodell(QObject* parent)
    : QAbstractTableModel(parent), m_rot(rotAuf(QGuiApplication::palette().color(QPalette::Base)))
{
}

QColor Kontomodell::rotAuf(const QColor& grund)
{
    // Plain red loses its contrast on a dark ground; there it is lightened towards the text.
    return grund.lightness() < 128 ? QColor(255, 110, 100) : QColor(Qt::red);
}

void Kontomodell::saldenAb(qsizetype von)
{
    m_salden.resize(static_cast<std::size_t>(m_buchungen.size()));
    float saldo = von > 0 ? m_salden[static_cast<std::size_t>(von - 1)] : 0.0f;
    for (qsizetype i = von; i < m_buchungen.size(); ++i) {
        buchung::verbuchen(saldo, m_buchungen[i]);
        m_salden[static_cast<std::size_t>(i)] = saldo;
    }
}

void Kontomodell::setzen(const Buchungen& liste, bool neu)
{
    m_zwischenZeile = -1;
    if (neu) {
        beginResetModel();
        m_buchungen = liste;
        saldenAb(0);
        endResetModel();
        return;
    }

    // The shown rows and the new ones share a beginning and an end; only the middle changes.
    const qsizetype alt = m_buchungen.size();
    const qsizetype n = liste.size();
    qsizetype vorne = 0;
    while (vorne < alt && vorne < n && m_buchungen[vorne] == liste[vorne])
        ++vorne;
    if (vorne == alt && vorne == n)
        return;
    qsizetype hinten = 0;
    while (hinten < alt - vorne && hinten < n - vorne && m_buchungen[alt - 1 - hinten] == liste[n - 1 - hinten])
        ++hinten;
    const qsizetype altMitte = alt - vorne - hinten;
    const qsizetype neuMitte = n - vorne - hinten;

    if (altMitte > 0 && altMitte != neuMitte) {
        beginRemoveRows({}, static_cast<int>(vorne), static_cast<int>(vorne + altMitte - 1));
        m_buchungen.remove(vorne, altMitte);
        m_salden.erase(m_salden.begin() + vorne, m_salden.begin() + vorne + altMitte);
        endRemoveRows();
    }
    if (neuMitte > 0 && altMitte != neuMitte) {
        beginInsertRows({}, static_cast<int>(vorne), static_cast<int>(vorne + neuMitte - 1));
        m_buchungen = liste;
        saldenAb(vorne);
        endInsertRows();
    } else {
        m_buchungen = liste;
        saldenAb(vorne);
    }
    // A row read while rows were removed or inserted (by a view or a proxy) showed its old balance.
    m_zwischenZeile = -1;
    // Every row from the first change down shows another balance (and, when rows moved, another key).
    if (vorne < n)
        emit dataChanged(index(static_cast<int>(vorne), 0), index(static_cast<int>(n - 1), kSpalten - 1));
}

QString Kontomodell::saldoText() const { return zahlen::format(saldo(), zahlen::Muster::EuroEinLeer); }

bool Kontomodell::negativ() const
{
    // Red for a balance shown below zero; a float residue such as -0.0009 shows as 0,00 and stays black.
    return saldoText().startsWith(u'-');
}

int Kontomodell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_buchungen.size());
}

int Kontomodell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kSpalten; }

QVariant Kontomodell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kSpalten)
        return {};
    const qsizetype zeile = index.row();
    const int spalte = index.column();
    const bool gueltig = m_buchungen[zeile].gueltig();
    switch (role) {
    case Qt::DisplayRole:
        return spalten(zeile)[static_cast<std::size_t>(spalte)];
    case Qt::UserRole:
        return spalte == 0 ? QVariant(kontoansicht::zeilenschluessel(zeile)) : QVariant();
    case Qt::TextAlignmentRole:
        return spalte >= 2 ? QVariant(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::ToolTipRole:
        return gueltig ? QVariant() : QVariant(kUnsoliderHinweis);
    case Qt::ForegroundRole:
        if (!gueltig)
            return m_grau.style() == Qt::NoBrush ? QVariant() : QVariant(m_grau);
        // Red as the balance label: for a balance shown below 0, not for a residue shown as 0,00.
        if (spalte == kSpalten - 1 && m_rot.style() != Qt::NoBrush && spalten(zeile)[kSpalten - 1].startsWith(u'-'))
            return m_rot;
        return {};
    default:
        return {};
    }
}

const std::array<QString, 5>& Kontomodell::spalten(qsizetype zeile) const
{
    if (m_zwischenZeile != zeile) {
        m_zwischenSpalten = kontoansicht::zeile(m_buchungen[zeile], zeile, m_salden[static_cast<std::size_t>(zeile)]).spalten;
        m_zwischenZeile = zeile;
    }
    return m_zwischenSpalten;
}

QVariant Kontomodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kSpalten)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const std::array<QString, kSpalten> kKoepfe = {QStringLiteral("Buchungsdatum"), QStringLiteral("Vorgang"),
                                                          QStringLiteral("Einzahlung"), QStringLiteral("Abheben"),
                                                          QStringLiteral("Kontostand")};
    if (role == Qt::DisplayRole)
        return kKoepfe[static_cast<std::size_t>(section)];
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>((section < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags Kontomodell::flags(const QModelIndex& index) const
{
    // Rows can be selected but not edited in the view; their contents change through setzen.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
