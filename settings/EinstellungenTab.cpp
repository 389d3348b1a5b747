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
// Asked by preisfrage, which goes by the edited flag; the question below is asked by vereinsfrage,
// which goes by a comparison of the fields.
const QString kPreisfrage = QStringLiteral(
    "Sie haben die Werte in den Einstellungen geändert. Sollen die Änderungen gespeichert werden ?");
const QString kVereinsfrage = QStringLiteral("Sie haben die Bankverbindung oder Namen in den Einstellungen "
                                             "geändert. Sollen die Änderungen gespeichert werden ?");
// Pads day and month with zeros, so 5 March 2012 becomes 05.03.2012; both calendars write their
// date this way.
const QString kDatumsformat = QStringLiteral("dd.MM.yyyy");

// The German locale is set here so that month and day names don't depend on the system's language.
// The parent widget owns the calendar, as it does the controls made by the two helpers below.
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

// The width is a minimum only; the layouts may still stretch the field.
QLineEdit* textfeld(const QString& name, int breite, QWidget* eltern)
{
    auto* t = new QLineEdit(eltern);
    t->setObjectName(name);
    t->setMinimumWidth(breite);
    return t;
}

// The object name is built from the visible title, for example Frame_Bankverbindung, so changing a
// title also changes the name by which the frame can be found.
QGroupBox* rahmen(const QString& titel, QWidget* eltern)
{
    auto* r = new QGroupBox(titel, eltern);
    r->setObjectName(QStringLiteral("Frame_") + titel);
    return r;
}

} // namespace

