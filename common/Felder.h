// Splitting record and ledger lines at ";".
#pragma once

#include <QString>
#include <QStringList>

namespace felder {

// Zero-based parts of a line split at every ";"; empty parts count, no limit on their number.
inline QStringList aufteilen(const QString& zeile) { return zeile.split(u';'); }

// Part i, or the empty text when the line has fewer parts.
inline QString feld(const QStringList& teile, qsizetype i) { return i < teile.size() ? teile[i] : QString(); }

} // namespace felder
