// The statement files of the tests (written for them, in bankimport/tests/daten) and builders for
// small variants of them.
#pragma once

#include "Umsatz.h"

#include <QByteArray>
#include <QString>
#include <ostream>

// Bytes of a file of bankimport/tests/daten.
QByteArray fixture(const QString& name);
// Full path of a file of bankimport/tests/daten.
QString fixturePfad(const QString& name);

// A CAMT.053 document of the given version ("02" to "08") around the statement body, in the
// namespace of that version; without a namespace when version is empty.
QByteArray camtDokument(const QString& version, const QString& stmtInhalt);
// One entry (Ntry) of a CAMT.053 statement with one transaction detail. For version "08" the party
// name sits below "Pty", as that version has it.
QString camtBuchung(const QString& version, const QString& betrag, const QString& richtung, const QString& tag,
                    const QString& name, const QString& zweck, const QString& ref = {});

// A transaction as test failures show it.
void PrintTo(const kontoauszug::Umsatz& u, std::ostream* os);
