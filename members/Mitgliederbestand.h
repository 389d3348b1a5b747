// The members subsystem's state: the members of the loaded year and of the year before, and what the
// year's member file was when they were read. The one owner of both lists; everyone else reads them.
#pragma once

#include "Ergebnis.h"
#include "Mitglied.h"
#include "Mitgliedsdatei.h"
#include "Umgebung.h"

#include <QString>

#include <optional>
#include <vector>

// The members of one year as a load reads them.
struct Jahrgang {
    QString jahr;
    Mitgliedsdateistand datei = Mitgliedsdateistand::Fehlt; // of the year's file
    std::vector<Mitglied> mitglieder;                       // of the year, in file order
    std::vector<Mitglied> vorjahr;                          // of last year's file, in its order
};

class Mitgliederbestand {
public:
    // The members of a loaded year replace those held; last year's record of each is found anew.
    void uebernehmen(Jahrgang jahrgang);
    // The year's file was found unreadable at a reload that therefore took nothing: no write may
    // replace it, as the members in memory no longer match it.
    void dateiUnlesbar() { m_jahrgang.datei = Mitgliedsdateistand::Unlesbar; }

    const QString& jahr() const { return m_jahrgang.jahr; }
    Mitgliedsdateistand datei() const { return m_jahrgang.datei; }
    const std::vector<Mitglied>& mitglieder() const { return m_jahrgang.mitglieder; }
    const std::vector<Mitglied>& vorjahr() const { return m_jahrgang.vorjahr; }
    qsizetype anzahl() const { return static_cast<qsizetype>(m_jahrgang.mitglieder.size()); }
    // True when index names a member of the year.
    bool gibt(qsizetype index) const { return index >= 0 && index < anzahl(); }
    // Member index; gibt(index) must hold.
    const Mitglied& mitglied(qsizetype index) const { return m_jahrgang.mitglieder[static_cast<std::size_t>(index)]; }
    // Last year's record of member index, found by who the member is (vorjahrZuordnen), or nullptr.
    const Mitglied* vorjahrVon(qsizetype index) const;
    // Last year's record of every member, in the year's order (nullopt where there is none).
    std::vector<std::optional<Mitglied>> vorjahrJeMitglied() const;

    // Whether the year's member file may be written now (mitgliedsdatei::schreibenErlaubt); the
    // message says why not.
    Ergebnis schreibenErlaubt(const Umgebung& umgebung) const;
    // "Speichern" and "OK": member index becomes m, or m is appended when index names no member.
    // Returns the position of m. The member file of the year is written with the change, all or
    // nothing: when it cannot be written (or may not be, see mitgliedsdatei::schreibenErlaubt) the
    // members stay as they were and the result names the file.
    Ergebnis speichern(const Umgebung& umgebung, qsizetype index, const Mitglied& m, qsizetype* position = nullptr);
    // "Löschen": removes member index (which must exist) in the same way.
    Ergebnis loeschen(const Umgebung& umgebung, qsizetype index);

private:
    Ergebnis schreiben(const Umgebung& umgebung, std::vector<Mitglied> neu);

    Jahrgang m_jahrgang;
    std::vector<std::optional<qsizetype>> m_vorjahrIndex; // per member of the year
};
