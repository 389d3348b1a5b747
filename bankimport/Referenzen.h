// Remembering which bank transactions a ledger holds, without touching the ledger file: a side file
// per ledger ("Konto2013-Bankreferenzen.txt") with one line "reference;entry line" per booked
// transaction, written only when the ledger itself is saved.
#pragma once

#include "Ergebnis.h"
#include "Konten.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace kontoauszug {

// "Konto2013.jb" -> "Konto2013-Bankreferenzen.txt"; a name no loader or backup pattern of the data
// files (*.jb, *.ini, *.xls) takes for its own.
QString referenzdatei(const QString& ledgerDatei);

// The references of the side file at pfad (the text of each line before its first ";"). A missing
// file holds none; an unreadable one gives its message and no references.
Ergebnis referenzenLesen(const QString& pfad, QSet<QString>& referenzen);

// Adds the lines it does not hold yet to the side file, keeping what it holds, whole and atomically
// (Windows-1252, CR LF).
Ergebnis referenzenAnfuegen(const QString& pfad, const QStringList& zeilen);

// A booked transaction whose reference waits for its ledger to be saved.
struct Vormerkung {
    QString jahr;
    bool kasse = false;
    QString referenz;
    QString zeile; // the entry line as booked
};

// The references booked into the active ledger of konten and not yet saved that still stand for an
// entry of it (an undone import stands for nothing).
QSet<QString> offeneReferenzen(const std::vector<Vormerkung>& vorgemerkt, const Konten& konten);

// After a save: the lines to add to each side file (by file name), taken out of vorgemerkt: those of a
// ledger of the loaded year whose file was written since its last change and that still holds their
// entry. Those of another year are dropped: that year was loaded anew, its unsaved postings discarded.
std::vector<std::pair<QString, QStringList>> faellig(std::vector<Vormerkung>& vorgemerkt, const Konten& konten);

} // namespace kontoauszug
