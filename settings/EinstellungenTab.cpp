// The settings tab: builds its controls, tracks the user's edits, and hands loading and saving to the
// settings logic. Only textEdited and the calendar and salutation picks count as edits, so the texts
// the program puts into the fields never touch EinstellungenGespeichert.
#include "EinstellungenTab.h"

#include "Hinweis.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kGespeichert = QStringLiteral("Datenänderung ist gespeichert !");
const QString kPreisfrage = QStringLiteral(
    "Sie haben die Werte in den Einstellungen geändert. Sollen die Änderungen gespeichert werden ?");
const QString kVereinsfrage = QStringLiteral("Sie haben die Bankverbindung oder Namen in den Einstellungen "
                                             "geändert. Sollen die Änderungen gespeichert werden ?");
// Both calendar handlers turn a picked date into text with this format, so 5 March 2024 becomes
// "05.03.2024" in the field and in the program state.
const QString kDatumsformat = QStringLiteral("dd.MM.yyyy");

// The locale is fixed to German, so month and day names do not follow the system language. The
// parent passed in owns the calendar.
QCalendarWidget* kalender(const QString& name, QWidget* eltern)
{
    auto* k = new QCalendarWidget(eltern);
    k->setObjectName(name);
    k->setLocale(QLocale(QLocale::German, QLocale::Germany));
    k->setFirstDayOfWeek(Qt::Monday);
    k->setGridVisible(true);
    k->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    return k;
}

// breite is only a minimum: a layout may still stretch the field.
QLineEdit* textfeld(const QString& name, int breite, QWidget* eltern)
{
    auto* t = new QLineEdit(eltern);
    t->setObjectName(name);
    t->setMinimumWidth(breite);
    return t;
}

// The object name is built from the visible title, "Vereinsdaten" giving "Frame_Vereinsdaten", so
// rewording a title also changes the name by which the frame can be found or styled.
QGroupBox* rahmen(const QString& titel, QWidget* eltern)
{
    auto* r = new QGroupBox(titel, eltern);
    r->setObjectName(QStringLiteral("Frame_") + titel);
    return r;
}

} // namespace

