// Whole-file reading and atomic writing of the data folder's text files (Windows-1252, CR LF).
#pragma once

#include "Ergebnis.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace textdatei {

// Splits file bytes into lines. A line ends at CR LF, at a lone CR or at a lone LF; a last line
// without line end still counts, and an empty file has no lines.
QStringList zeilenAus(const QByteArray& bytes);
// Every line followed by CR LF.
QByteArray bytesAus(const QStringList& zeilen);

bool existiert(const QString& pfad); // an ordinary file (or a link to one) at pfad

// Reads the whole file. A missing file is an error here; callers test existiert() first where a
// missing file is normal.
Ergebnis lesen(const QString& pfad, QStringList& zeilen);
Ergebnis lesenBytes(const QString& pfad, QByteArray& bytes);

// Writes the file whole through a temporary file in the same folder and a rename, so the old
// file stays intact on any failure. Lines are refused (nothing written) when a character cannot be
// stored in Windows-1252.
Ergebnis schreiben(const QString& pfad, const QStringList& zeilen);
Ergebnis schreibenBytes(const QString& pfad, const QByteArray& bytes);

// The file name of pfad, for messages.
QString name(const QString& pfad);

} // namespace textdatei
