// Layout and user actions of the members tab; the record and list logic is in Mitgliedsbearbeitung.
#include "StammdatenTab.h"

#include "Hinweis.h"
#include "Listen.h"
#include "Textliste.h"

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

StammdatenTab::StammdatenTab(Mitgliederbestand& mitglieder, Rueckfragen& rueckfragen, const Umgebung& umgebung,
                             QWidget* parent)
    : QWidget(parent), m_mitglieder(mitglieder), m_rueckfragen(rueckfragen), m_umgebung(umgebung)
{
    aufbauen();
}

void StammdatenTab::aufbauen()
{
    m_ueberschrift = new QLabel(QStringLiteral("Stammdaten "));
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
        m_mitgliedsfelder[i] = feld(QStringLiteral("Text3_%1").arg(i), i >= 8);
        auto* label = new QLabel(QString::fromUtf8(labels[i]));
        label->setBuddy(m_mitgliedsfelder[i]);
        raster->addWidget(label, zeile, 0);
        raster->addWidget(m_mitgliedsfelder[i], zeile, 1);
        if (*einheiten[i])
            raster->addWidget(new QLabel(QString::fromUtf8(einheiten[i])), zeile, 2);
        ++zeile;
    }
    m_mitgliedsfelder[0]->setToolTip(QStringLiteral("Bitte tragen Sie hier die Mitglieder am besten nach Gartennummer ein. "));

    m_speichernKnopf = new QPushButton(QStringLiteral("Speichern"));
    m_speichernKnopf->setObjectName(QStringLiteral("Command1_0"));
    m_loeschenKnopf = new QPushButton(QStringLiteral("Löschen"));
    m_loeschenKnopf->setObjectName(QStringLiteral("Command1_2"));
    m_neuKnopf = new QPushButton(QStringLiteral("Neu Anlegen"));
    m_neuKnopf->setObjectName(QStringLiteral("Command14"));
    auto* neuRahmen = new QGroupBox(QStringLiteral("Adresse"));
    neuRahmen->setObjectName(QStringLiteral("RahmenNeu"));
    auto* neuLayout = new QHBoxLayout(neuRahmen);
    neuLayout->addWidget(m_neuKnopf);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_speichernKnopf, 0, Qt::AlignBottom);
    knoepfe->addWidget(m_loeschenKnopf, 0, Qt::AlignBottom);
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
            m_zaehlerfelder[erstes + k] = e;
            auto* label = new QLabel(QString::fromUtf8(zeilen[k]));
            label->setBuddy(e);
            g->addWidget(label, k, 0);
            g->addWidget(e, k, 1);
            g->addWidget(new QLabel(einheit), k, 2);
        }
        // The consumption is computed from the readings, never typed.
        m_zaehlerfelder[erstes + 2]->setReadOnly(true);
        m_zaehlerfelder[erstes + 2]->setFocusPolicy(Qt::NoFocus);
        return rahmen;
    };
    auto* zaehler = new QGroupBox(QStringLiteral("Zählerstände"));
    zaehler->setObjectName(QStringLiteral("RahmenZaehler"));
    m_zaehlerOkKnopf = new QPushButton(QStringLiteral("OK"));
    m_zaehlerOkKnopf->setObjectName(QStringLiteral("Command2"));
    auto* zaehlerLayout = new QVBoxLayout(zaehler);
    zaehlerLayout->addWidget(zaehlerRahmen(QStringLiteral("Strom"), QStringLiteral("RahmenStrom"), 0, QStringLiteral("KWh")));
    zaehlerLayout->addWidget(zaehlerRahmen(QStringLiteral("Wasser"), QStringLiteral("RahmenWasser"), 3, QStringLiteral("m³")));
    zaehlerLayout->addWidget(m_zaehlerOkKnopf, 0, Qt::AlignRight);
    zaehlerLayout->addStretch(1);

    // Frame "Mittglieder": the member list, one column as wide as the view.
    auto* mitglieder = new QGroupBox(QStringLiteral("Mittglieder"));
    mitglieder->setObjectName(QStringLiteral("RahmenMitglieder"));
    m_mitgliederliste = new QTreeView;
    m_mitgliederliste->setObjectName(QStringLiteral("ListView2"));
    m_mitgliederzeilen = new listen::Textliste({.kopf = QStringLiteral("Namen"), .schluessel = true}, m_mitgliederliste);
    m_mitgliederliste->setModel(m_mitgliederzeilen);
    m_mitgliederliste->setRootIsDecorated(false);
    m_mitgliederliste->setItemsExpandable(false);
    m_mitgliederliste->setSortingEnabled(false);
    m_mitgliederliste->setSelectionMode(QAbstractItemView::SingleSelection);
    listen::einrichten(m_mitgliederliste);
    m_mitgliederliste->header()->setStretchLastSection(true);
    m_mitgliederliste->header()->setSectionsMovable(false);
    auto* listenLabel = new QLabel(QStringLiteral("Mitglieder Namen"));
    listenLabel->setBuddy(m_mitgliederliste);
    auto* mitgliederLayout = new QVBoxLayout(mitglieder);
    mitgliederLayout->addWidget(listenLabel);
    mitgliederLayout->addWidget(m_mitgliederliste, 1);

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
        connect(m_zaehlerfelder[i], &QLineEdit::textChanged, this, &StammdatenTab::verbrauchAnzeigen);
    connect(m_mitgliederliste, &QAbstractItemView::clicked, this, &StammdatenTab::mitgliedGeklickt);
    connect(m_mitgliederliste, &QAbstractItemView::activated, this, &StammdatenTab::mitgliedGeklickt);
    // The current row is the member shown: the arrow keys, Home/End and typing a name show a member as
    // a click does.
    connect(m_mitgliederliste->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& jetzt) {
        if (!m_zeileWirdGesetzt && jetzt.isValid())
            mitgliedGeklickt(jetzt);
    });
    connect(m_neuKnopf, &QPushButton::clicked, this, &StammdatenTab::neuAnlegen);
    connect(m_speichernKnopf, &QPushButton::clicked, this, &StammdatenTab::speichern);
    connect(m_loeschenKnopf, &QPushButton::clicked, this, &StammdatenTab::loeschen);
    connect(m_zaehlerOkKnopf, &QPushButton::clicked, this, &StammdatenTab::zaehlerOk);
}