// Keeps references to zustand and umgebung, builds the controls from left to right and connects
// them last, when every pointer used by the connections is set. Nothing is loaded here: the fields
// stay empty until EinstellungenLaden runs.
EinstellungenTab::EinstellungenTab(Programmzustand& zustand, const Umgebung& umgebung, QWidget* parent)
    : QWidget(parent), m_zustand(zustand), m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("EinstellungenTab"));
    auto* aussen = new QHBoxLayout(this);
    QGroupBox* einstellungen = rahmen(QStringLiteral("Einstellungen"), this);
    aussen->addWidget(einstellungen);
    auto* spalten = new QHBoxLayout(einstellungen);

    // Prices, dates and advance payments of the loaded year.
    auto* preise = new QVBoxLayout;
    // Stretch 3 here against 2 for the club data: spare width is shared at about three to two in
    // favour of the prices.
    spalten->addLayout(preise, 3);
    m_ueberschrift = new QLabel(QStringLiteral("Preise für das Jahr"), einstellungen);
    m_ueberschrift->setObjectName(QStringLiteral("Label_PreiseJahr"));
    QFont gross = m_ueberschrift->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.25);
    m_ueberschrift->setFont(gross);
    preise->addWidget(m_ueberschrift);

    auto* raster = new QGridLayout;
    // The empty fourth column takes the spare width, so label, field and euro sign stay close
    // together on the left.
    raster->setColumnStretch(3, 1);
    // Index i ties together the caption, the field and the grid row. The loop fills slots 0 to 6;
    // slot 8 follows further down with the dates, and slot 7 stays null, so code that walks the
    // whole array has to test for null.
    for (int i = 0; i <= 6; ++i) {
        auto* beschriftung = new QLabel(einstellungen::kPreisbeschriftung[i], einstellungen);
        m_text4[i] = textfeld(QStringLiteral("Text4_%1").arg(i), 110, einstellungen);
        m_text4[i]->setAlignment(Qt::AlignRight);
        beschriftung->setBuddy(m_text4[i]);
        raster->addWidget(beschriftung, i, 0);
        raster->addWidget(m_text4[i], i, 1);
        raster->addWidget(new QLabel(QStringLiteral("€"), einstellungen), i, 2);
    }
    preise->addLayout(raster);

    auto* schalter = new QHBoxLayout;
    m_check1 = new QCheckBox(QStringLiteral("Vorauszahlung Strom"), einstellungen);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check2 = new QCheckBox(QStringLiteral("Vorauszahlung Wasser"), einstellungen);
    m_check2->setObjectName(QStringLiteral("Check2"));
    schalter->addWidget(m_check1);
    schalter->addSpacing(24);
    schalter->addWidget(m_check2);
    schalter->addStretch(1);
    preise->addSpacing(6);
    preise->addLayout(schalter);
    preise->addSpacing(6);

    auto* daten = new QGridLayout;
    daten->setHorizontalSpacing(18);
    daten->setVerticalSpacing(6);
    auto* abrechnung = new QHBoxLayout;
    abrechnung->setSpacing(10);
    abrechnung->addWidget(new QLabel(QStringLiteral("Abrechnungsdatum"), einstellungen));
    // A label and not an input field: the user can change this date only through the left
    // calendar, but can still select and copy its text.
    m_label7 = new QLabel(einstellungen);
    m_label7->setObjectName(QStringLiteral("Label7"));
    m_label7->setTextFormat(Qt::PlainText); // a date text from Config.ini, never markup
    m_label7->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_label7->setMinimumWidth(130);
    m_label7->setTextInteractionFlags(Qt::TextSelectableByMouse);
    abrechnung->addWidget(m_label7);
    abrechnung->addStretch(1);
    auto* einzahlung = new QHBoxLayout;
    einzahlung->setSpacing(10);
    auto* bis = new QLabel(QStringLiteral("Einzuzahlen bis Spätestens"), einstellungen);
    // Unlike the Abrechnungsdatum this one can also be typed, and the tab does not check that the
    // text is a date.
    m_text4[8] = textfeld(QStringLiteral("Text4_8"), 130, einstellungen);
    bis->setBuddy(m_text4[8]);
    einzahlung->addWidget(bis);
    einzahlung->addWidget(m_text4[8]);
    einzahlung->addStretch(1);
    m_calendar1 = kalender(QStringLiteral("Calendar1"), einstellungen);
    m_calendar2 = kalender(QStringLiteral("Calendar2"), einstellungen);
    daten->addLayout(abrechnung, 0, 0);
    daten->addLayout(einzahlung, 0, 1);
    daten->addWidget(m_calendar1, 1, 0);
    daten->addWidget(m_calendar2, 1, 1);
    preise->addLayout(daten);

    m_command5 = new QPushButton(QStringLiteral("Speichern"), einstellungen);
    m_command5->setObjectName(QStringLiteral("Command5"));
    auto* preisKnopf = new QHBoxLayout;
    preisKnopf->addWidget(m_command5);
    preisKnopf->addStretch(1);
    preise->addSpacing(6);
    preise->addLayout(preisKnopf);
    preise->addStretch(1);

    // Club data, with the backup frame below it.
    spalten->addSpacing(18);
    QGroupBox* verein = rahmen(QStringLiteral("Vereinsdaten"), einstellungen);
    // Aligned to the top, the frame keeps its own height instead of being stretched to that of the
    // taller price column.
    spalten->addWidget(verein, 2, Qt::AlignTop);
    auto* vereinsLayout = new QVBoxLayout(verein);

    // Creates field i and its row in the given form. The same index is used for the caption, for
    // f.verein and for AlteVereinsdaten, so moving a field to another frame must not change its
    // number. The three frames together have to cover 0 to 5, because later loops use every slot
    // without a null test.
    const auto feldzeile = [this](QFormLayout* form, int i, QWidget* eltern) {
        m_text6[i] = textfeld(QStringLiteral("Text6_%1").arg(i), 260, eltern);
        form->addRow(einstellungen::kVereinsbeschriftung[i], m_text6[i]);
    };
    QGroupBox* bank = rahmen(QStringLiteral("Bankverbindung"), verein);
    auto* bankForm = new QFormLayout(bank);
    for (int i = 0; i <= 2; ++i)
        feldzeile(bankForm, i, bank);
    QGroupBox* ansprech = rahmen(QStringLiteral("Ansprechpartner"), verein);
    auto* ansprechForm = new QFormLayout(ansprech);
    for (int i = 3; i <= 4; ++i)
        feldzeile(ansprechForm, i, ansprech);
    QGroupBox* kasse = rahmen(QStringLiteral("Kassenwart"), verein);
    auto* kasseForm = new QFormLayout(kasse);
    m_c1 = new QComboBox(kasse);
    m_c1->setObjectName(QStringLiteral("C1"));
    // Editable, so a salutation from the file that is not in the list still shows as it is stored.
    m_c1->setEditable(true);
    // A typed salutation stays in the edit line and does not join the list when Enter is pressed.
    m_c1->setInsertPolicy(QComboBox::NoInsert);
    m_c1->addItems({QStringLiteral("Herr"), QStringLiteral("Frau")});
    m_c1->setMinimumWidth(120);
    kasseForm->addRow(QStringLiteral("Anrede"), m_c1);
    feldzeile(kasseForm, 5, kasse);
    for (QFormLayout* f : {bankForm, ansprechForm, kasseForm})
        f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    vereinsLayout->addWidget(bank);
    vereinsLayout->addWidget(ansprech);
    vereinsLayout->addWidget(kasse);
    m_command7 = new QPushButton(QStringLiteral("Speichern"), verein);
    m_command7->setObjectName(QStringLiteral("Command7"));
    // The code box beside the button: it is saved with the club data and takes no line of its own.
    m_giroCode = new QCheckBox(QStringLiteral("GiroCode auf den Abrechnungen"), verein);
    m_giroCode->setObjectName(QStringLiteral("GiroCode"));
    m_giroCode->setChecked(true);
    auto* vereinKnopf = new QHBoxLayout;
    vereinKnopf->addWidget(m_command7);
    vereinKnopf->addSpacing(18);
    vereinKnopf->addWidget(m_giroCode);
    vereinKnopf->addStretch(1);
    vereinsLayout->addLayout(vereinKnopf);
    // An empty holder that keeps the place under the buttons until setzeSicherungsrahmen puts a
    // frame into it.
    m_sicherungsplatz = new QWidget(verein);
    m_sicherungsplatz->setObjectName(QStringLiteral("Sicherungsplatz"));
    auto* platz = new QVBoxLayout(m_sicherungsplatz);
    platz->setContentsMargins(0, 8, 0, 0);
    vereinsLayout->addWidget(m_sicherungsplatz);

    // Change tracking: user edits only.
    for (QLineEdit* t : m_text4)
        if (t)
            connect(t, &QLineEdit::textEdited, this, &EinstellungenTab::bearbeitet);
    for (QLineEdit* t : m_text6)
        connect(t, &QLineEdit::textEdited, this, &EinstellungenTab::bearbeitet);
    // activated also fires when the entry already shown is picked again, so that counts as an edit
    // too.
    connect(m_c1, &QComboBox::activated, this, &EinstellungenTab::bearbeitet);
    // Typed salutations come through the inner line edit, which exists only because the box was
    // made editable above.
    connect(m_c1->lineEdit(), &QLineEdit::textEdited, this, &EinstellungenTab::bearbeitet);
    connect(m_giroCode, &QCheckBox::clicked, this, &EinstellungenTab::bearbeitet); // clicked: the user only
    // clicked covers the mouse, activated the Enter key and the double click. A double click can
    // thus run a handler more than once, which does no harm, since it writes the same date again.
    // Neither signal comes from setSelectedDate, so moving the calendars by program leaves the
    // stored dates alone.
    for (auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
        connect(m_calendar1, signal, this, &EinstellungenTab::abrechnungsdatumGewaehlt);
        connect(m_calendar2, signal, this, &EinstellungenTab::ueberweisdatumGewaehlt);
    }
    connect(m_command5, &QPushButton::clicked, this, [this] { PreiseSpeichern(); });
    connect(m_command7, &QPushButton::clicked, this, [this] { VereinsdatenSpeichern(); });

    // Takes what the box shows now as the old salutation, so it does not count as changed before
    // the first load.
    m_alteAnrede = m_c1->currentText();
}

