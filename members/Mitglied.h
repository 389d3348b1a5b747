// One member of a year as a value: the sixteen fields of the member record by meaning, parsed once
// where the member file is read, and the record line that is written back for it.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

class Mitglied {
public:
    // The fields of a record in file order.
    enum Feld {
        Name, Vorname, Strasse, PlzOrt, Telefon, Gartennummer, Groesse, Ratenanzahl,
        Haftpflicht, Rechtschutz, Unfall, Gebaeude, StromAnfang, StromEnde, WasserAnfang, WasserEnde,
    };
    static constexpr int kFelder = 16;
    using Felder = std::array<QString, kFelder>;

    Mitglied() = default;
    // A record line as the member file holds it. A line of fewer than sixteen fields gets empty ones
    // appended (the line written back has sixteen); one of more keeps them all in its line, so no
    // typed text is lost, while only the first sixteen mean anything.
    static Mitglied ausZeile(const QString& zeile);
    // A record as typed: its line is the sixteen fields joined by ";".
    static Mitglied ausFeldern(const Felder& felder);

    // The record line as written to the member file: the line read, unchanged, for a member read and
    // not edited since.
    const QString& zeile() const { return m_zeile; }
    const Felder& felder() const { return m_felder; }
    const QString& feld(Feld f) const { return m_felder[static_cast<std::size_t>(f)]; }

    const QString& name() const { return feld(Name); }           // the surname as stored, marker "2" included
    const QString& vorname() const { return feld(Vorname); }
    const QString& strasse() const { return feld(Strasse); }
    const QString& plzOrt() const { return feld(PlzOrt); }
    const QString& telefon() const { return feld(Telefon); }
    const QString& gartennummer() const { return feld(Gartennummer); }
    const QString& groesse() const { return feld(Groesse); }      // plot area in m²
    const QString& ratenanzahl() const { return feld(Ratenanzahl); }
    const QString& haftpflicht() const { return feld(Haftpflicht); }
    const QString& rechtschutz() const { return feld(Rechtschutz); }
    const QString& unfall() const { return feld(Unfall); }
    const QString& gebaeude() const { return feld(Gebaeude); }
    const QString& stromAnfang() const { return feld(StromAnfang); }
    const QString& stromEnde() const { return feld(StromEnde); }
    const QString& wasserAnfang() const { return feld(WasserAnfang); }
    const QString& wasserEnde() const { return feld(WasserEnde); }

    // A surname ending in "2" marks a member who pays neither fee; the statements print it without the "2".
    bool befreit() const { return name().endsWith(u'2'); }
    QString gedruckterName() const { return befreit() ? name().chopped(1) : name(); }
    // Name + "," + Vorname, as the name lists show a member.
    QString namenszeile() const { return name() + u',' + vorname(); }

    // The same member in the next year: end readings become start readings, end readings empty; the
    // line has exactly sixteen fields.
    Mitglied imNeuenJahr() const;

    bool operator==(const Mitglied& anderes) const { return m_zeile == anderes.m_zeile; }

private:
    QString m_zeile;
    Felder m_felder;
};

// Who a member is from one year to the next, whatever the order of the file: the printed surname and
// the first name (blanks around them ignored), and where two members of a year share both, their
// garden number as well.
struct Mitgliedskennung {
    QString name;
    QString vorname;
    QString gartennummer;

    static Mitgliedskennung von(const Mitglied& m);
    bool operator==(const Mitgliedskennung&) const = default;
};

// For each member of a year the position of the same member in the year before (by
// Mitgliedskennung), or nullopt when last year has no such member. A surname and first name that
// only one member has in each year match; among several who share them, the garden number decides,
// and where that is shared as well, the members are matched in the order of the files. Every member
// of last year is matched to at most one member.
std::vector<std::optional<qsizetype>> vorjahrZuordnen(const std::vector<Mitglied>& jahr, const std::vector<Mitglied>& vorjahr);