void StammdatenTab::FelderLeeren(Gruppe gruppe)
{
    if (gruppe == Gruppe::Mitgliedsdaten) {
        for (QLineEdit* e : m_mitgliedsfelder)
            e->clear();
    } else {
        for (QLineEdit* e : m_zaehlerfelder)
            e->clear();
    }
}

void StammdatenTab::jahrAnzeigen(bool ersterMitglied)
{
    if (ersterMitglied || m_index == -1)
        m_index = 0;
    // A reload of the same members hands over the rows the list shows already: the list keeps them
    // (and where it is scrolled to). Other rows replace them at once; the view asks only for those it shows.
    m_mitgliederzeilen->texteSetzen(mitgliedsbearbeitung::mitgliederzeilen(m_mitglieder.mitglieder(), m_mitglieder.jahr(), m_umgebung));
    MitgliedAnzeigen();
}

void StammdatenTab::MitgliedAnzeigen()
{
    FelderLeeren(Gruppe::Mitgliedsdaten);
    FelderLeeren(Gruppe::Zaehler);
    zeileZeigen();
    if (!m_mitglieder.gibt(m_index))
        return;
    const mb::Satzfelder f = m_mitglieder.mitglied(m_index).felder();
    for (std::size_t i = 0; i < m_mitgliedsfelder.size(); ++i)
        m_mitgliedsfelder[i]->setText(f[i]);
    for (std::size_t k = 0; k < kZaehlerFeld.size(); ++k)
        m_zaehlerfelder[kZaehlerFeld[k]]->setText(f[12 + k]);
    verbrauchAnzeigen();
}

void StammdatenTab::zeileZeigen()
{
    m_zeileWirdGesetzt = true;
    listen::zeileSetzen(m_mitgliederliste, m_mitglieder.gibt(m_index) ? m_index : -1);
    m_zeileWirdGesetzt = false;
}

void StammdatenTab::ueberschriftSetzen(const QString& text) { m_ueberschrift->setText(text); }

void StammdatenTab::mitgliedGeklickt(const QModelIndex& zeile)
{
    const int index = zeile.isValid() ? zeile.row() : -1;
    // A row without a member behind it (a list not yet rebuilt) selects nothing; the member shown keeps
    // its row.
    if (!m_mitglieder.gibt(index)) {
        zeileZeigen();
        return;
    }
    m_index = index;
    MitgliedAnzeigen();
}

