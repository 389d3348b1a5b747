// What the tests of the ledger tab share: the tab over the four owners it reads, a year loaded as the
// window loads it, members with given instalments and totals, and posting through the booking fields.
#pragma once

#include "KontofuehrungTab.h"
#include "Mitgliedskonten.h"

#include "Hinweis.h"
#include "Testumgebung.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

class Kontoreiter : public ::testing::Test {
protected:
    Kontoreiter() : t(QDate(2012, 11, 20)) {}

    // The year load as the window runs it, ledger side: both ledgers begun, the cash-box file attached,
    // the bank account read, their messages shown, then the tab shows the year.
    void jahrLaden(const QString& jahr = "2012", bool neuesJahr = false)
    {
        konten.beginnen(jahr, neuesJahr);
        zeige(konten.kassendateiAnhaengen(t.umgebung));
        zeige(konten.laden(t.umgebung));
        tab->jahrAnzeigen();
    }
    void zeige(const std::vector<kontodatei::Meldung>& meldungen)
    {
        for (const auto& m : meldungen)
            hinweis::warnen(t.umgebung, m.text, m.symbol);
    }

    // The members of the year with their instalments and statement totals ("" for a total of 0): the
    // total is the member's only insurance premium, so the statement adds up to exactly it.
    void mitglieder(const QStringList& namen, const QStringList& raten, const QStringList& summen,
                    const QString& jahr = "2012")
    {
        Jahrgang j;
        j.jahr = jahr;
        j.datei = Mitgliedsdateistand::Gelesen;
        for (qsizetype i = 0; i < namen.size(); ++i) {
            Mitglied::Felder f{};
            f[Mitglied::Name] = namen[i].section(u',', 0, 0);
            f[Mitglied::Vorname] = namen[i].section(u',', 1);
            f[Mitglied::Ratenanzahl] = raten.value(i);
            f[Mitglied::Rechtschutz] = summen.value(i);
            j.mitglieder.push_back(Mitglied::ausFeldern(f));
        }
        mitgliederUebernehmen(std::move(j));
    }
    void mitgliederUebernehmen(Jahrgang j)
    {
        const QString jahr = j.jahr;
        bestand.uebernehmen(std::move(j));
        abrechnungen = abrechnung::Seitenlauf({bestand.mitglieder(), bestand.vorjahrJeMitglied(), einstellungen.preise(),
                                               einstellungen.verein(), jahr, einstellungen.vereinsname(), t.datum});
    }

    template <typename T>
    T* kind(const char* name)
    {
        T* w = tab->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* feld(int i) { return kind<QLineEdit>(QStringLiteral("Text10_%1").arg(i).toLatin1().constData()); }
    // Types the four booking fields and presses "OK".
    void buche(const QString& datum, const QString& vorgang, const QString& ein, const QString& ab)
    {
        feld(0)->setText(datum);
        feld(1)->setText(vorgang);
        feld(2)->setText(ein);
        feld(3)->setText(ab);
        kind<QPushButton>("Command12_0")->click();
    }

    Testumgebung t;
    Konten konten;
    Mitgliederbestand bestand;
    abrechnung::Seitenlauf abrechnungen;
    Mitgliedskonten mitgliedskonten{bestand, konten, abrechnungen};
    Einstellungsstand einstellungen;
    std::unique_ptr<KontofuehrungTab> tab =
        std::make_unique<KontofuehrungTab>(konten, bestand, abrechnungen, mitgliedskonten, einstellungen, t.umgebung);
};