// Takes the texts exactly as they stand, without trimming or checking. Loading and resetting also
// start from this copy, so whatever the settings logic does not touch is written back unchanged.
einstellungen::Einstellungsfelder EinstellungenTab::felderLesen() const
{
    einstellungen::Einstellungsfelder f;
    // The bound must not exceed 7: slot 7 is null and would be dereferenced here.
    for (std::size_t i = 0; i < Preistexte::kAnzahl; ++i)
        f.preise[i] = m_text4[i]->text();
    f.ueberweisdatum = m_text4[8]->text();
    f.abrechnungsdatum = m_label7->text();
    f.vorauszahlungStrom = m_check1->isChecked();
    f.vorauszahlungWasser = m_check2->isChecked();
    for (std::size_t i = 0; i < m_text6.size(); ++i)
        f.verein[i] = m_text6[i]->text();
    f.anrede = m_c1->currentText();
    f.GiroCode = m_giroCode->isChecked();
    return f;
}

void EinstellungenTab::felderSchreiben(const einstellungen::Einstellungsfelder& f)
{
    // setText, setCurrentIndex and setEditText never emit textEdited or activated: these are no user edits.
    const auto zeigen = [](QLineEdit* feld, const QString& text) {
        // Setting an equal text again would still move the cursor and clear the field's undo
        // history, so unchanged fields are left alone.
        if (feld->text() != text)
            feld->setText(text);
    };
    for (std::size_t i = 0; i < Preistexte::kAnzahl; ++i)
        zeigen(m_text4[i], f.preise[i]);
    zeigen(m_text4[8], f.ueberweisdatum);
    m_label7->setText(f.abrechnungsdatum);
    m_check1->setChecked(f.vorauszahlungStrom);
    m_check2->setChecked(f.vorauszahlungWasser);
    m_giroCode->setChecked(f.GiroCode);
    for (std::size_t i = 0; i < Vereinstexte::kAnzahl; ++i)
        zeigen(m_text6[i], f.verein[i]);
    if (m_c1->currentText() != f.anrede) {
        // MatchFixedString alone ignores case; with the extra flag a stored "herr" is not turned
        // into "Herr" but shown as it is.
        const int eintrag = m_c1->findText(f.anrede, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        // Without a match the index is -1, which empties the edit line, so the stored text has to
        // be set after this and not before. "Dr." gives -1, then an empty line, then "Dr.".
        m_c1->setCurrentIndex(eintrag);
        if (eintrag < 0)
            m_c1->setEditText(f.anrede);
    }
}

void EinstellungenTab::bearbeitet() { m_zustand.einstellungsstand.bearbeitet(); }

// Sets the edit flag itself, because writing to a label sends no edit signal. The program state
// takes the new date at once, while the file gets it only with the next save of the prices.
void EinstellungenTab::abrechnungsdatumGewaehlt(QDate d)
{
    m_zustand.einstellungsstand.bearbeitet();
    m_label7->setText(d.toString(kDatumsformat));
    m_zustand.preise.Abrechnungsdatum = m_label7->text();
}

// setText does not emit textEdited, so the flag has to be set here by hand. As with the other
// date, the program state is ahead of the file until the prices are saved.
void EinstellungenTab::ueberweisdatumGewaehlt(QDate d)
{
    m_zustand.einstellungsstand.bearbeitet();
    m_text4[8]->setText(d.toString(kDatumsformat));
    m_zustand.preise.Ueberweisdatum = m_text4[8]->text();
}

void EinstellungenTab::EinstellungenLaden()
{
    // A file that is there but cannot be read loads as empty fields, and a carry-over that cannot be
    // written is tried again at the next load; either way the treasurer is told once, naming the file
    // (the saves refuse to overwrite a file they could not read).
    einstellungen::Einstellungsfelder f = felderLesen();
    const Ergebnis e = einstellungen::laden(m_zustand, m_umgebung.pfad(einstellungen::kPreisdatei),
                                            m_umgebung.pfad(einstellungen::kVereinsdatei), f);
    // The fields are filled before the warning appears and even when loading failed, so the user
    // sees the resulting state behind the message.
    felderSchreiben(f);
    hinweis::warnen(m_umgebung, e);
    m_alteAnrede = f.anrede;
}

// Jahr is read only at the moment of the call, so this has to be called again whenever the year
// changes.
void EinstellungenTab::ueberschriftSetzen()
{
    m_ueberschrift->setText(QStringLiteral("Preise für das Jahr ") + m_zustand.Jahr);
}

void EinstellungenTab::kalenderAufDatum(QDate d)
{
    for (QCalendarWidget* k : {m_calendar1, m_calendar2}) {
        k->setSelectedDate(d);
        k->setCurrentPage(d.year(), d.month());
    }
}

void EinstellungenTab::kalenderAufJahr()
{
    // Jahr is a text: if it is empty or not a whole number, both calendars stay where they are.
    bool zahl = false;
    const int jahr = m_zustand.Jahr.toInt(&zahl);
    if (!zahl)
        return;
    for (QCalendarWidget* k : {m_calendar1, m_calendar2}) {
        const QDate alt = k->selectedDate();
        // A calendar without a valid selection starts from 1 January. Each calendar keeps its own
        // day and month, so the two may show different dates.
        const int monat = alt.isValid() ? alt.month() : 1;
        const int tag = alt.isValid() ? alt.day() : 1;
        // 29 February becomes the 28th in a year without it.
        const QDate neu(jahr, monat, std::min(tag, QDate(jahr, monat, 1).daysInMonth()));
        // The shortened day is not remembered: 29.02.2024 becomes 28.02.2023, and going back to
        // 2024 gives 28.02.2024.
        k->setSelectedDate(neu);
        k->setCurrentPage(jahr, monat);
    }
}

bool EinstellungenTab::PreiseSpeichern()
{
    const einstellungen::Einstellungsfelder f = felderLesen();
    const Ergebnis e = einstellungen::PreiseSpeichern(m_zustand, f, m_umgebung.pfad(einstellungen::kPreisdatei));
    // A failure ends here, before the redraw and before the flag changes, so the edits still count
    // as unsaved.
    if (!hinweis::warnen(m_umgebung, e))
        return false;
    emit seitenZeichnen();
    // The flag is shared with the club data. Club edits that are still open are not lost by this,
    // because vereinsfrage compares the fields with their snapshots and does not rely on the flag.
    m_zustand.einstellungsstand.gespeichert();
    hinweis::mitteilen(m_umgebung, kGespeichert);
    return true;
}

bool EinstellungenTab::VereinsdatenSpeichern()
{
    const einstellungen::Einstellungsfelder f = felderLesen();
    // A wrong IBAN or BIC is said at once, and what was typed is saved all the same.
    for (const QString& text : einstellungen::bankangabenHinweise(f))
        hinweis::warnen(m_umgebung, text);
    const Ergebnis e =
        einstellungen::VereinsdatenSpeichern(m_zustand, f, m_umgebung.pfad(einstellungen::kVereinsdatei));
    if (!hinweis::warnen(m_umgebung, e))
        return false;
    // Moves only after a successful save; after a failed one the salutation still differs and is
    // asked about again.
    m_alteAnrede = f.anrede;
    emit seitenZeichnen();
    m_zustand.einstellungsstand.gespeichert();
    hinweis::mitteilen(m_umgebung, kGespeichert);
    return true;
}

void EinstellungenTab::EinstellungenZuruecksetzen()
{
    einstellungen::Einstellungsfelder f = felderLesen();
    einstellungen::zuruecksetzen(m_zustand, f);
    if (!m_alteAnrede.isEmpty())
        f.anrede = m_alteAnrede;
    // Goes through felderSchreiben, so putting the old values back does not count as a new edit.
    felderSchreiben(f);
}

// A settings question: Yes/No, or with mitAbbrechen Yes/No/Cancel.
Antwort EinstellungenTab::fragen(const QString& text, bool mitAbbrechen) const
{
    // The question with two buttons yields only Ja or Nein, so Abbrechen can come from here only
    // when mitAbbrechen is set.
    if (!mitAbbrechen)
        return hinweis::fragen(m_umgebung, text) ? Antwort::Ja : Antwort::Nein;
    return hinweis::fragenMitAbbrechen(m_umgebung, text);
}

// The question about unsaved settings. Ja when the user chose to save and the prices were saved, Nein
// when the edits were discarded; Abbrechen when the user cancelled or the save failed (nothing changed,
// the flag stays false: the edits are still unsaved).
Antwort EinstellungenTab::preisfrage(bool mitAbbrechen)
{
    const Antwort a = fragen(kPreisfrage, mitAbbrechen);
    if (a == Antwort::Abbrechen)
        return a;
    if (a == Antwort::Ja) {
        if (!PreiseSpeichern())
            return Antwort::Abbrechen;
        m_zustand.AltePreise.preise.stromkosten = m_text4[0]->text();
        m_zustand.einstellungsstand.gespeichert();
        return Antwort::Ja;
    }
    // The discard covers more than the prices: the reset below also puts back the old salutation
    // if there is one.
    m_zustand.einstellungsstand.geladen();
    EinstellungenZuruecksetzen();
    return Antwort::Nein;
}

// The question about changed club data, asked when a club-data field or the salutation differs from
// its snapshot.
bool EinstellungenTab::vereinsdatenGeaendert() const
{
    // vereinsfrage holds the same three comparisons in negated form. A new club setting has to be
    // added to both, or the question and this result will disagree.
    const einstellungen::Einstellungsfelder f = felderLesen();
    return einstellungen::ersteGeaenderteVereinsangabe(m_zustand, f) >= 0 || f.anrede != m_alteAnrede
        || f.GiroCode != m_zustand.verein.GiroCode;
}

// Returns false only when the user cancels. A failed save also returns true and shows itself only
// through the edit flag, so a caller that must not lose data has to look at that flag as well.
bool EinstellungenTab::vereinsfrage(bool mitAbbrechen)
{
    const einstellungen::Einstellungsfelder f = felderLesen();
    const int i = einstellungen::ersteGeaenderteVereinsangabe(m_zustand, f);
    if (i < 0 && f.anrede == m_alteAnrede && f.GiroCode == m_zustand.verein.GiroCode)
        return true;
    const Antwort a = fragen(kVereinsfrage, mitAbbrechen);
    if (a == Antwort::Abbrechen)
        return false;
    if (a == Antwort::Nein) {
        EinstellungenZuruecksetzen();
        return true;
    }
    // The snapshot of the first changed field is moved ahead of the save, so its old text is kept
    // for the way back. With i = 2 and a failed save, AlteVereinsdaten[2] gets its old text again
    // and the next comparison finds the difference. A negative i means that only the salutation or
    // the GiroCode box differs, and then no snapshot is touched.
    const QString vorher = i >= 0 ? m_zustand.AlteVereinsdaten[i] : QString();
    if (i >= 0)
        m_zustand.AlteVereinsdaten[i] = f.verein[i];
    if (!VereinsdatenSpeichern()) {
        // Nothing was saved: keep the difference visible to the next question and to the end of the program.
        if (i >= 0)
            m_zustand.AlteVereinsdaten[i] = vorher;
        // This question can be asked while the flag says saved, and a failed save does not change
        // it, so the open edits have to be marked here.
        m_zustand.einstellungsstand.bearbeitet();
    }
    return true;
}

void EinstellungenTab::beimVerlassen()
{
    if (!m_zustand.einstellungsstand.EinstellungenGespeichert()) {
        // The answer is ignored, since the other tab is already selected. Club changes that remain
        // after saving the prices are found by the comparison the next time the tab is left.
        preisfrage(false);
        return;
    }
    vereinsfrage(false);
}

bool EinstellungenTab::beimBeenden(bool mitAbbrechen)
{
    // After "No" the user has discarded the edits; after a failed save the program stays open.
    if (!m_zustand.einstellungsstand.EinstellungenGespeichert()) {
        const Antwort a = preisfrage(mitAbbrechen);
        // Nein returns true at once and skips the club question, Abbrechen returns false, and only
        // Ja goes on to the club data. Without mitAbbrechen, false here means that saving the
        // prices failed.
        if (a != Antwort::Ja)
            return a == Antwort::Nein;
    }
    return vereinsfrage(mitAbbrechen);
}

// Null is ignored. addWidget makes the holder the parent, so Qt deletes the frame together with
// the tab. A second call does not replace the first frame but adds another below it.
void EinstellungenTab::setzeSicherungsrahmen(QWidget* rahmen)
{
    if (!rahmen)
        return;
    m_sicherungsplatz->layout()->addWidget(rahmen);
}