void StammdatenTab::verbrauchAnzeigen()
{
    m_zaehlerfelder[2]->setText(mb::verbrauch(m_zaehlerfelder[0]->text(), m_zaehlerfelder[1]->text()));
    m_zaehlerfelder[5]->setText(mb::verbrauch(m_zaehlerfelder[3]->text(), m_zaehlerfelder[4]->text()));
}

mb::Satzfelder StammdatenTab::felder() const
{
    mb::Satzfelder f;
    for (std::size_t i = 0; i < m_mitgliedsfelder.size(); ++i)
        f[i] = m_mitgliedsfelder[i]->text();
    for (std::size_t k = 0; k < kZaehlerFeld.size(); ++k)
        f[12 + k] = m_zaehlerfelder[kZaehlerFeld[k]]->text();
    return f;
}

bool StammdatenTab::felderPruefen(const mb::Satzfelder& f)
{
    // A member of the file is checked against its stored record: only what the user typed must be a number.
    if (!m_mitglieder.gibt(m_index))
        return hinweis::warnen(m_umgebung, mb::pruefen(f));
    const mb::Satzfelder gespeichert = m_mitglieder.mitglied(m_index).felder();
    return hinweis::warnen(m_umgebung, mb::pruefen(f, &gespeichert));
}

bool StammdatenTab::schreiben(const std::function<Ergebnis()>& aenderung, const QString& wasNicht)
{
    // The reload after the write would discard unsaved ledger postings: their question comes first,
    // and a save the user wanted that failed stops here with nothing written.
    Ergebnis e = m_mitglieder.schreibenErlaubt(m_umgebung);
    if (e && !m_rueckfragen.ungesichertesKlaeren())
        return false;
    if (e)
        e = aenderung();
    if (!e)
        hinweis::warnen(m_umgebung, e.meldung + QStringLiteral("\n\n") + wasNicht);
    return e.ok;
}

void StammdatenTab::neuAnlegen()
{
    m_index = -1;
    FelderLeeren(Gruppe::Mitgliedsdaten);
    FelderLeeren(Gruppe::Zaehler);
    zeileZeigen(); // no member shown, no row current
    m_mitgliedsfelder[0]->setFocus(Qt::OtherFocusReason);
}

void StammdatenTab::speichern()
{
    const mb::Satzfelder f = felder();
    if (!felderPruefen(f))
        return;
    // MitgliedIndex -1 is a new member; an index without a member behind it (no member file yet)
    // appends as well, so nothing typed is lost.
    qsizetype position = m_index;
    if (!schreiben([&] { return m_mitglieder.speichern(m_umgebung, m_index, Mitglied::ausFeldern(f), &position); },
                   QStringLiteral("Das Mitglied wurde nicht gespeichert; Ihre Eingaben stehen weiter in den Feldern.")))
        return;
    // The member just saved stays shown and current (a new one at the end of the list), through the
    // reload and also when the reload fails, so the fields never stand empty over a selected member.
    m_index = static_cast<int>(position);
    MitgliedAnzeigen();
    emit mitgliederGeschrieben();
}

void StammdatenTab::loeschen()
{
    if (!m_mitglieder.gibt(m_index))
        return;
    // One misclick must not rewrite the member file: the member is named as the list holds it.
    const Mitglied& m = m_mitglieder.mitglied(m_index);
    if (!hinweis::fragen(m_umgebung, QStringLiteral("Soll das Mitglied %1, %2 gelöscht werden?").arg(m.name(), m.vorname())))
        return;
    if (!schreiben([&] { return m_mitglieder.loeschen(m_umgebung, m_index); }, QStringLiteral("Das Mitglied wurde nicht gelöscht.")))
        return;
    FelderLeeren(Gruppe::Mitgliedsdaten);
    m_index = -1;
    emit mitgliederGeschrieben();
}

void StammdatenTab::zaehlerOk()
{
    if (!m_mitglieder.gibt(m_index))
        return;
    const mb::Satzfelder f = felder();
    if (!felderPruefen(f))
        return;
    // Implausible readings are asked about one by one; a "Nein" leaves the fields for correction.
    for (const QString& frage : mb::zaehlerFragen(f, m_mitglieder.vorjahrVon(m_index)))
        if (!hinweis::fragen(m_umgebung, frage, Symbol::Warnung))
            return;
    if (!schreiben([&] { return m_mitglieder.speichern(m_umgebung, m_index, Mitglied::ausFeldern(f)); },
                   QStringLiteral("Die Zählerstände wurden nicht gespeichert; Ihre Eingaben stehen weiter in den Feldern.")))
        return;
    emit mitgliederGeschrieben();
}
