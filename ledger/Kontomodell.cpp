// Rows keep only what the balance needs; the texts of a row come from kontoansicht when it is shown.
#include "Kontomodell.h"

#include "Buchung.h"
#include "Felder.h"
#include "Kontoansicht.h"
#include "Zahlen.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace {

const QString kUnsoliderHinweis = QStringLiteral("Diese Zeile der Kontodatei ist unvollständig oder fehlerhaft. "
                                                 "Sie bleibt erhalten, zählt aber nicht zum Kontostand.");
constexpr int kSpalten = 5;

} // namespace

Kontomodell::Kontomodell(QObject* parent)
    : QAbstractTableModel(parent), m_rot(rotAuf(QGuiApplication::palette().color(QPalette::Base)))
{
}

QColor Kontomodell::rotAuf(const QColor& grund)
{
    // Plain red loses its contrast on a dark ground; there it is lightened towards the text.
    return grund.lightness() < 128 ? QColor(255, 110, 100) : QColor(Qt::red);
}

namespace {

bool ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// An amount written "#0,00" (at most 13 integer digits, "-" allowed) read without a text of its own:
// cents / 100 is the double nearest to the written decimal, as zahlen::leseDouble reads it.
std::optional<double> zweiStellen(QStringView t)
{
    const qsizetype n = t.size();
    const qsizetype a = n > 0 && t[0] == u'-' ? 1 : 0;
    if (n - a < 4 || n - a > 16 || t[n - 3] != u',')
        return std::nullopt;
    qint64 cent = 0;
    for (qsizetype i = a; i < n; ++i) {
        if (i == n - 3)
            continue;
        if (!ziffer(t[i]))
            return std::nullopt;
        cent = cent * 10 + (t[i].unicode() - u'0');
    }
    const double wert = static_cast<double>(cent) / 100.0;
    return wert == 0 ? 0.0 : (a ? -wert : wert);
}

} // namespace

Kontomodell::Posten Kontomodell::lesen(const QString& zeile)
{
    Posten p;
    // The common line "dd.mm.yyyy;Vorgang;#0,00;#0,00" is read in place; any other through the full rule.
    qsizetype trenner[4] = {-1, -1, -1, -1};
    int anzahl = 0;
    for (qsizetype pos = zeile.indexOf(u';'); pos >= 0 && anzahl < 4; pos = zeile.indexOf(u';', pos + 1))
        trenner[anzahl++] = pos;
    if (anzahl >= 3 && buchung::istDatum(QStringView(zeile).left(trenner[0]))) {
        const QStringView z(zeile);
        const auto ein = zweiStellen(z.mid(trenner[1] + 1, trenner[2] - trenner[1] - 1));
        const auto ab = zweiStellen(anzahl == 4 ? z.mid(trenner[2] + 1, trenner[3] - trenner[2] - 1) : z.mid(trenner[2] + 1));
        if (ein && ab) {
            p.einzahlung = static_cast<float>(*ein);
            p.abheben = static_cast<float>(*ab);
            p.gueltig = true;
            return p;
        }
    }
    if (const auto b = buchung::betraege(felder::aufteilen(zeile))) {
        p.einzahlung = static_cast<float>(b->einzahlung);
        p.abheben = static_cast<float>(b->abheben);
        p.gueltig = true;
    }
    return p;
}

void Kontomodell::saldenAb(qsizetype von)
{
    // The same steps as kontoansicht::aufbauen: add the deposit, then subtract the withdrawal, in singles.
    float saldo = von > 0 ? m_posten[static_cast<std::size_t>(von - 1)].saldo : 0.0f;
    for (auto i = static_cast<std::size_t>(von); i < m_posten.size(); ++i) {
        Posten& p = m_posten[i];
        if (p.gueltig) {
            saldo = saldo + p.einzahlung;
            saldo = saldo - p.abheben;
        }
        p.saldo = saldo;
    }
}

void Kontomodell::setzen(const QStringList& liste, bool neu)
{
    m_zwischenZeile = -1;
    if (neu) {
        beginResetModel();
        m_zeilen = liste;
        m_posten.clear();
        m_posten.reserve(static_cast<std::size_t>(liste.size()));
        for (const QString& zeile : liste)
            m_posten.push_back(lesen(zeile));
        saldenAb(0);
        endResetModel();
        return;
    }

    // The shown rows and the new ones share a beginning and an end; only the middle is read again.
    const qsizetype alt = m_zeilen.size();
    const qsizetype n = liste.size();
    qsizetype vorne = 0;
    while (vorne < alt && vorne < n && m_zeilen[vorne] == liste[vorne])
        ++vorne;
    if (vorne == alt && vorne == n)
        return;
    qsizetype hinten = 0;
    while (hinten < alt - vorne && hinten < n - vorne && m_zeilen[alt - 1 - hinten] == liste[n - 1 - hinten])
        ++hinten;
    const qsizetype altMitte = alt - vorne - hinten;
    const qsizetype neuMitte = n - vorne - hinten;
    const auto pos = static_cast<std::ptrdiff_t>(vorne);

    if (altMitte > 0 && altMitte != neuMitte) {
        beginRemoveRows({}, static_cast<int>(vorne), static_cast<int>(vorne + altMitte - 1));
        m_zeilen.remove(vorne, altMitte);
        m_posten.erase(m_posten.begin() + pos, m_posten.begin() + pos + altMitte);
        endRemoveRows();
    }
    if (neuMitte > 0 && altMitte != neuMitte) {
        std::vector<Posten> neue;
        neue.reserve(static_cast<std::size_t>(neuMitte));
        for (qsizetype i = vorne; i < vorne + neuMitte; ++i)
            neue.push_back(lesen(liste[i]));
        beginInsertRows({}, static_cast<int>(vorne), static_cast<int>(vorne + neuMitte - 1));
        m_posten.insert(m_posten.begin() + pos, neue.begin(), neue.end());
        m_zeilen = liste;
        saldenAb(vorne);
        endInsertRows();
    } else {
        for (qsizetype i = vorne; i < vorne + neuMitte; ++i)
            m_posten[static_cast<std::size_t>(i)] = lesen(liste[i]);
        m_zeilen = liste;
        saldenAb(vorne);
    }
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
    return parent.isValid() ? 0 : static_cast<int>(m_posten.size());
}

int Kontomodell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kSpalten; }

QVariant Kontomodell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kSpalten)
        return {};
    const qsizetype zeile = index.row();
    const int spalte = index.column();
    const Posten& p = m_posten[static_cast<std::size_t>(zeile)];
    switch (role) {
    case Qt::DisplayRole:
        return spalten(zeile)[static_cast<std::size_t>(spalte)];
    case Qt::UserRole:
        return spalte == 0 ? QVariant(QStringLiteral("Zeile ") + QString::number(zeile + 1)) : QVariant();
    case Qt::TextAlignmentRole:
        return spalte >= 2 ? QVariant(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::ToolTipRole:
        return p.gueltig ? QVariant() : QVariant(kUnsoliderHinweis);
    case Qt::ForegroundRole:
        if (!p.gueltig)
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
        m_zwischenSpalten = kontoansicht::zeile(m_zeilen[zeile], zeile, m_posten[static_cast<std::size_t>(zeile)].saldo).spalten;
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
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
