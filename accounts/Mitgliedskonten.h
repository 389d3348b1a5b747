// The member accounts of the loaded year, always as the members, the statement totals and the ledgers in
// memory stand; the one state of their own is what next year's ledgers pay of this year's statements,
// read from their files when the year is loaded.
#pragma once

#include "Abrechnung.h"
#include "Konten.h"
#include "Mitgliederbestand.h"
#include "Mitgliedskonto.h"
#include "Umgebung.h"

class Mitgliedskonten : public Kontenauskunft {
public:
    // The owners must outlive the accounts.
    Mitgliedskonten(const Mitgliederbestand& mitglieder, const Konten& konten, const abrechnung::Seitenlauf& abrechnungen)
        : m_mitglieder(mitglieder), m_konten(konten), m_abrechnungen(abrechnungen)
    {
    }

    // A year was loaded: next year's ledger files and their assignments, where they exist, are read
    // for the payments they hold of this year's statements. A file that cannot be read is left out
    // (that year's own load reports it).
    void laden(const Umgebung& umgebung);

    // The accounts as everything stands now.
    mitgliedskonto::Kontenstand stand() const;
    // The member list of a statement year: this year's or last year's; nullptr for any other.
    const std::vector<Mitglied>* mitgliederVon(const QString& abrechnungsjahr) const;

    Namensmarken namensmarken() const override { return mitgliedskonto::namensmarken(stand()); }
    Zahlungsbezug bezugFuer(qsizetype mitglied) const override;
    bool namensvetter(qsizetype mitglied) const override { return mitgliedskonto::namensvetter(m_mitglieder.mitglieder(), mitglied); }

private:
    const Mitgliederbestand& m_mitglieder;
    const Konten& m_konten;
    const abrechnung::Seitenlauf& m_abrechnungen;
    Buchungen m_folgeKonto;
    Buchungen m_folgeKasse;
};
