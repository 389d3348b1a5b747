// Windows-1252, the code page of every data file: exact conversion of all 256 bytes both ways.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace cp1252 {

// Every byte maps to one character; the five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same number, so any file read and written back keeps its bytes.
QString dekodieren(const QByteArray& bytes);
QString dekodieren(QByteArrayView bytes);
// Characters outside the code page must have been refused before (see ersterFremder); they become '?'.
QByteArray kodieren(const QString& text);
// The first character of text that Windows-1252 cannot store, if any.
std::optional<QString> ersterFremder(const QString& text);
// nullopt when text can be stored; otherwise the German message naming the character and the field.
std::optional<QString> pruefeFeld(const QString& text, const QString& feldname);

} // namespace cp1252
