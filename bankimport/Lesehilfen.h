// Small readers the three statement parsers share: text encodings, amounts in cents, dates, references.
#pragma once

#include "Umsatz.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace kontoauszug::lesehilfen {

// Bytes as text: UTF-8 when they carry a UTF-8 byte order mark or are valid UTF-8 with at least one
// non-ASCII character, otherwise Windows-1252 (which reads ISO-8859-1 text the same in every printable
// character). A byte order mark is dropped.
QString dekodieren(const QByteArray& bytes);

// An amount text in cents, with dezimal as the decimal mark and at most two decimals. With
// gruppierung, "." (or " ") between groups of three digits is allowed ("1.234,56"). One leading "+"
// or "-" is allowed. nullopt for anything else, and for amounts of a billion euro or more.
std::optional<qint64> cent(const QString& text, QChar dezimal, bool gruppierung);

// A day "yyyy-mm-dd" (XML; a time after it, "yyyy-mm-ddThh:mm:ss", is ignored).
QDate isoDatum(const QString& text);
// A German day "dd.mm.yyyy" or "dd.mm.yy" (20yy).
QDate deutschesDatum(const QString& text);

// A reference as the bank wrote it, made safe to keep: blanks collapsed, ";" and control characters
// removed, at most 80 characters; "NOTPROVIDED" and "NONREF" count as none (empty).
QString referenzText(const QString& text);

// Fills every empty referenz with a fingerprint of the transaction's content (day, amount, name, IBAN,
// remittance; blanks and case ignored), then makes the references unique within the list by adding
// "#2", "#3", ... to repeats, in list order.
void referenzenVergeben(std::vector<Umsatz>& umsaetze);

// Blanks (including line breaks and tabs) collapsed to one, the ends trimmed.
QString einfach(const QString& text);

// MT940 cuts its texts into pieces of a fixed width, often inside a word: pieces are joined without a
// blank after a piece of that full width, with one blank after a shorter piece.
QString zusammensetzen(const QStringList& teile, int volleBreite);

} // namespace kontoauszug::lesehilfen
