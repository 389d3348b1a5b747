// The edit state of the two ledgers of the loaded year: the one place that knows whether a ledger
// holds postings its file does not have, whether its file may be written, and how to undo its changes.
#pragma once

#include "Buchung.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace buchungsstand {

// Where a ledger's list in memory stands against its file.
enum class Stand {
    Unveraendert, // as read or started at the year load: nothing to save
    Geaendert,    // postings, changes or deletions (or an unwritten carry-over line) not in the file yet
    Gespeichert,  // the file was written after a change
    Verworfen,    // the user declined to save; the entries stay in memory, unasked, until the next load
};

} // namespace buchungsstand

// Both ledgers' states. Ledgers are named by `kasse`: false the bank account, true the cash box.
// Postings move a ledger to Geaendert; saving, declining and loading move it on; undoing a step goes
// back to the state before it. Nothing else sets these states; Konten moves them and says so.
class Buchungsstand {
public:
    using Stand = buchungsstand::Stand;

    Stand stand(bool kasse) const { return ref(kasse).stand; }

    // True while the ledger holds changes that are neither saved nor declined.
    bool ungespeichert(bool kasse) const { return stand(kasse) == Stand::Geaendert; }

    // True while the ledger question ("Sie haben den Kontostand geändert. ...") is due: a ledger holds
    // changes that are neither saved nor declined.
    bool KontoGeaendert() const { return ungespeichert(false) || ungespeichert(true); }

    // A posting, change or deletion in the ledger, or a carry-over line its file could not take.
    void geaendert(bool kasse) { ref(kasse).stand = Stand::Geaendert; }

    // The ledger's file now holds its list (its "Speichern", or a Yes to the question). Its changes can
    // no longer be undone.
    void gespeichert(bool kasse) { neuerAnfang(ref(kasse), Stand::Gespeichert); }

    // The answer No to the ledger question: every changed ledger keeps its entries in memory but is
    // not asked about again until its next change.
    void abgelehnt()
    {
        for (Ledger* l : {&m_konto, &m_kasse}) {
            if (l->stand == Stand::Geaendert)
                l->stand = Stand::Verworfen;
        }
    }

    // A year was loaded (or the program started): both lists come from their files again.
    void neuGeladen()
    {
        for (Ledger* l : {&m_konto, &m_kasse})
            neuerAnfang(*l, Stand::Unveraendert);
    }
    // The ledger's list was read or started anew on its own (the cash box started at the switch).
    void geladen(bool kasse) { neuerAnfang(ref(kasse), Stand::Unveraendert); }

    // The name of the ledger's file of the loaded year when it exists but could not be read; empty
    // otherwise. While it is set, that ledger takes no posting and its file is never written, so the
    // entries in the file are not lost.
    const QString& unlesbar(bool kasse) const { return ref(kasse).unlesbar; }

    // The outcome of reading the ledger's file of the year: the file's name when it could not be
    // read, empty when it was read or does not exist. True when the file is newly unreadable, so
    // the failure is reported once and not again at every reading of the same file.
    bool gelesen(bool kasse, const QString& unlesbareDatei)
    {
        QString& alt = ref(kasse).unlesbar;
        const bool neu = !unlesbareDatei.isEmpty() && unlesbareDatei != alt;
        alt = unlesbareDatei;
        return neu;
    }

    // Undo. Before each change of a ledger's list its owner hands the list as it was to
    // schrittMerken; rueckgaengig gives back the list before the last step, step by step, until the
    // ledger is saved or the year loaded again.

    // Records one undo step: the list before the change and the state it had. Inside a group only the
    // first change is recorded, so the whole group is one step.
    // Only the newest step keeps its whole list; an older one keeps what differs from the list of the
    // step after it, so a long session of postings into a large ledger costs the changed lines, not a
    // copy of the ledger per posting.
    void schrittMerken(bool kasse, const Buchungen& vorher)
    {
        Ledger& l = ref(kasse);
        if (l.gruppe > 0) {
            if (l.gruppeGemerkt)
                return;
            l.gruppeGemerkt = true;
        }
        if (!l.schritte.empty())
            l.schritte.back().alsUnterschiedZu(vorher);
        l.schritte.push_back({vorher, l.stand});
    }

    // The changes from gruppeBeginnen to the matching gruppeBeenden (an import of many rows) are undone
    // as one step. Groups may nest; the outermost one makes the step.
    void gruppeBeginnen(bool kasse)
    {
        Ledger& l = ref(kasse);
        if (l.gruppe++ == 0)
            l.gruppeGemerkt = false;
    }
    void gruppeBeenden(bool kasse)
    {
        Ledger& l = ref(kasse);
        if (l.gruppe > 0)
            --l.gruppe;
    }

    bool kannRueckgaengig(bool kasse) const { return !ref(kasse).schritte.empty(); }

    // Takes back the last step of the ledger: returns the list before it (the caller puts it in place)
    // and gives the ledger the state it had then; a ledger the user declined to save stays declined
    // until it is back at its loaded state. nullopt when there is nothing to undo.
    std::optional<Buchungen> rueckgaengig(bool kasse)
    {
        Ledger& l = ref(kasse);
        if (l.schritte.empty())
            return std::nullopt;
        Schritt s = std::move(l.schritte.back());
        l.schritte.pop_back();
        if (!l.schritte.empty())
            l.schritte.back().ganzAus(s.liste);
        l.stand = (l.stand == Stand::Verworfen && s.stand == Stand::Geaendert) ? Stand::Verworfen : s.stand;
        return std::move(s.liste);
    }

private:
    struct Schritt {
        // The ledger's list before the step: whole, or (after alsUnterschiedZu) only the lines between
        // the first `anfang` and the last `ende` lines it shares with the list of the following step.
        Buchungen liste;
        Stand stand; // the ledger's state before the step
        bool ganz = true;
        qsizetype anfang = 0;
        qsizetype ende = 0;

        // Keeps only what differs from `danach`, the list before the following step.
        void alsUnterschiedZu(const Buchungen& danach)
        {
            if (!ganz)
                return;
            const qsizetype n = std::min(liste.size(), danach.size());
            qsizetype a = 0;
            while (a < n && liste[a] == danach[a])
                ++a;
            qsizetype e = 0;
            while (e < n - a && liste[liste.size() - 1 - e] == danach[danach.size() - 1 - e])
                ++e;
            liste = liste.mid(a, liste.size() - a - e);
            anfang = a;
            ende = e;
            ganz = false;
        }
        // Makes the list whole again from `danach`, the list this step's difference was taken against.
        void ganzAus(const Buchungen& danach)
        {
            if (ganz)
                return;
            Buchungen voll;
            voll.reserve(anfang + liste.size() + ende);
            voll.append(danach.mid(0, anfang));
            voll.append(liste);
            voll.append(danach.mid(danach.size() - ende));
            liste = std::move(voll);
            ganz = true;
        }
    };
    struct Ledger {
        Stand stand = Stand::Unveraendert;
        QString unlesbar;
        std::vector<Schritt> schritte;
        int gruppe = 0;            // depth of open groups
        bool gruppeGemerkt = false; // the open group has recorded its step
    };

    Ledger& ref(bool kasse) { return kasse ? m_kasse : m_konto; }
    // The list now matches its file (read or written): the new state, and no step to undo before it.
    static void neuerAnfang(Ledger& l, Stand stand)
    {
        l.stand = stand;
        l.schritte.clear();
    }
    const Ledger& ref(bool kasse) const { return kasse ? m_kasse : m_konto; }

    Ledger m_konto;
    Ledger m_kasse;
};
