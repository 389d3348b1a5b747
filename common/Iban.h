// The form checks of the club's bank details: IBAN by ISO 13616 (length and mod-97 check digits), BIC by
// ISO 9362 (8 or 11 characters).
#pragma once

#include <QString>

namespace iban {

// The text without any white space (blanks between the groups, tabs, no-break spaces), ASCII letters in
// upper case. Other characters stay as they are, so a text with them is no valid IBAN or BIC.
QString normalform(const QString& text);

// True when the text, in normal form, is an IBAN: two letters of the country, two check digits, then
// letters and digits, 15 to 34 characters in all, for the countries whose IBAN length is fixed exactly
// that length, and the whole number taken mod 97 gives 1. Blanks and lower case are allowed.
bool ibanGueltig(const QString& text);

// True when the text, in normal form, has the form of a BIC: four letters (bank), two letters (country),
// two letters or digits (place), optionally three letters or digits (branch).
bool bicGueltig(const QString& text);

} // namespace iban