// Builds the controls in three steps: the prices on the left, the club data on the right, and the
// signal connections last. No stored values are shown yet; jahrAnzeigen fills the fields later.
EinstellungenTab::EinstellungenTab(Einstellungsstand& stand, const Umgebung& umgebung, QWidget* parent)
    : QWidget(parent), m_stand(stand), m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("EinstellungenTab"));
    auto* aussen = new QHBoxLayout(this);
    QGroupBox* einstellungen = rahmen(QStringLiteral("Einstellungen"), this);
    aussen->addWidget(einstellungen);
    auto* spalten = new QHBoxLayout(einstellungen);

    // Prices, dates and advance payments of the loaded year.
    auto* preise = new QVBoxLayout;
    spalten->addLayout(preise, 3);
    m_ueberschrift = new QLabel(QStringLiteral("Preise für das Jahr"), einstellungen);
    m_ueberschrift->setObjectName(QStringLiteral("Label_PreiseJahr"));
    QFont gross = m_ueberschrift->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.25);
    m_ueberschrift->setFont(gross);
    preise->addWidget(m_ueberschrift);

    auto* raster = new QGridLayout;
    raster->setColumnStretch(3, 1);
    // One index ties together the label, the field and the object name, and felderLesen later
    // stores field i as price i. The order must therefore stay that of Preise, or a price is saved
    // under another's key.
    for (int i = 0; i <= 6; ++i) {
        auto* beschriftung = new QLabel(einstellungen::kPreisbeschriftung[i], einstellungen);
        m_preisfelder[i] = textfeld(QStringLiteral("Text4_%1").arg(i), 110, einstellungen);
        m_preisfelder[i]->setAlignment(Qt::AlignRight);
        beschriftung->setBuddy(m_preisfelder[i]);
        raster->addWidget(beschriftung, i, 0);
        raster->addWidget(m_preisfelder[i], i, 1);
        raster->addWidget(new QLabel(QStringLiteral("€"), einstellungen), i, 2);
    }
    preise->addLayout(raster);

    auto* schalter = new QHBoxLayout;
    m_vorauszahlungStrom = new QCheckBox(QStringLiteral("Vorauszahlung Strom"), einstellungen);
    m_vorauszahlungStrom->setObjectName(QStringLiteral("Check1"));
    m_vorauszahlungWasser = new QCheckBox(QStringLiteral("Vorauszahlung Wasser"), einstellungen);
    m_vorauszahlungWasser->setObjectName(QStringLiteral("Check2"));
    schalter->addWidget(m_vorauszahlungStrom);
    schalter->addSpacing(24);
    schalter->addWidget(m_vorauszahlungWasser);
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
    // A label, not an input field: the user can select and copy this date but change it only
    // through the calendar.
    m_abrechnungsdatum = new QLabel(einstellungen);
    m_abrechnungsdatum->setObjectName(QStringLiteral("Label7"));
    m_abrechnungsdatum->setTextFormat(Qt::PlainText); // a date text from Config.ini, never markup
    m_abrechnungsdatum->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_abrechnungsdatum->setMinimumWidth(130);
    m_abrechnungsdatum->setTextInteractionFlags(Qt::TextSelectableByMouse);
    abrechnung->addWidget(m_abrechnungsdatum);
    abrechnung->addStretch(1);
    auto* einzahlung = new QHBoxLayout;
    einzahlung->setSpacing(10);
    auto* bis = new QLabel(QStringLiteral("Einzuzahlen bis Spätestens"), einstellungen);
    // Unlike the statement date, this one can be typed as well as picked, and felderLesen takes
    // the text as it stands.
    m_ueberweisdatum = textfeld(QStringLiteral("Text4_8"), 130, einstellungen);
    bis->setBuddy(m_ueberweisdatum);
    einzahlung->addWidget(bis);
    einzahlung->addWidget(m_ueberweisdatum);
    einzahlung->addStretch(1);
    m_abrechnungskalender = kalender(QStringLiteral("Calendar1"), einstellungen);
    m_ueberweiskalender = kalender(QStringLiteral("Calendar2"), einstellungen);
    daten->addLayout(abrechnung, 0, 0);
    daten->addLayout(einzahlung, 0, 1);
    daten->addWidget(m_abrechnungskalender, 1, 0);
    daten->addWidget(m_ueberweiskalender, 1, 1);
    preise->addLayout(daten);

    m_preiseSpeichernKnopf = new QPushButton(QStringLiteral("Speichern"), einstellungen);
    m_preiseSpeichernKnopf->setObjectName(QStringLiteral("Command5"));
    auto* preisKnopf = new QHBoxLayout;
    preisKnopf->addWidget(m_preiseSpeichernKnopf);
    preisKnopf->addStretch(1);
    preise->addSpacing(6);
    preise->addLayout(preisKnopf);
    preise->addStretch(1);

    // Club data, with the backup frame below it.
    spalten->addSpacing(18);
    QGroupBox* verein = rahmen(QStringLiteral("Vereinsdaten"), einstellungen);
    spalten->addWidget(verein, 2, Qt::AlignTop);
    auto* vereinsLayout = new QVBoxLayout(verein);

    // The index again picks label, field and object name. The three groups below call it for 0 to
    // 2, 3 to 4 and 5, so each of the six fields is created once; felderLesen and the connections
    // use them all without checking for null.
    const auto feldzeile = [this](QFormLayout* form, int i, QWidget* eltern) {
        m_vereinsfelder[i] = textfeld(QStringLiteral("Text6_%1").arg(i), 260, eltern);
        form->addRow(einstellungen::kVereinsbeschriftung[i], m_vereinsfelder[i]);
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
    m_anrede = new QComboBox(kasse);
    m_anrede->setObjectName(QStringLiteral("C1"));
    // Editable, so a salutation from the file that is not in the list still shows as it is stored.
    m_anrede->setEditable(true);
    // Text typed into the box and confirmed with Enter is not added to the list, which keeps just
    // its two entries.
    m_anrede->setInsertPolicy(QComboBox::NoInsert);
    m_anrede->addItems({QStringLiteral("Herr"), QStringLiteral("Frau")});
    m_anrede->setMinimumWidth(120);
    kasseForm->addRow(QStringLiteral("Anrede"), m_anrede);
    feldzeile(kasseForm, 5, kasse);
    // Lets the input fields take the full width of their group on every platform, since the
    // default policy depends on the style.
    for (QFormLayout* f : {bankForm, ansprechForm, kasseForm})
        f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    vereinsLayout->addWidget(bank);
    vereinsLayout->addWidget(ansprech);
    vereinsLayout->addWidget(kasse);
    m_vereinsdatenSpeichernKnopf = new QPushButton(QStringLiteral("Speichern"), verein);
    m_vereinsdatenSpeichernKnopf->setObjectName(QStringLiteral("Command7"));
    // The code box beside the button: it is saved with the club data and takes no line of its own.
    m_giroCode = new QCheckBox(QStringLiteral("GiroCode auf den Abrechnungen"), verein);
    m_giroCode->setObjectName(QStringLiteral("GiroCode"));
    // The state until felderSchreiben puts in the stored one.
    m_giroCode->setChecked(true);
    auto* vereinKnopf = new QHBoxLayout;
    vereinKnopf->addWidget(m_vereinsdatenSpeichernKnopf);
    vereinKnopf->addSpacing(18);
    vereinKnopf->addWidget(m_giroCode);
    vereinKnopf->addStretch(1);
    vereinsLayout->addLayout(vereinKnopf);
    // An empty place for the backup frame, which is built elsewhere and put in by
    // setzeSicherungsrahmen. That method relies on the layout created here.
    m_sicherungsplatz = new QWidget(verein);
    m_sicherungsplatz->setObjectName(QStringLiteral("Sicherungsplatz"));
    auto* platz = new QVBoxLayout(m_sicherungsplatz);
    platz->setContentsMargins(0, 8, 0, 0);
    vereinsLayout->addWidget(m_sicherungsplatz);

    // Change tracking: user edits only.
    for (QLineEdit* t : m_preisfelder)
        connect(t, &QLineEdit::textEdited, this, &EinstellungenTab::bearbeitet);
    connect(m_ueberweisdatum, &QLineEdit::textEdited, this, &EinstellungenTab::bearbeitet);
    for (QLineEdit* t : m_vereinsfelder)
        connect(t, &QLineEdit::textEdited, this, &EinstellungenTab::bearbeitet);
    // A pick from the list emits activated but no textEdited, and typing does the reverse, so both
    // are connected. The line edit in the next connection exists only because setEditable(true)
    // was called above.
    connect(m_anrede, &QComboBox::activated, this, &EinstellungenTab::bearbeitet);
    connect(m_anrede->lineEdit(), &QLineEdit::textEdited, this, &EinstellungenTab::bearbeitet);
    connect(m_giroCode, &QCheckBox::clicked, this, &EinstellungenTab::bearbeitet); // clicked: the user only
    // clicked reports the mouse, activated also the Enter key. selectionChanged would not do: it
    // is emitted for setSelectedDate too, so moving the calendars to another year would overwrite
    // the dates and count as an edit.
    for (auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
        connect(m_abrechnungskalender, signal, this, &EinstellungenTab::abrechnungsdatumGewaehlt);
        connect(m_ueberweiskalender, signal, this, &EinstellungenTab::ueberweisdatumGewaehlt);
    }
    // The buttons drop the result of the save; preisfrage and vereinsfrage call the same methods
    // and need it.
    connect(m_preiseSpeichernKnopf, &QPushButton::clicked, this, [this] { PreiseSpeichern(); });
    connect(m_vereinsdatenSpeichernKnopf, &QPushButton::clicked, this, [this] { VereinsdatenSpeichern(); });
}

