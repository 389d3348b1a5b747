// Finding every one of many names in texts in one pass over each text (Aho-Corasick over UTF-16 code
// units, case-sensitive like QString::contains), so marking payments costs the ledger's texts plus
// the names, not members times payments.
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <vector>

class Namenssuche {
public:
    // namen must not be empty texts.
    explicit Namenssuche(const std::vector<QString>& namen);

    // Sets gefunden[n] for every name n that occurs in text. gefunden holds one entry per name;
    // besucht holds knoten() entries, all false before the first call, and is kept between the calls
    // for the texts of one search.
    void suchen(QStringView text, std::vector<bool>& gefunden, std::vector<bool>& besucht) const;
    std::size_t knoten() const { return m_knoten.size(); }

private:
    struct Knoten {
        int rueckfall = 0;
        int ausgabe = 0; // the nearest node on the failure chain that ends a name; 0 for none
        int name = -1;   // a name ending here (the others through m_gleich), -1 for none
    };
    static quint64 kante(int knoten, QChar c) { return (quint64(quint32(knoten)) << 16) | c.unicode(); }
    int weiter(int k, QChar c) const;

    std::vector<int> m_gleich;         // per name: another name of the same text, -1 for none
    std::vector<Knoten> m_knoten;
    QHash<quint64, int> m_kanten;      // the trie's steps while it is built
    std::vector<std::size_t> m_ab;     // node k's steps are m_zeichen/m_ziel[m_ab[k] .. m_ab[k + 1])
    std::vector<char16_t> m_zeichen;
    std::vector<int> m_ziel;
    std::vector<int> m_wurzel;         // the root's step for every UTF-16 unit; 0 stays at the root
};
