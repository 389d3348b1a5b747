// Splitting record and ledger lines at ";".
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

namespace felder {

// Zero-based parts of a line split at every ";"; empty parts count, no limit on their number.
inline QStringList aufteilen(const QString& zeile) { return zeile.split(u';'); }

// The parts of a line as views of its text, cut where aufteilen cuts (empty parts kept; an empty line is
// one empty part). Up to 24 parts need no memory of their own, so threads that cut at once never wait
// for the allocator.
using Teile = QVarLengthArray<QStringView, 24>;

inline Teile teilen(QStringView zeile)
{
    Teile t;
    for (qsizetype a = 0;;) {
        const qsizetype b = zeile.indexOf(u';', a);
        if (b < 0) {
            t.append(zeile.sliced(a));
            return t;
        }
        t.append(zeile.sliced(a, b - a));
        a = b + 1;
    }
}

// Part i, or the empty text when the line has fewer parts.
inline QString feld(const QStringList& teile, qsizetype i) { return i < teile.size() ? teile[i] : QString(); }
inline QStringView feld(const Teile& teile, qsizetype i) { return i < teile.size() ? teile[i] : QStringView(); }

} // namespace felder
