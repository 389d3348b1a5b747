// The program's "Hinweis" boxes over the message service of Umgebung: every warning, confirmation and
// Yes/No question of the tabs goes through here, so title, buttons and symbol agree everywhere.
#pragma once

#include "Ergebnis.h"
#include "Umgebung.h"

#include <QString>

namespace hinweis {

inline const QString kTitel = QStringLiteral("Hinweis");

// A box titled "Hinweis" with an OK button and the given symbol (a warning unless said otherwise).
void warnen(const Umgebung& umgebung, const QString& text, Symbol symbol = Symbol::Warnung);
// The same with the message of a failed result; nothing is shown for a success. Returns e.ok.
bool warnen(const Umgebung& umgebung, const Ergebnis& e, Symbol symbol = Symbol::Warnung);
// A confirmation titled "Hinweis" with an OK button and no symbol ("... gespeichert").
void mitteilen(const Umgebung& umgebung, const QString& text);
// A Yes/No question titled "Hinweis" (a warning symbol for a doubt about the user's input); true when
// the user answered Yes.
bool fragen(const Umgebung& umgebung, const QString& text, Symbol symbol = Symbol::Keins);
// A Yes/No/Cancel question titled "Hinweis"; returns Ja, Nein or Abbrechen.
Antwort fragenMitAbbrechen(const Umgebung& umgebung, const QString& text);

} // namespace hinweis
