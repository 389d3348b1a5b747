// The automaton of the name search: a trie of the names with failure links, built once per search.
#include "Namenssuche.h"

#include <algorithm>
#include <utility>

Namenssuche::Namenssuche(const std::vector<QString>& namen) : m_gleich(namen.size(), -1)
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
        // A name given twice ends at the same node: the node's names form a chain through m_gleich.
        int& name = m_knoten[static_cast<std::size_t>(k)].name;
        m_gleich[n] = name;
        name = static_cast<int>(n);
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

void Namenssuche::suchen(QStringView text, std::vector<bool>& gefunden, std::vector<bool>& besucht) const
{
    int k = 0;
    for (QChar c : text) {
        k = weiter(k, c);
        // A node whose names were reported once has its whole output chain reported: stop there.
        for (int a = m_knoten[static_cast<std::size_t>(k)].name >= 0 ? k : m_knoten[static_cast<std::size_t>(k)].ausgabe;
             a > 0 && !besucht[static_cast<std::size_t>(a)]; a = m_knoten[static_cast<std::size_t>(a)].ausgabe) {
            besucht[static_cast<std::size_t>(a)] = true;
            for (int n = m_knoten[static_cast<std::size_t>(a)].name; n >= 0; n = m_gleich[static_cast<std::size_t>(n)])
                gefunden[static_cast<std::size_t>(n)] = true;
        }
    }
}

int Namenssuche::weiter(int k, QChar c) const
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
