// The result of an operation that can fail: ok, or a German message for the user naming the file or field.
#pragma once

#include <QString>

struct Ergebnis {
    bool ok = true;
    QString meldung; // empty when ok

    static Ergebnis erfolg() { return {}; }
    static Ergebnis fehler(const QString& text) { return {false, text}; }
    explicit operator bool() const { return ok; }
};
