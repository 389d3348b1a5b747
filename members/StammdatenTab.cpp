// Layout and user actions of the members tab; the record and list logic is in Mitgliedsbearbeitung.
#include "StammdatenTab.h"

#include "Hinweis.h"
#include "Listen.h"
#include "Textliste.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace mb = mitgliedsbearbeitung;

namespace {

// Large enough for any field of a hand-edited file, so showing and saving a record never cuts it.
constexpr int kFeldlaengeUnbegrenzt = 1 << 30;

// Record fields 12-15 live in Text1 items 0, 1, 3 and 4; items 2 and 5 show the consumption.
constexpr std::array<int, 4> kZaehlerFeld = {0, 1, 3, 4};

QLabel* fettesLabel(const QString& text)
{
    auto* l = new QLabel(text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit* feld(const QString& name, bool rechts)
{
    auto* e = new QLineEdit;
    e->setMaxLength(kFeldlaengeUnbegrenzt); // a hand-edited record may hold longer texts than a line edit's default
    e->setObjectName(name);
    if (rechts)
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

} // namespace

StammdatenTab::StammdatenTab(Programmzustand& zustand, const Umgebung& umgebung, QWidget* parent)
    : QWidget(parent), m_zustand(zustand), m_umgebung(umgebung)
{
    aufbauen();
}

void StammdatenTab::aufbauen()
{
    m_ueberschrift = new QLabel(QStringLiteral("Stammdaten ") + m_zustand.Vereinsname);
    m_ueberschrift->setObjectName(QStringLiteral("Label18"));
    m_ueberschrift->setTextFormat(Qt::PlainText); // shows the club name as typed, never as markup
    QFont gross = m_ueberschrift->font();
    gross.setBold(true);
    if (gross.pointSizeF() > 0)
        gross.setPointSizeF(gross.pointSizeF() * 1.4);
    m_ueberschrift->setFont(gross);

    // Frame "Adresse": the member data fields with their labels and units.
    static const std::array<const char*, 12> labels = {"Name", "Vorname", "Str./HausNr", "Plz/Ort", "Telefon", "Gartennr.",
                                                       "Größe", "Ratenzahlung", "Haftpflicht", "Rechtschutz", "Unfall", "Gebäude"};
    static const std::array<const char*, 12> einheiten = {"", "", "", "", "", "", "m²", "anzahl", "€", "€", "€", "€"};

    auto* adresse = new QGroupBox(QStringLiteral("Adresse"));
    adresse->setObjectName(QStringLiteral("RahmenAdresse"));
    auto* raster = new QGridLayout;
    raster->setColumnStretch(1, 1);
    int zeile = 0;
    for (int i = 0; i < 12; ++i) {
        if (i == 8) {
            auto* versicherungen = fettesLabel(QStringLiteral("Versicherungen"));
            versicherungen->setObjectName(QStringLiteral("LabelVersicherungen"));
            raster->addWidget(versicherungen, zeile++, 0, 1, 3);
        }
        m_text3[i] = feld(QStringLiteral("Text3_%1").arg(i), i >= 8);
        m_text3[i]->installEventFilter(this);
        auto* label = new QLabel(QString::fromUtf8(labels[i]));
        label->setBuddy(m_text3[i]);
        raster->addWidget(label, zeile, 0);
        raster->addWidget(m_text3[i], zeile, 1);
        if (*einheiten[i])
            raster->addWidget(new QLabel(QString::fromUtf8(einheiten[i])), zeile, 2);
        ++zeile;
    }
    m_text3[0]->setToolTip(QStringLiteral("Bitte tragen Sie hier die Mitglieder am besten nach Gartennummer ein. "));

    m_speichern = new QPushButton(QStringLiteral("Speichern"));
    m_speichern->setObjectName(QStringLiteral("Command1_0"));
    m_loeschen = new QPushButton(QStringLiteral("Löschen"));
    m_loeschen->setObjectName(QStringLiteral("Command1_2"));
    m_neu = new QPushButton(QStringLiteral("Neu Anlegen"));
    m_neu->setObjectName(QStringLiteral("Command14"));
    auto* neuRahmen = new QGroupBox(QStringLiteral("Adresse"));
    neuRahmen->setObjectName(QStringLiteral("RahmenNeu"));
    auto* neuLayout = new QHBoxLayout(neuRahmen);
    neuLayout->addWidget(m_neu);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_speichern, 0, Qt::AlignBottom);
    knoepfe->addWidget(m_loeschen, 0, Qt::AlignBottom);
    knoepfe->addStretch(1);
    knoepfe->addWidget(neuRahmen);

    auto* adressLayout = new QVBoxLayout(adresse);
    adressLayout->addLayout(raster);
    adressLayout->addSpacing(12);
    adressLayout->addLayout(knoepfe);
    adressLayout->addStretch(1);

    // Frame "Zählerstände" with "Strom" and "Wasser".
    const auto zaehlerRahmen = [this](const QString& titel, const QString& name, int erstes, const QString& einheit) {
        auto* rahmen = new QGroupBox(titel);
        rahmen->setObjectName(name);
        auto* g = new QGridLayout(rahmen);
        g->setColumnStretch(1, 1);
        static const std::array<const char*, 3> zeilen = {"Anfangsstand", "Endstand", "Differenz"};
        for (int k = 0; k < 3; ++k) {
            QLineEdit* e = feld(QStringLiteral("Text1_%1").arg(erstes + k), true);
            m_text1[erstes + k] = e;
            auto* label = new QLabel(QString::fromUtf8(zeilen[k]));
            label->setBuddy(e);
            g->addWidget(label, k, 0);
            g->addWidget(e, k, 1);
            g->addWidget(new QLabel(einheit), k, 2);
        }
        // The consumption is computed from the readings, never typed.
        m_text1[erstes + 2]->setReadOnly(true);
        m_text1[erstes + 2]->setFocusPolicy(Qt::NoFocus);
        return rahmen;
    };
    auto* zaehler = new QGroupBox(QStringLiteral("Zählerstände"));
    zaehler->setObjectName(QStringLiteral("RahmenZaehler"));
    m_zaehlerOk = new QPushButton(QStringLiteral("OK"));
    m_zaehlerOk->setObjectName(QStringLiteral("Command2"));
    auto* zaehlerLayout = new QVBoxLayout(zaehler);
    zaehlerLayout->addWidget(zaehlerRahmen(QStringLiteral("Strom"), QStringLiteral("RahmenStrom"), 0, QStringLiteral("KWh")));
    zaehlerLayout->addWidget(zaehlerRahmen(QStringLiteral("Wasser"), QStringLiteral("RahmenWasser"), 3, QStringLiteral("m³")));
    zaehlerLayout->addWidget(m_zaehlerOk, 0, Qt::AlignRight);
    zaehlerLayout->addStretch(1);

    // Frame "Mittglieder": the member list, one column as wide as the view.
    auto* mitglieder = new QGroupBox(QStringLiteral("Mittglieder"));
    mitglieder->setObjectName(QStringLiteral("RahmenMitglieder"));
    m_liste = new QTreeView;
    m_liste->setObjectName(QStringLiteral("ListView2"));
    m_zeilen = new listen::Textliste({.kopf = QStringLiteral("Namen"), .schluessel = true}, m_liste);
    m_liste->setModel(m_zeilen);
    m_liste->setRootIsDecorated(false);
    m_liste->setItemsExpandable(false);
    m_liste->setSortingEnabled(false);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    listen::einrichten(m_liste);
    m_liste->header()->setStretchLastSection(true);
    m_liste->header()->setSectionsMovable(false);
    auto* listenLabel = new QLabel(QStringLiteral("Mitglieder Namen"));
    listenLabel->setBuddy(m_liste);
    auto* mitgliederLayout = new QVBoxLayout(mitglieder);
    mitgliederLayout->addWidget(listenLabel);
    mitgliederLayout->addWidget(m_liste, 1);

    auto* stammdaten = new QGroupBox(QStringLiteral("Stammdaten"));
    stammdaten->setObjectName(QStringLiteral("RahmenStammdaten"));
    auto* spalten = new QHBoxLayout(stammdaten);
    spalten->addWidget(adresse, 4);
    spalten->addWidget(zaehler, 3);
    spalten->addWidget(mitglieder, 3);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(m_ueberschrift);
    haupt->addWidget(stammdaten, 1);

    // The Differenz fields follow the readings as they are typed.
    for (int i : kZaehlerFeld)
        connect(m_text1[i], &QLineEdit::textChanged, this, &StammdatenTab::verbrauchAnzeigen);
    connect(m_liste, &QAbstractItemView::clicked, this, &StammdatenTab::mitgliedGeklickt);
    connect(m_liste, &QAbstractItemView::activated, this, &StammdatenTab::mitgliedGeklickt);
    // The current row is the member shown: the arrow keys, Home/End and typing a name show a member as
    // a click does.
    connect(m_liste->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& jetzt) {
        if (!m_zeileWirdGesetzt && jetzt.isValid())
            mitgliedGeklickt(jetzt);
    });
    connect(m_neu, &QPushButton::clicked, this, &StammdatenTab::neuAnlegen);
    connect(m_speichern, &QPushButton::clicked, this, &StammdatenTab::speichern);
    connect(m_loeschen, &QPushButton::clicked, this, &StammdatenTab::loeschen);
    connect(m_zaehlerOk, &QPushButton::clicked, this, &StammdatenTab::zaehlerOk);
}

void StammdatenTab::FelderLeeren(Gruppe gruppe)
{
    if (gruppe == Gruppe::Mitgliedsdaten) {
        for (QLineEdit* e : m_text3)
            e->clear();
    } else {
        for (QLineEdit* e : m_text1)
            e->clear();
    }
}

void StammdatenTab::MitgliedAnzeigen()
{
    FelderLeeren(Gruppe::Mitgliedsdaten);
    FelderLeeren(Gruppe::Zaehler);
    zeileZeigen();
    const Mitgliederlisten& listen = m_zustand.mitglieder;
    if (!mb::gibtMitglied(listen, m_zustand.MitgliedIndex))
        return;
    const mb::Satzfelder f = mb::felderAus(listen.Mitgliedsliste[m_zustand.MitgliedIndex]);
    for (std::size_t i = 0; i < m_text3.size(); ++i)
        m_text3[i]->setText(f[i]);
    for (std::size_t k = 0; k < kZaehlerFeld.size(); ++k)
        m_text1[kZaehlerFeld[k]]->setText(f[12 + k]);
    verbrauchAnzeigen();
}

void StammdatenTab::mitgliederlisteSetzen(const QStringList& zeilen)
{
    // A reload of the same members, or a posting, hands over the lines the list shows already: the list
    // keeps its rows (and where it is scrolled to). Other lines replace the rows at once; the view asks
    // only for those it shows.
    m_zeilen->texteSetzen(zeilen);
    zeileZeigen();
}

void StammdatenTab::zeileZeigen()
{
    const int index = m_zustand.MitgliedIndex;
    m_zeileWirdGesetzt = true;
    listen::zeileSetzen(m_liste, mb::gibtMitglied(m_zustand.mitglieder, index) ? index : -1);
    m_zeileWirdGesetzt = false;
}

void StammdatenTab::ueberschriftSetzen(const QString& text) { m_ueberschrift->setText(text); }

bool StammdatenTab::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const bool klick = ereignis->type() == QEvent::MouseButtonPress
        || (ereignis->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(ereignis)->reason() == Qt::MouseFocusReason);
    if (klick) {
        for (QLineEdit* e : m_text3) {
            if (e == objekt) {
                m_zustand.AngeklicktesFeld = e->text();
                break;
            }
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void StammdatenTab::mitgliedGeklickt(const QModelIndex& zeile)
{
    const int index = zeile.isValid() ? zeile.row() : -1;
    // A row without a member behind it (a list not yet rebuilt) selects nothing; the member shown keeps
    // its row.
    if (!mb::gibtMitglied(m_zustand.mitglieder, index)) {
        zeileZeigen();
        return;
    }
    m_zustand.MitgliedIndex = static_cast<qint16>(index);
    MitgliedAnzeigen();
}

void StammdatenTab::verbrauchAnzeigen()
{
    m_text1[2]->setText(mb::verbrauch(m_text1[0]->text(), m_text1[1]->text()));
    m_text1[5]->setText(mb::verbrauch(m_text1[3]->text(), m_text1[4]->text()));
}

mb::Satzfelder StammdatenTab::felder() const
{
    mb::Satzfelder f;
    for (std::size_t i = 0; i < m_text3.size(); ++i)
        f[i] = m_text3[i]->text();
    for (std::size_t k = 0; k < kZaehlerFeld.size(); ++k)
        f[12 + k] = m_text1[kZaehlerFeld[k]]->text();
    return f;
}

bool StammdatenTab::felderPruefen(const mb::Satzfelder& f)
{
    // A member of the file is checked against its stored record: only what the user typed must be a number.
    const int index = m_zustand.MitgliedIndex;
    const bool vorhanden = mb::gibtMitglied(m_zustand.mitglieder, index);
    const mb::Satzfelder gespeichert = vorhanden ? mb::felderAus(m_zustand.mitglieder.Mitgliedsliste[index]) : mb::Satzfelder{};
    return hinweis::warnen(m_umgebung, mb::pruefen(f, vorhanden ? &gespeichert : nullptr));
}

bool StammdatenTab::schreiben(const std::function<void(Mitgliederlisten&)>& aenderung, const QString& wasNicht)
{
    const QString pfad = m_umgebung.pfad(mitgliedsdatei::dateiname(m_zustand.Jahr));
    Ergebnis e = mitgliedsdatei::schreibenErlaubt(pfad, m_zustand.mitglieder.Datei);
    // The reload after the write would discard unsaved ledger postings: their question comes first,
    // and a save the user wanted that failed stops here with nothing written.
    if (e) {
        bool weiter = true;
        emit vorDemNeuLaden(weiter);
        if (!weiter)
            return false;
    }
    if (e)
        e = mb::aendernUndSchreiben(pfad, m_zustand.mitglieder, aenderung);
    if (!e)
        hinweis::warnen(m_umgebung, e.meldung + QStringLiteral("\n\n") + wasNicht);
    return e.ok;
}

void StammdatenTab::neuLaden()
{
    emit jahrLaden();
}

void StammdatenTab::neuAnlegen()
{
    m_zustand.MitgliedIndex = -1;
    m_zustand.AngeklicktesFeld.clear();
    FelderLeeren(Gruppe::Mitgliedsdaten);
    FelderLeeren(Gruppe::Zaehler);
    zeileZeigen(); // no member shown, no row current
    m_text3[0]->setFocus(Qt::OtherFocusReason);
}

void StammdatenTab::speichern()
{
    const mb::Satzfelder f = felder();
    if (!felderPruefen(f))
        return;
    // MitgliedIndex -1 is a new member whatever field was clicked last; an index without a member
    // behind it (no member file yet) appends as well, so nothing typed is lost.
    const int index = m_zustand.MitgliedIndex;
    const bool vorhanden = mb::gibtMitglied(m_zustand.mitglieder, index);
    if (!schreiben([&](Mitgliederlisten& l) { mb::speichern(l, index, f); },
                   QStringLiteral("Das Mitglied wurde nicht gespeichert; Ihre Eingaben stehen weiter in den Feldern.")))
        return;
    if (vorhanden)
        m_zustand.AngeklicktesFeld.clear();
    // The member just saved stays shown and current (a new one at the end of the list), through the
    // reload and also when the reload fails, so the fields never stand empty over a selected member.
    m_zustand.MitgliedIndex = static_cast<qint16>(vorhanden ? index : m_zustand.mitglieder.Mitgliedsliste.size() - 1);
    MitgliedAnzeigen();
    neuLaden();
}

void StammdatenTab::loeschen()
{
    const int index = m_zustand.MitgliedIndex;
    if (!mb::gibtMitglied(m_zustand.mitglieder, index))
        return;
    // One misclick must not rewrite the member file: the member is named as the list holds it.
    const mb::Satzfelder satz = mb::felderAus(m_zustand.mitglieder.Mitgliedsliste[index]);
    if (!hinweis::fragen(m_umgebung, QStringLiteral("Soll das Mitglied %1, %2 gelöscht werden?").arg(satz[0], satz[1])))
        return;
    if (!schreiben([&](Mitgliederlisten& l) { mb::loeschen(l, index); },
                   QStringLiteral("Das Mitglied wurde nicht gelöscht.")))
        return;
    FelderLeeren(Gruppe::Mitgliedsdaten);
    m_zustand.MitgliedIndex = -1;
    neuLaden();
}

void StammdatenTab::zaehlerOk()
{
    const int index = m_zustand.MitgliedIndex;
    if (!mb::gibtMitglied(m_zustand.mitglieder, index))
        return;
    const mb::Satzfelder f = felder();
    if (!felderPruefen(f))
        return;
    // Implausible readings are asked about one by one; a "Nein" leaves the fields for correction.
    const QStringList& vorjahr = m_zustand.mitglieder.Vorjahresliste;
    for (const QString& frage : mb::zaehlerFragen(f, index < vorjahr.size() ? vorjahr[index] : QString()))
        if (!hinweis::fragen(m_umgebung, frage, Symbol::Warnung))
            return;
    if (!schreiben([&](Mitgliederlisten& l) { mb::zaehlerSpeichern(l, index, f); },
                   QStringLiteral("Die Zählerstände wurden nicht gespeichert; Ihre Eingaben stehen weiter in den Feldern.")))
        return;
    neuLaden();
}
