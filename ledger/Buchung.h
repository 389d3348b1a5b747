// One ledger entry as a value: the line "Datum;Vorgang;Einzahlung;Abheben" as it stands in the ledger
// file, its fields, and the amounts of a sound entry, parsed once where the line is read or posted.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace buchung {

constexpr int kFelder = 4;

// True for a text "dd.mm.yyyy" (digits at their places, "." between) that names a real calendar day.
bool istDatum(QStringView text);

// An amount field in single precision: empty or blank text is no amount, 0; other text must read as a
// German number. nullopt when it cannot be read.
std::optional<float> betrag(QStringView text);

// The two amounts of a sound entry as read (each within single range, empty as 0).
struct Betraege {
    double einzahlung = 0.0;
    double abheben = 0.0;
};

} // namespace buchung

// Whose statement an entry pays, kept beside the ledger (never in its file): the member by who they are
// (Mitgliedskennung: printed surname, first name, garden number) and the year of the statement. An assignment without
// member says the treasurer decided the entry pays no member's statement.
struct Zahlungsbezug {
    QString name;
    QString vorname;
    QString gartennummer;
    QString abrechnungsjahr;

    bool ohneMitglied() const { return name.isEmpty() && vorname.isEmpty() && gartennummer.isEmpty(); }
    bool operator==(const Zahlungsbezug&) const = default;
};

// The line is kept whole; the fields are views of it, so an entry costs one text however many fields
// its line has.
class Buchung {
public:
    Buchung() = default;
    static Buchung aus(const QString& zeile);

    // The line as read or posted; the ledger file holds it as it stands.
    const QString& zeile() const { return m_zeile; }
    // Fields 0 to 3 as written (the date is the whole line when it has no ";"; a missing field is
    // empty). Views of the entry's line: valid while the entry (or a copy of it) is.
    QStringView datum() const { return feld(0); }
    QStringView vorgang() const { return feld(1); }
    QStringView einzahlung() const { return feld(2); }
    QStringView abheben() const { return feld(3); }
    // How many fields the line has.
    int felder() const { return m_felder; }
    // A sound entry has at least four fields, a date "dd.mm.yyyy" and two readable amounts. Any other
    // line (hand-edited files) is kept as it stands and counts 0 in every balance.
    const std::optional<buchung::Betraege>& betraege() const { return m_betraege; }
    bool gueltig() const { return m_betraege.has_value(); }
    // A sound entry of more than four fields as the ledger keeps it once it orders or edits: its first
    // four fields. Any other entry as it is.
    Buchung aufVierFelder() const;

    // The statement payment the entry was assigned to, if it was.
    const std::optional<Zahlungsbezug>& bezug() const { return m_bezug; }
    void bezugSetzen(std::optional<Zahlungsbezug> bezug) { m_bezug = std::move(bezug); }

    // Entries are the same when their lines and their assignments are.
    bool operator==(const Buchung& andere) const { return m_zeile == andere.m_zeile && m_bezug == andere.m_bezug; }

private:
    QStringView feld(std::size_t i) const { return QStringView(m_zeile).mid(m_von[i], m_laenge[i]); }

    QString m_zeile;
    int m_felder = 1;
    std::array<qsizetype, buchung::kFelder> m_von{};
    std::array<qsizetype, buchung::kFelder> m_laenge{};
    std::optional<buchung::Betraege> m_betraege;
    std::optional<Zahlungsbezug> m_bezug;
};

// The entries of one ledger, in the ledger's order.
using Buchungen = QList<Buchung>;

namespace buchung {

// The entries of lines, each parsed once.
Buchungen aus(const QStringList& zeilen);
// Their lines, as the ledger file holds them.
QStringList zeilen(const Buchungen& buchungen);

// The deposit and withdrawal of a sound entry in cents, each rounded as the ledger view shows it; false
// for any other entry, which counts 0 as in the ledger view.
bool centBetraege(const Buchung& buchung, qint64& einzahlung, qint64& abheben);
// The amount of a sound entry in cents, deposit minus withdrawal; nullopt for any other entry.
std::optional<qint64> centSaldo(const Buchung& buchung);

// The running balance, the one rule for it: adds the deposit and then subtracts the withdrawal of a
// sound entry, each step in single precision; any other entry leaves saldo as it is.
void verbuchen(float& saldo, const Buchung& buchung);
// The balance after every entry, from 0.
float saldo(const Buchungen& buchungen);

} // namespace buchung
