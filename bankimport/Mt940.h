// MT940 statements as German banks write them: :61: turnover lines with the structured :86: field
// (?00 booking text, ?20-?29 and ?60-?63 remittance, ?31 IBAN, ?32/?33 name) and the SEPA keywords.
#pragma once

#include "Umsatz.h"

#include <QByteArray>
#include <QString>

namespace kontoauszug {

// True when the text has the fields that begin an MT940 statement (:20: and :60F:/:60M: or :61:).
bool istMt940(const QString& text);

// Reads every statement of the file (UTF-8, Windows-1252 or ISO-8859-1). A statement that is cut off
// before its closing balance (:62F:/:62M:) makes the whole file refused: a statement half read would
// be booked half. A :61: line that cannot be read, or a statement not in EUR, is listed in hinweise
// with its line number and not taken; a statement whose turnovers do not give its closing balance is
// listed too.
Leseergebnis lesenMt940(const QByteArray& bytes, const QString& dateiname);

} // namespace kontoauszug
