// Readable test output for Qt texts; every test file of this program includes it, so all see the same printer.
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }
