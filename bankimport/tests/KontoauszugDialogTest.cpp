// The review dialog on its own: what each row shows, choosing among candidates and statement years,
// editing, ticking.
#include "Fensterhilfen.h"
#include "KontoauszugDialog.h"
#include "Testumgebung.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

using namespace kontoauszug;

namespace {

// Builds members and payments in code, turns them into proposals with vorschlaegeBilden and drives
// the dialog through its widgets, found by object name with the row number as suffix. Each action
// is checked at once in the table cells and, where it matters, in vorschlaege() or
// zahlungsbezug(). The context has to be filled before the proposals are made from it, since they
// are matched and compared against it.
std::vector<Mitglied> mitglieder(std::initializer_list<const char*> zeilen)
{
    std::vector<Mitglied> m;
    for (const char* z : zeilen)
        m.push_back(Mitglied::ausZeile(QString::fromUtf8(z)));
    return m;
}

// The booking date lies in December 2013, inside the loaded year of these tests. The day also
// makes the reference and the position, so payments of one test need different days to count as
// different ones.
Umsatz umsatz(int tag, qint64 cent, const char* name, const char* zweck)
{
    Umsatz u;
    u.buchungsdatum = QDate(2013, 12, tag);
    u.cent = cent;
    u.gegenName = QString::fromUtf8(name);
    u.zweck = QString::fromUtf8(zweck);
    u.verwendungszweck << u.zweck;
    u.referenz = QStringLiteral("R%1").arg(tag);
    u.position = QStringLiteral("a.xml, Buchung %1").arg(tag);
    return u;
}

// Three rows for three cases: row 0 fits two members, row 1 is in the ledger already, row 2 is an
// outgoing payment.
class Dialog : public ::testing::Test {
protected:
    Dialog()
    {
        k.jahr = "2013";
        k.personen = mitglieder({"Müller;Hans;;;;1", "Müller;Eva;;;;2", "Roth;Anna;;;;3"});
        // Totals belong to the members by position. The last is a float just off -68.90, to show
        // that the display rounds to cents.
        k.mitglieder = schuldnerAus(k.personen, {{300.5f}, {250.0f}, {-68.89999f}});
        // Only Eva was a member last year, so choosing Hans for 2012 has to produce a note.
        k.vorjahr = mitglieder({"Müller;Eva;;;;2"});
        // Same date, amount and text as the payment of day 1 below, which makes that one "schon
        // gebucht".
        k.buchungen = buchung::aus({"01.12.2013;Spende;5,00;0,00"});
        // The first payment must stay ambiguous: its text holds no first name, and 100,00 equals
        // neither 300,50 nor 250,00. "Abrechnung Müller" has no year, so it is not a full payment
        // code and the surname search finds both.
        d = std::make_unique<KontoauszugDialog>(
            vorschlaegeBilden({umsatz(7, 10000, "Müller", "Abrechnung Müller"), umsatz(1, 500, "", "Spende"),
                               umsatz(2, -1200, "Stadtwerke", "Abschlag")},
                              k),
            k, QStringLiteral("3 Umsätze"), QStringList{"a.xml, Buchung 9: unlesbar"});
        d->show();
        tabelle = finde<QTableWidget>(*d, "Umsaetze");
    }
    QString zelle(int zeile, int spalte) { return tabelle->item(zeile, spalte)->text(); }
    bool haken(int zeile) { return tabelle->item(zeile, KontoauszugDialog::Uebernehmen)->checkState() == Qt::Checked; }

