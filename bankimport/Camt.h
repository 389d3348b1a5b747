// CAMT.053 (ISO 20022 bank-to-customer statement), versions 001.02 to 001.08.
#pragma once

#include "Umsatz.h"

#include <QByteArray>
#include <QString>

namespace kontoauszug {

// Reads every booked entry (status BOOK) of every statement (Stmt) in file order. An entry with
// several transaction details (a batch) becomes one Umsatz per detail when the details' amounts add
// up to the entry's amount. A file that is not well-formed XML, holds a DTD, or is not CAMT.053
// 001.02-001.08 is refused whole (fehler names dateiname and, where it helps, the line). An entry
// without a readable amount, direction or date, in another currency than EUR, or a batch whose
// amounts do not add up, is listed in hinweise with its position and not taken; pending entries too.
Leseergebnis lesenCamt(const QByteArray& bytes, const QString& dateiname);

} // namespace kontoauszug
