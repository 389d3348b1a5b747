// The edit state of the two ledgers of the loaded year: the one place that knows whether a ledger
// holds postings its file does not have, and whether the ledger question is due.
#pragma once

#include <QString>

#include <initializer_list>

namespace buchungsstand {

// Where a ledger's list in memory stands against its file.
enum class Stand {
    Unveraendert, // as read or started at the year load: nothing to save
    Geaendert,    // postings, changes or deletions (or an unwritten carry-over line) not in the file yet
    Gespeichert,  // the file was written after a change
    Verworfen,    // the user declined to save; the entries stay in memory, unasked, until the next load
};

} // namespace buchungsstand

// Both ledgers' states and the ledger question. Ledgers are named by `kasse`: false the bank
// account, true the cash box. Postings move a ledger to Geaendert; saving, declining and loading
// move it on. Nothing else sets these states.
class Buchungsstand {
public:
    using Stand = buchungsstand::Stand;

    Stand stand(bool kasse) const { return kasse ? m_kasse : m_konto; }

    // True while the ledger holds changes that are neither saved nor declined.
    bool ungespeichert(bool kasse) const { return stand(kasse) == Stand::Geaendert; }

    // True while the ledger question ("Sie haben den Kontostand geändert. ...") is due: a ledger was
    // changed since the question was last settled, or a ledger holds changes neither saved nor declined.
    bool KontoGeaendert() const { return m_frage || ungespeichert(false) || ungespeichert(true); }

    // A posting, change or deletion in the ledger, or a carry-over line its file could not take.
    void geaendert(bool kasse)
    {
        ref(kasse) = Stand::Geaendert;
        m_frage = true;
    }

    // The ledger's file now holds its list (its "Speichern", or a Yes to the question).
    void gespeichert(bool kasse) { ref(kasse) = Stand::Gespeichert; }

    // The answer No to the ledger question: every changed ledger keeps its entries in memory but is
    // not asked about again until its next change.
    void abgelehnt()
    {
        for (const bool kasse : {false, true}) {
            if (ungespeichert(kasse))
                ref(kasse) = Stand::Verworfen;
        }
        m_frage = false;
    }

    // The question counts as settled without a decision about the ledgers (the question was asked,
    // a member field group was emptied, the settings fields were restored). A ledger with changes
    // neither saved nor declined keeps the question due.
    void frageErledigt() { m_frage = false; }

    // A year was loaded (or the program started): both lists come from their files again.
    void neuGeladen()
    {
        m_konto = m_kasse = Stand::Unveraendert;
        m_frage = false;
    }

    // The name of the ledger's file of the loaded year when it exists but could not be read; empty
    // otherwise. While it is set, that ledger takes no posting and its file is never written, so the
    // entries in the file are not lost.
    const QString& unlesbar(bool kasse) const { return kasse ? m_kasseUnlesbar : m_kontoUnlesbar; }

    // The outcome of reading the ledger's file of the year: the file's name when it could not be
    // read, empty when it was read or does not exist. True when the file is newly unreadable, so
    // the failure is reported once and not again at every reading of the same file.
    bool gelesen(bool kasse, const QString& unlesbareDatei)
    {
        QString& alt = kasse ? m_kasseUnlesbar : m_kontoUnlesbar;
        const bool neu = !unlesbareDatei.isEmpty() && unlesbareDatei != alt;
        alt = unlesbareDatei;
        return neu;
    }

private:
    Stand& ref(bool kasse) { return kasse ? m_kasse : m_konto; }

    Stand m_konto = Stand::Unveraendert;
    Stand m_kasse = Stand::Unveraendert;
    bool m_frage = false;
    QString m_kontoUnlesbar;
    QString m_kasseUnlesbar;
};
