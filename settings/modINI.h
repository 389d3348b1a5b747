// The two INI primitives through which Config.ini and Config1.ini are read and written, on plain file I/O.
#pragma once

#include "Ergebnis.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The files are Windows-1252 throughout: section names, keys (the single bytes 0xE4 in "Fläche", 0xDC in
// "Überweisdatum") and values. Reading follows the classic Windows profile rules:
// - a line whose text (blanks and tabs around it ignored) starts with "[" and holds a "]" opens a
//   section; its name is the text up to the last "]", blanks and tabs around it ignored;
// - a line starting with ";" is a comment; a line without "=" holds no key;
// - key and value are the text before and after the first "=", blanks and tabs around them ignored,
//   and one pair of matching quotes (" or ') around the value removed;
// - section and key names match without regard to the case of the letters of Windows-1252 ("FLÄCHE"
//   finds "Fläche", "Œ" finds "œ"; "ß" has no capital); of duplicate sections or keys the first one counts;
// - lines may end in CR LF, LF or CR; the last one needs no line end.

// The value of schluessel in the section abschnitt of the file at pfad, cut to its first 254 characters;
// "" when the file, the section or the key is missing or the file cannot be read.
QString IniLesen(const QString& abschnitt, const QString& schluessel, const QString& pfad);

// Sets schluessel in abschnitt to wert and writes the whole file atomically. An existing key's line
// becomes "key=value" with the key spelled as in the file; a new key goes after the last non-blank line
// of its section; a missing section is appended to the file as "[abschnitt]"; a missing file is created.
// Written lines end in CR LF; every other byte of the file stays as it was. Refused (nothing written,
// the message names the key) when a text cannot be stored in Windows-1252 or holds a line break; an
// existing file that cannot be read is never overwritten.
Ergebnis IniSchreiben(const QString& abschnitt, const QString& schluessel, const QString& wert, const QString& pfad);

struct IniEintrag {
    QString schluessel;
    QString wert;
};

// Several keys of one section in one atomic write; the file ends up exactly as after IniSchreiben of
// each entry in order, but either all of them are written or none.
Ergebnis IniSchreibenMehrere(const QString& abschnitt, const QList<IniEintrag>& eintraege, const QString& pfad);

namespace modini {

// The rules above on file contents, for callers that hold the bytes already.
QString wertAus(const QByteArray& inhalt, const QString& abschnitt, const QString& schluessel);
// The contents after setting the entries; the entries must have passed pruefen().
QByteArray gesetzt(const QByteArray& inhalt, const QString& abschnitt, const QList<IniEintrag>& eintraege);
// Ok when section, keys and values can be written; otherwise the German refusal naming the key.
Ergebnis pruefen(const QString& abschnitt, const QList<IniEintrag>& eintraege);

} // namespace modini
