// The view is computed as plain texts so that the widget only copies them into its controls.
#include "Kontoansicht.h"

#include "Buchung.h"
#include "Felder.h"
#include "Textdatei.h"
#include "Zahlen.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <unordered_map>

namespace kontoansicht {
namespace {

QString vorDemKomma(const QString& eintrag) { return eintrag.section(u',', 0, 0); }

// An amount text already written as "#0.00" ("-" only before a non-zero value, at most 13 integer
// digits, so its double keeps every digit) is its own pattern text; only other texts need the
// conversion. Saves most of the time of a large view.
bool schonZweiStellen(const QString& text)
{
    const qsizetype n = text.size();
    const qsizetype a = n > 0 && text[0] == u'-' ? 1 : 0;
    const qsizetype ganz = n - a - 3;
    if (ganz < 1 || ganz > 13 || text[n - 3] != u',')
        return false;
    for (qsizetype i = a; i < n; ++i)
        if (i != n - 3 && (text[i] < u'0' || text[i] > u'9'))
            return false;
    if (ganz > 1 && text[a] == u'0')
        return false;
    return !(a == 1 && ganz == 1 && text[1] == u'0' && text[n - 2] == u'0' && text[n - 1] == u'0');
}

QString euro(const QString& text, double wert)
{
    return schonZweiStellen(text) ? text + QStringLiteral(" €") : zahlen::format(wert, zahlen::Muster::EuroEinLeer);
}

} // namespace

namespace {

// Row i of line `zeile`; with a sound entry its amounts are added to saldo first (in singles).
Zeile zeileUndSaldo(const QString& zeile, qsizetype i, float& saldo, bool verbuchen)
{
    const QStringList f = felder::aufteilen(zeile);
    Zeile z;
    z.schluessel = QStringLiteral("Zeile ") + QString::number(i + 1);
    const auto betraege = buchung::betraege(f);
    z.gueltig = betraege.has_value();
    z.spalten[0] = f[0];
    z.spalten[1] = felder::feld(f, 1);
    if (betraege) {
        // The balance adds singles; the columns show each amount text by its value as a double.
        // An empty amount text stays empty, as the pattern leaves it.
        if (verbuchen) {
            saldo = saldo + static_cast<float>(betraege->einzahlung);
            saldo = saldo - static_cast<float>(betraege->abheben);
        }
        z.spalten[2] = f[2].trimmed().isEmpty() ? f[2] : euro(f[2], betraege->einzahlung);
        z.spalten[3] = f[3].trimmed().isEmpty() ? f[3] : euro(f[3], betraege->abheben);
    } else {
        z.spalten[2] = felder::feld(f, 2);
        z.spalten[3] = felder::feld(f, 3);
    }
    z.spalten[4] = zahlen::format(saldo, zahlen::Muster::EuroEinLeer);
    return z;
}

} // namespace

Zeile zeile(const QString& zeile, qsizetype i, float saldoNach)
{
    return zeileUndSaldo(zeile, i, saldoNach, false);
}

Ansicht aufbauen(const QStringList& buchungsliste)
{
    using zahlen::Muster;
    Ansicht a;
    a.zeilen.reserve(static_cast<std::size_t>(buchungsliste.size()));
    float saldo = 0.0f;
    for (qsizetype i = 0; i < buchungsliste.size(); ++i)
        a.zeilen.push_back(zeileUndSaldo(buchungsliste[i], i, saldo, true));
    a.saldo = saldo;
    a.saldoText = zahlen::format(saldo, Muster::EuroEinLeer);
    // Red for a balance shown below zero; a float residue such as -0.0009 shows as 0,00 and stays black.
    a.negativ = a.saldoText.startsWith(u'-');
    return a;
}

QStringList mitgliederzeilen(const QStringList& namensliste, const QString& jahr, const Umgebung& umgebung)
{
    // Files copied from Windows keep whatever case they were given there ("...2012.XLS"): the folder is
    // listed once and the names compared case-folded, as Windows compares them.
    QSet<QString> sonder;
    const QFileInfoList dateien = QDir(umgebung.datenordner)
                                      .entryInfoList({QStringLiteral("SonderAbrechnung*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : dateien)
        sonder.insert(info.fileName().toCaseFolded());
    if (sonder.isEmpty())
        return namensliste; // no special statement: every line is the name as it stands
    QStringList zeilen;
    zeilen.reserve(namensliste.size());
    for (const QString& name : namensliste) {
        const QString datei = QStringLiteral("SonderAbrechnung") + vorDemKomma(name) + jahr + QStringLiteral(".xls");
        zeilen.append(sonder.contains(datei.toCaseFolded()) ? name + QStringLiteral(" SonderAbrechnung") : name);
    }
    return zeilen;
}

namespace {

// Every surname at once over UTF-16 code units, case-sensitive like QString::contains: one pass over each
// text finds every name it contains (Aho-Corasick), so marking costs the ledger's texts plus the names,
// not members times payments.
class Namenssuche {
public:
    explicit Namenssuche(const std::vector<QString>& namen)
    {
        qsizetype zeichen = 0;
        for (const QString& n : namen)
            zeichen += n.size();
        m_knoten.reserve(static_cast<std::size_t>(zeichen) + 1);
        m_kanten.reserve(zeichen);
        m_knoten.emplace_back();
        for (std::size_t n = 0; n < namen.size(); ++n) {
            int k = 0;
            for (QChar c : namen[n]) {
                const quint64 schluessel = kante(k, c);
                auto it = m_kanten.constFind(schluessel);
                if (it == m_kanten.constEnd()) {
                    it = m_kanten.insert(schluessel, static_cast<int>(m_knoten.size()));
                    m_knoten.emplace_back();
                }
                k = it.value();
            }
            m_knoten[static_cast<std::size_t>(k)].name = static_cast<int>(n);
        }
        // The children of every node in one array, grouped by parent, for the breadth-first walk.
        std::vector<std::pair<quint64, int>> kanten;
        kanten.reserve(static_cast<std::size_t>(m_kanten.size()));
        for (auto it = m_kanten.constBegin(); it != m_kanten.constEnd(); ++it)
            kanten.emplace_back(it.key(), it.value());
        std::sort(kanten.begin(), kanten.end());
        std::vector<std::size_t>& ab = m_ab;
        ab.assign(m_knoten.size() + 1, 0);
        for (const auto& [schluessel, ziel] : kanten)
            ++ab[static_cast<std::size_t>(schluessel >> 16) + 1];
        for (std::size_t i = 1; i < ab.size(); ++i)
            ab[i] += ab[i - 1];
        // From here on a step is looked up in these arrays: the root's in one table by character, any
        // other node's among its few children.
        m_zeichen.reserve(kanten.size());
        m_ziel.reserve(kanten.size());
        for (const auto& [schluessel, ziel] : kanten) {
            m_zeichen.push_back(char16_t(schluessel & 0xFFFF));
            m_ziel.push_back(ziel);
        }
        m_wurzel.assign(0x10000, 0);
        for (std::size_t e = ab[0]; e < ab[1]; ++e)
            m_wurzel[m_zeichen[e]] = m_ziel[e];
        m_kanten.clear();
        // Failure links in breadth-first order: a node's longest proper suffix that is also a trie node.
        std::vector<int> reihe{0};
        reihe.reserve(m_knoten.size());
        for (std::size_t i = 0; i < reihe.size(); ++i) {
            const auto k = static_cast<std::size_t>(reihe[i]);
            for (std::size_t e = ab[k]; e < ab[k + 1]; ++e) {
                const QChar c(char16_t(kanten[e].first & 0xFFFF));
                const int kind = kanten[e].second;
                Knoten& neu = m_knoten[static_cast<std::size_t>(kind)];
                neu.rueckfall = k == 0 ? 0 : weiter(m_knoten[k].rueckfall, c);
                const Knoten& r = m_knoten[static_cast<std::size_t>(neu.rueckfall)];
                neu.ausgabe = r.name >= 0 ? neu.rueckfall : r.ausgabe;
                reihe.push_back(kind);
            }
        }
    }

    // Sets gefunden[n] for every name n that occurs in text.
    void suchen(QStringView text, std::vector<bool>& gefunden, std::vector<bool>& besucht) const
    {
        int k = 0;
        for (QChar c : text) {
            k = weiter(k, c);
            // A node whose names were reported once has its whole output chain reported: stop there.
            for (int a = m_knoten[static_cast<std::size_t>(k)].name >= 0 ? k : m_knoten[static_cast<std::size_t>(k)].ausgabe;
                 a > 0 && !besucht[static_cast<std::size_t>(a)]; a = m_knoten[static_cast<std::size_t>(a)].ausgabe) {
                besucht[static_cast<std::size_t>(a)] = true;
                gefunden[static_cast<std::size_t>(m_knoten[static_cast<std::size_t>(a)].name)] = true;
            }
        }
    }
    std::size_t knoten() const { return m_knoten.size(); }

private:
    struct Knoten {
        int rueckfall = 0;
        int ausgabe = 0; // the nearest node on the failure chain that ends a name; 0 for none
        int name = -1;   // the name ending here
    };
    static quint64 kante(int knoten, QChar c) { return (quint64(quint32(knoten)) << 16) | c.unicode(); }
    int weiter(int k, QChar c) const
    {
        const char16_t z = c.unicode();
        while (k != 0) {
            const auto von = m_ab[static_cast<std::size_t>(k)], bis = m_ab[static_cast<std::size_t>(k) + 1];
            for (std::size_t e = von; e < bis; ++e)
                if (m_zeichen[e] == z)
                    return m_ziel[e];
            k = m_knoten[static_cast<std::size_t>(k)].rueckfall;
        }
        return m_wurzel[z];
    }

    std::vector<Knoten> m_knoten;
    QHash<quint64, int> m_kanten;      // the trie's steps while it is built
    std::vector<std::size_t> m_ab;     // node k's steps are m_zeichen/m_ziel[m_ab[k] .. m_ab[k + 1])
    std::vector<char16_t> m_zeichen;
    std::vector<int> m_ziel;
    std::vector<int> m_wurzel;         // the root's step for every UTF-16 unit; 0 stays at the root
};

} // namespace

std::vector<bool> markierungen(const QStringList& namenszeilen, const QStringList& buchungsliste)
{
    // Only texts with "Abrechnung" can mark anyone; gathering them once keeps this linear in the ledger.
    // Each Vorgang (field 1) is looked at in its line, without a text of its own.
    static const QString kAbrechnung = QStringLiteral("Abrechnung");
    std::vector<QStringView> abrechnungen;
    for (const QString& zeile : buchungsliste) {
        const qsizetype von = zeile.indexOf(u';');
        if (von < 0)
            continue;
        const qsizetype bis = zeile.indexOf(u';', von + 1);
        const QStringView vorgang = QStringView(zeile).mid(von + 1, bis < 0 ? -1 : bis - von - 1);
        if (vorgang.contains(kAbrechnung, Qt::CaseSensitive))
            abrechnungen.push_back(vorgang);
    }
    std::vector<bool> marken(static_cast<std::size_t>(namenszeilen.size()), false);
    if (abrechnungen.empty())
        return marken;

    // Each different surname once; an empty one is in every text.
    std::vector<QString> namen;
    QHash<QString, int> nummer;
    std::vector<int> nameVon(static_cast<std::size_t>(namenszeilen.size()), -1);
    for (qsizetype i = 0; i < namenszeilen.size(); ++i) {
        const QString name = vorDemKomma(namenszeilen[i]);
        if (name.isEmpty()) {
            marken[static_cast<std::size_t>(i)] = true;
            continue;
        }
        auto it = nummer.constFind(name);
        if (it == nummer.constEnd()) {
            it = nummer.insert(name, static_cast<int>(namen.size()));
            namen.push_back(name);
        }
        nameVon[static_cast<std::size_t>(i)] = it.value();
    }
    const Namenssuche suche(namen);
    std::vector<bool> gefunden(namen.size(), false);
    std::vector<bool> besucht(suche.knoten(), false);
    for (QStringView vorgang : abrechnungen)
        suche.suchen(vorgang, gefunden, besucht);
    for (std::size_t i = 0; i < marken.size(); ++i)
        if (nameVon[i] >= 0 && gefunden[static_cast<std::size_t>(nameVon[i])])
            marken[i] = true;
    return marken;
}

void markierungenDazu(const QStringList& namenszeilen, const QString& zeile, std::vector<bool>& marken)
{
    // One text: the plain search, each surname in it, is cheaper than building the automaton.
    const qsizetype von = zeile.indexOf(u';');
    if (von < 0)
        return;
    const qsizetype bis = zeile.indexOf(u';', von + 1);
    const QStringView vorgang = QStringView(zeile).mid(von + 1, bis < 0 ? -1 : bis - von - 1);
    if (!vorgang.contains(QStringLiteral("Abrechnung"), Qt::CaseSensitive))
        return;
    for (qsizetype i = 0; i < namenszeilen.size() && i < static_cast<qsizetype>(marken.size()); ++i)
        if (!marken[static_cast<std::size_t>(i)] && vorgang.contains(vorDemKomma(namenszeilen[i]), Qt::CaseSensitive))
            marken[static_cast<std::size_t>(i)] = true;
}

QStringList wiederkehrendeVorgaenge()
{
    return {QStringLiteral("Eon Avacon"),    QStringLiteral("Steuern (Stadt)"),
            QStringLiteral("Eon Avacon Wasser"), QStringLiteral("Gartenzeitung"),
            QStringLiteral("BV Mitglieds/Vers.Beiträge"), QStringLiteral("BV Pacht")};
}

QString wiederkehrenderVorgang(int position, const QString& jahr)
{
    const QStringList vorgaenge = wiederkehrendeVorgaenge();
    if (position < 0 || position >= vorgaenge.size())
        return QString();
    return position >= 3 ? vorgaenge[position] + u' ' + jahr : vorgaenge[position];
}

Ratenauswahl namenAuswahl(const QString& eintrag, qsizetype i, const QStringList& summenliste, const QStringList& list6)
{
    Ratenauswahl r;
    r.vorgang = QStringLiteral("Abrechnung ") + vorDemKomma(eintrag).section(u' ', 0, 0);
    QString summe = i >= 0 ? felder::feld(summenliste, i) : QString();
    if (summe.isEmpty())
        summe = QStringLiteral("0,00");
    r.einzahlung = zahlen::format(summe, zahlen::Muster::ZweiStellen);
    r.raten = (i >= 0 ? felder::feld(list6, i) : QString()) + QStringLiteral(" Raten");
    return r;
}

} // namespace kontoansicht