// Takes a snapshot of the controls as typed, with no trimming or checking. Saving, comparing and
// resetting all start from it. Values without a control, such as last year's prices, keep their
// defaults in the result.
einstellungen::Einstellungsfelder EinstellungenTab::felderLesen() const
{
    einstellungen::Einstellungsfelder f;
    for (std::size_t i = 0; i < Preise::kAnzahl; ++i)
        f.preise[i] = m_preisfelder[i]->text();
    f.preise.ueberweisdatum = m_ueberweisdatum->text();
    f.preise.abrechnungsdatum = m_abrechnungsdatum->text();
    f.preise.vorauszahlungStrom = m_vorauszahlungStrom->isChecked();
    f.preise.vorauszahlungWasser = m_vorauszahlungWasser->isChecked();
    for (std::size_t i = 0; i < m_vereinsfelder.size(); ++i)
        f.verein[i] = m_vereinsfelder[i]->text();
    f.verein.kassenwartAnrede = m_anrede->currentText();
    f.verein.giroCode = m_giroCode->isChecked();
    return f;
}

// The counterpart of felderLesen: it puts the values into the controls by the same indices, so a
// field added to one must be added to the other.
void EinstellungenTab::felderSchreiben(const einstellungen::Einstellungsfelder& f)
{
    // setText, setCurrentIndex and setEditText never emit textEdited or activated: these are no user edits.
    const auto zeigen = [](QLineEdit* feld, const QString& text) {
        // setText moves the cursor to the end and drops the selection and the undo history even
        // when the text is the same, so an unchanged field is left alone.
        if (feld->text() != text)
            feld->setText(text);
    };
    for (std::size_t i = 0; i < Preise::kAnzahl; ++i)
        zeigen(m_preisfelder[i], f.preise[i]);
    zeigen(m_ueberweisdatum, f.preise.ueberweisdatum);
    m_abrechnungsdatum->setText(f.preise.abrechnungsdatum);
    m_vorauszahlungStrom->setChecked(f.preise.vorauszahlungStrom);
    m_vorauszahlungWasser->setChecked(f.preise.vorauszahlungWasser);
    // setChecked emits toggled but not clicked, and only clicked is connected, so this doesn't
    // count as an edit.
    m_giroCode->setChecked(f.verein.giroCode);
    for (std::size_t i = 0; i < Vereinsdaten::kAnzahl; ++i)
        zeigen(m_vereinsfelder[i], f.verein[i]);
    const QString& anrede = f.verein.kassenwartAnrede;
    if (m_anrede->currentText() != anrede) {
        // Looks for the whole text with exact case: "Frau" gives 1, "frau" gives -1.
        // MatchFixedString alone would ignore the case and replace the stored spelling by the one
        // in the list.
        const int eintrag = m_anrede->findText(anrede, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        // For -1 this also clears the edit line, so the stored text has to be put in afterwards.
        m_anrede->setCurrentIndex(eintrag);
        if (eintrag < 0)
            m_anrede->setEditText(anrede);
    }
}

// Tells the state only that something was edited, not which field; whether club data is affected
// is found later by comparing in vereinsdatenGeaendert.
void EinstellungenTab::bearbeitet() { m_stand.bearbeitet(); }

// A label emits no edit signal, so the state has to be told of the new date here.
void EinstellungenTab::abrechnungsdatumGewaehlt(QDate d)
{
    m_abrechnungsdatum->setText(d.toString(kDatumsformat));
    m_stand.abrechnungsdatumGewaehlt(m_abrechnungsdatum->text());
}

// setText emits no textEdited, so without the second call a date picked in the calendar would not
// reach the state as typed text does.
void EinstellungenTab::ueberweisdatumGewaehlt(QDate d)
{
    m_ueberweisdatum->setText(d.toString(kDatumsformat));
    m_stand.ueberweisdatumGewaehlt(m_ueberweisdatum->text());
}

// Moving the calendars emits neither clicked nor activated, so the date texts shown are those in
// felder and not the days selected in the calendars.
void EinstellungenTab::jahrAnzeigen(const QString& jahr, const einstellungen::Einstellungsfelder& felder)
{
    m_ueberschrift->setText(QStringLiteral("Preise für das Jahr ") + jahr);
    kalenderAufJahr(jahr);
    felderSchreiben(felder);
}

// Moves both calendars without touching the date texts or the edited flag.
void EinstellungenTab::kalenderAufDatum(QDate d)
{
    for (QCalendarWidget* k : {m_abrechnungskalender, m_ueberweiskalender}) {
        k->setSelectedDate(d);
        k->setCurrentPage(d.year(), d.month());
    }
}

// Keeps the day and month selected in each calendar and changes only the year: 31 May 2011 becomes
// 31 May 2012. Without a valid selection it takes 1 January. A year text that is no number leaves
// both calendars as they are.
void EinstellungenTab::kalenderAufJahr(const QString& jahrText)
{
    bool zahl = false;
    const int jahr = jahrText.toInt(&zahl);
    if (!zahl)
        return;
    for (QCalendarWidget* k : {m_abrechnungskalender, m_ueberweiskalender}) {
        const QDate alt = k->selectedDate();
        const int monat = alt.isValid() ? alt.month() : 1;
        const int tag = alt.isValid() ? alt.day() : 1;
        // 29 February becomes the 28th in a year without it.
        const QDate neu(jahr, monat, std::min(tag, QDate(jahr, monat, 1).daysInMonth()));
        k->setSelectedDate(neu);
        // Sets the page as well, because the user may have leafed to a month other than the
        // selected one.
        k->setCurrentPage(jahr, monat);
    }
}

// Reads the fields once, saves them, and only after success has the pages redrawn, marks the state
// as saved and tells the user. The result says whether the prices were saved; preisfrage depends
// on it.
bool EinstellungenTab::PreiseSpeichern()
{
    const einstellungen::Einstellungsfelder f = felderLesen();
    // Leaves before gespeichert() when the save reports a problem, so the edits still count as
    // unsaved and the next question comes up again.
    if (!hinweis::warnen(m_umgebung, m_stand.preiseSpeichern(m_umgebung, f)))
        return false;
    emit seitenZeichnen();
    m_stand.gespeichert();
    hinweis::mitteilen(m_umgebung, kGespeichert);
    return true;
}

bool EinstellungenTab::VereinsdatenSpeichern()
{
    const einstellungen::Einstellungsfelder f = felderLesen();
    // A wrong IBAN or BIC is said at once, and what was typed is saved all the same.
    for (const QString& text : einstellungen::bankangabenHinweise(f.verein))
        hinweis::warnen(m_umgebung, text);
    // Here the result of warnen decides, unlike for the hints above: a failed save ends the method
    // with the state not marked as saved.
    if (!hinweis::warnen(m_umgebung, m_stand.vereinsdatenSpeichern(m_umgebung, f)))
        return false;
    emit seitenZeichnen();
    m_stand.gespeichert();
    hinweis::mitteilen(m_umgebung, kGespeichert);
    return true;
}

// Starts from what the controls show and lets the state change the values in place, so whatever
// zuruecksetzen leaves alone in f is written back as it was.
void EinstellungenTab::EinstellungenZuruecksetzen()
{
    einstellungen::Einstellungsfelder f = felderLesen();
    m_stand.zuruecksetzen(f);
    felderSchreiben(f);
}

// A settings question: Yes/No, or with mitAbbrechen Yes/No/Cancel.
Antwort EinstellungenTab::fragen(const QString& text, bool mitAbbrechen) const
{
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
    // A failed save is reported as Abbrechen, so a caller that is about to close the program can
    // treat it like a cancelled question.
    if (a == Antwort::Ja) {
        if (!PreiseSpeichern())
            return Antwort::Abbrechen;
        return Antwort::Ja;
    }
    // The state is set to loaded, then the fields are written back. Writing them emits none of the
    // connected signals, so the discarded edits are not marked as new ones.
    m_stand.geladen();
    EinstellungenZuruecksetzen();
    return Antwort::Nein;
}

// Reads the controls afresh at each call and leaves the comparison to the state, so it doesn't
// depend on which signal came last.
bool EinstellungenTab::vereinsdatenGeaendert() const { return m_stand.vereinsdatenGeaendert(felderLesen()); }

// The question about changed club data, asked when a club-data field, the salutation or the GiroCode
// box differs from what was last loaded or saved.
bool EinstellungenTab::vereinsfrage(bool mitAbbrechen)
{
    if (!vereinsdatenGeaendert())
        return true;
    const Antwort a = fragen(kVereinsfrage, mitAbbrechen);
    if (a == Antwort::Abbrechen)
        return false;
    if (a == Antwort::Nein) {
        // Puts the former values back into the fields; otherwise the same difference would bring
        // up the question again.
        EinstellungenZuruecksetzen();
        return true;
    }
    // Nothing saved: the difference stays visible to the next question and to the end of the program.
    if (!VereinsdatenSpeichern())
        m_stand.bearbeitet();
    return true;
}

// Asks at most one question: the one about the prices while edits are marked as unsaved, otherwise
// the one about the club data. It returns nothing that could keep the user on the tab, so neither
// question offers Cancel.
void EinstellungenTab::beimVerlassen()
{
    if (!m_stand.EinstellungenGespeichert()) {
        preisfrage(false);
        return;
    }
    vereinsfrage(false);
}

// Returns true when the program may end.
bool EinstellungenTab::beimBeenden(bool mitAbbrechen)
{
    // After "No" the user has discarded the edits; after a failed save the program stays open.
    if (!m_stand.EinstellungenGespeichert()) {
        const Antwort a = preisfrage(mitAbbrechen);
        // Nein ends the questions and lets the program close, Abbrechen keeps it open. Only Ja
        // goes on to the club data, because preisfrage has saved just the prices.
        if (a != Antwort::Ja)
            return a == Antwort::Nein;
    }
    return vereinsfrage(mitAbbrechen);
}

// Null is ignored. Adding the frame to the layout makes the placeholder its parent, which then
// owns it; a further frame would be placed below the first.
void EinstellungenTab::setzeSicherungsrahmen(QWidget* rahmen)
{
    if (!rahmen)
        return;
    m_sicherungsplatz->layout()->addWidget(rahmen);
}
