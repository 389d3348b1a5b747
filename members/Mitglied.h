// One member of a year as a value: the sixteen fields of the member record by meaning, parsed once
// where the member file is read, and the record line that is written back for it.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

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
    // Field f as the line holds it: a view of the member's line, valid while the member (or a copy of
    // it) is. The line is kept whole, so a member costs one text however many fields it has.
    QStringView feld(Feld f) const
    {
        const auto i = static_cast<std::size_t>(f);
        return QStringView(m_zeile).mid(m_von[i], m_laenge[i]);
    }
    // The sixteen fields as texts, e.g. for the fields of the members tab.
    Felder felder() const;

    QStringView name() const { return feld(Name); }         // the surname as stored, marker "2" included
    QStringView vorname() const { return feld(Vorname); }
    QStringView strasse() const { return feld(Strasse); }
    QStringView plzOrt() const { return feld(PlzOrt); }
    QStringView telefon() const { return feld(Telefon); }
    QStringView gartennummer() const { return feld(Gartennummer); }
    QStringView groesse() const { return feld(Groesse); }      // plot area in m²
    QStringView ratenanzahl() const { return feld(Ratenanzahl); }
    QStringView haftpflicht() const { return feld(Haftpflicht); }
    QStringView rechtschutz() const { return feld(Rechtschutz); }
    QStringView unfall() const { return feld(Unfall); }
    QStringView gebaeude() const { return feld(Gebaeude); }
    QStringView stromAnfang() const { return feld(StromAnfang); }
    QStringView stromEnde() const { return feld(StromEnde); }
    QStringView wasserAnfang() const { return feld(WasserAnfang); }
    QStringView wasserEnde() const { return feld(WasserEnde); }

    // A surname ending in "2" marks a member who pays neither fee; the statements print it without the "2".
    bool befreit() const { return name().endsWith(u'2'); }
    QString gedruckterName() const;
    // "Vorname Name" with the surname as the statements print it, as reports and dialogs name a member.
    QString anzeigename() const;
    // Name + "," + Vorname, as the name lists show a member.
    QString namenszeile() const;

    // The same member in the next year: end readings become start readings, end readings empty; the
    // line has exactly sixteen fields.
    Mitglied imNeuenJahr() const;

    bool operator==(const Mitglied& anderes) const { return m_zeile == anderes.m_zeile; }

private:
    QString m_zeile;
    std::array<qsizetype, kFelder> m_von{};
    std::array<qsizetype, kFelder> m_laenge{};
};

// The surname as the statements print it: without a last "2", the marker of a member who pays
// neither fee ("Lehmann2" -> "Lehmann").
QString gedruckterName(const QString& name);

// The rows of the name lists: each member's Name + "," + Vorname, in the members' order.
QStringList namenszeilen(const std::vector<Mitglied>& mitglieder);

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