    Kontext k;
    std::unique_ptr<KontoauszugDialog> d;
    QTableWidget* tabelle = nullptr;
};

// The state before any choice: of the three rows only the outgoing payment is ticked, hence "1 von
// 3".
TEST_F(Dialog, ZeilenUndSpalten)
{
    ASSERT_NE(tabelle, nullptr);
    ASSERT_EQ(tabelle->rowCount(), 3);
    QStringList kopf;
    for (int s = 0; s < tabelle->columnCount(); ++s)
        kopf << tabelle->horizontalHeaderItem(s)->text();
    EXPECT_EQ(kopf, QStringList({QString::fromUtf8("Übernehmen"), "Datum", "Vorgang", "Betrag", "Mitglied", "Abrechnung", "Hinweis"}));
    EXPECT_EQ(d->windowTitle(), "Kontoauszug einlesen");
    EXPECT_EQ(finde<QPushButton>(*d, "Uebernehmen")->text(), QString::fromUtf8("Übernehmen"));
    EXPECT_EQ(finde<QPushButton>(*d, "Abbrechen")->text(), "Abbrechen");

    EXPECT_FALSE(haken(0)); // ambiguous: nothing guessed
    EXPECT_EQ(zelle(0, KontoauszugDialog::Hinweis), QString::fromUtf8("mehrere Mitglieder möglich – bitte wählen"));
    EXPECT_FALSE(haken(1));
    EXPECT_EQ(zelle(1, KontoauszugDialog::Hinweis), "schon gebucht");
    EXPECT_TRUE(haken(2));
    EXPECT_EQ(zelle(2, KontoauszugDialog::Betrag), QString::fromUtf8("-12,00 €"));
    EXPECT_EQ(zelle(2, KontoauszugDialog::Datum), "02.12.2013");
    // Outgoing payments have no member nor statement to choose; the amount is right-aligned.
    EXPECT_EQ(tabelle->cellWidget(2, KontoauszugDialog::Mitglied), nullptr);
    EXPECT_EQ(tabelle->cellWidget(2, KontoauszugDialog::Abrechnungsjahr), nullptr);
    EXPECT_TRUE(tabelle->item(2, KontoauszugDialog::Betrag)->textAlignment() & Qt::AlignRight);
    EXPECT_EQ(finde<QLabel>(*d, "Anzahl")->text(), QString::fromUtf8("1 von 3 Umsätzen werden übernommen."));
}

TEST_F(Dialog, KandidatWaehlen)
{
    auto* auswahl = finde<QComboBox>(*d, "Mitglied_0");
    ASSERT_NE(auswahl, nullptr);
    // "(kein Mitglied)", the two candidates, a separator, then the rest of the club.
    EXPECT_EQ(auswahl->currentText(), "(kein Mitglied)");
    // Each with its statement total as money, whatever digits the computed total has.
    EXPECT_EQ(auswahl->itemText(1), QString::fromUtf8("Müller, Hans – Abrechnung 300,50 €"));
    EXPECT_EQ(auswahl->itemText(2), QString::fromUtf8("Müller, Eva – Abrechnung 250,00 €"));
    // Index 3 is the separator, so the first member outside the candidates is at 4.
    EXPECT_EQ(auswahl->itemText(4), QString::fromUtf8("Roth, Anna – Abrechnung -68,90 €"));

    // Entry 2 is Eva, who is member 1, as entry 0 stands for no member. The payment of 100,00
    // against her total of 250,00 leaves -150,00. Her first name is in the text because two
    // members are called Müller. Choosing her ticks the row, which raises the count to 2.
    auswahl->setCurrentIndex(2);
    EXPECT_TRUE(haken(0));
    EXPECT_EQ(zelle(0, KontoauszugDialog::Text), QString::fromUtf8("Abrechnung Müller, Eva"));
    EXPECT_EQ(zelle(0, KontoauszugDialog::Hinweis), QString::fromUtf8("Teilzahlung, Differenz -150,00 €"));
    EXPECT_EQ(d->vorschlaege()[0].mitglied, 1);
    EXPECT_EQ(finde<QLabel>(*d, "Anzahl")->text(), QString::fromUtf8("2 von 3 Umsätzen werden übernommen."));

    // Without a member the text returns to the stored banktext, the payer's name followed by the
    // remittance.
    auswahl->setCurrentIndex(0);
    EXPECT_EQ(d->vorschlaege()[0].mitglied, -1);
    EXPECT_EQ(zelle(0, KontoauszugDialog::Text), QString::fromUtf8("Müller Abrechnung Müller"));
}

// The statement year of a member's payment: this year's unless chosen otherwise; the text and the
// assignment follow the choice.
TEST_F(Dialog, AbrechnungsjahrWaehlen)
{
    auto* jahr = finde<QComboBox>(*d, "Abrechnungsjahr_0");
    ASSERT_NE(jahr, nullptr);
    ASSERT_EQ(jahr->count(), 2);
    EXPECT_EQ(jahr->itemText(0), "2013");
    EXPECT_EQ(jahr->itemText(1), "2012");
    EXPECT_EQ(jahr->currentText(), "2013");
    EXPECT_FALSE(jahr->isEnabled()); // no member yet

    finde<QComboBox>(*d, "Mitglied_0")->setCurrentIndex(2);
    ASSERT_TRUE(jahr->isEnabled());
    // Without a choice of year the assignment is for the loaded one.
    EXPECT_EQ(zahlungsbezug(d->vorschlaege()[0], k), (Zahlungsbezug{QString::fromUtf8("Müller"), "Eva", "2", "2013"}));
    jahr->setCurrentIndex(1);
    EXPECT_EQ(zelle(0, KontoauszugDialog::Text), QString::fromUtf8("Abrechnung Müller, Eva 2012"));
    EXPECT_EQ(zelle(0, KontoauszugDialog::Hinweis), QString::fromUtf8("Zahlung für die Abrechnung 2012"));
    // Eva has a record of last year, so only the year of the assignment differs from the one
    // above.
    EXPECT_EQ(zahlungsbezug(d->vorschlaege()[0], k), (Zahlungsbezug{QString::fromUtf8("Müller"), "Eva", "2", "2012"}));

    // Another member keeps the year; back to none, the year waits for a member again.
    finde<QComboBox>(*d, "Mitglied_0")->setCurrentIndex(1);
    EXPECT_EQ(zelle(0, KontoauszugDialog::Text), QString::fromUtf8("Abrechnung Müller, Hans 2012"));
    EXPECT_EQ(zelle(0, KontoauszugDialog::Hinweis), QString::fromUtf8("Zahlung für die Abrechnung 2012; im Jahr 2012 kein Mitglied"));
    // The year box is disabled but keeps 2012, so the earlier choice is not lost with the member.
    finde<QComboBox>(*d, "Mitglied_0")->setCurrentIndex(0);
    EXPECT_FALSE(jahr->isEnabled());
    EXPECT_EQ(jahr->currentText(), "2012");
}

// Two payments of one member: the second is compared with what the first leaves open, as long as the
// first is ticked.
TEST(KontoauszugDialogRaten, ZweiteZahlungGegenDenRest)
{
    Kontext k;
    k.jahr = "2013";
    k.personen = mitglieder({"Roth;Anna;;;;3"});
    // k.konten stays empty, which means nothing is paid yet: the whole 100,00 is open before the
    // first row.
    k.mitglieder = schuldnerAus(k.personen, {{100.0f}});
    KontoauszugDialog d(vorschlaegeBilden({umsatz(3, 6000, "Anna Roth", "Rate 1"), umsatz(4, 4000, "Anna Roth", "Rate 2")}, k), k,
                        QStringLiteral("2 Umsätze"), {});
    auto* tabelle = finde<QTableWidget>(d, "Umsaetze");
    ASSERT_NE(tabelle, nullptr);
    auto hinweis = [&](int zeile) { return tabelle->item(zeile, KontoauszugDialog::Hinweis)->text(); };
    // 60,00 of 100,00 leaves -40,00. The second row is then compared with the open 40,00, matches
    // it exactly and has no note.
    EXPECT_EQ(hinweis(0), QString::fromUtf8("Teilzahlung, Differenz -40,00 €"));
    EXPECT_EQ(hinweis(1), "");
    // An unticked row pays nothing, so 100,00 is open again for the second: 40,00 minus 100,00 is
    // -60,00.
    tabelle->item(0, KontoauszugDialog::Uebernehmen)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(hinweis(1), QString::fromUtf8("Teilzahlung, Differenz -60,00 €"));
    tabelle->item(0, KontoauszugDialog::Uebernehmen)->setCheckState(Qt::Checked);
    finde<QComboBox>(d, "Abrechnungsjahr_0")->setCurrentIndex(1); // the first pays last year's
    // A payment for 2012 does not reduce what is open for 2013, so the second row reads as if the
    // first were unticked, although it is ticked.
    EXPECT_EQ(hinweis(1), QString::fromUtf8("Teilzahlung, Differenz -60,00 €"));
}

TEST_F(Dialog, TextBearbeitenUndHakenSetzen)
{
    QTableWidgetItem* text = tabelle->item(2, KontoauszugDialog::Text);
    EXPECT_TRUE(text->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(tabelle->item(2, KontoauszugDialog::Datum)->flags() & Qt::ItemIsEditable);
    // Covers the rules of bereinigt in one edit: ";" becomes ",", the line break one blank, and
    // "Ł" and "ź" become "L" and "z". "ó" and the dash stay, as Windows-1252 has both.
    text->setText(QString::fromUtf8("Strom; Dezember\r\n2013 – Łódź"));
    // The cell itself shows the cleaned text, so the user sees what will be booked.
    EXPECT_EQ(text->text(), QString::fromUtf8("Strom, Dezember 2013 – Lódz"));
    EXPECT_EQ(d->vorschlaege()[2].text, QString::fromUtf8("Strom, Dezember 2013 – Lódz"));
    text->setText("   ");
    EXPECT_EQ(d->vorschlaege()[2].text, QString::fromUtf8("Strom, Dezember 2013 – Lódz")); // an empty text is not taken

    tabelle->item(1, KontoauszugDialog::Uebernehmen)->setCheckState(Qt::Checked); // the user books it anyway
    tabelle->item(2, KontoauszugDialog::Uebernehmen)->setCheckState(Qt::Unchecked);
    // The tick decides over the status: a row found in the ledger is taken once the user ticks it.
    EXPECT_TRUE(d->vorschlaege()[1].uebernehmen);
    EXPECT_FALSE(d->vorschlaege()[2].uebernehmen);

    klicke(*d, "Uebernehmen");
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

} // namespace
