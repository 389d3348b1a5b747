// Start-up, loading a year and the tab-change questions; the tabs themselves live in their subsystems.
#include "Form1.h"

#include "Hinweis.h"

#include "Cp1252.h"
#include "DruckvorlagenTab.h"
#include "EinstellungenTab.h"
#include "Jahresabschluss.h"
#include "Kontoauszugimport.h"
#include "Kontodatei.h"
#include "KontofuehrungTab.h"
#include "Mitgliedsdatei.h"
#include "SicherungsRahmen.h"
#include "StammdatenTab.h"
#include "Textdatei.h"
#include "Zahlen.h"

#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kKontoFrage = QStringLiteral("Sie haben den Kontostand geändert. Sollen die Änderungen gespeichert werden ?");

QPushButton* knopf(const QString& text, const QString& name, QWidget* eltern)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

} // namespace

Form1::Form1(const Umgebung& umgebung, QWidget* parent) : QWidget(parent), m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kleingarten Gartolan"));
    aufbauen();
}

Form1::~Form1() = default;

void Form1::aufbauen()
{
    auto* haupt = new QVBoxLayout(this);

    auto* kopf = new QHBoxLayout;
    m_titel = new QLabel(QStringLiteral("Gartolan"), this);
    m_titel->setObjectName(QStringLiteral("Label1_0"));
    QFont titelSchrift = m_titel->font();
    titelSchrift.setPointSizeF(titelSchrift.pointSizeF() * 1.8);
    titelSchrift.setBold(true);
    m_titel->setFont(titelSchrift);
    kopf->addWidget(m_titel);
    kopf->addSpacing(24);

    m_vereinsname = new QLabel(QStringLiteral("Vereinsname"), this);
    m_vereinsname->setObjectName(QStringLiteral("Label1_1"));
    m_vereinsname->setTextFormat(Qt::PlainText); // the club name as typed, never as markup
    QFont vereinSchrift = m_vereinsname->font();
    vereinSchrift.setPointSizeF(vereinSchrift.pointSizeF() * 1.3);
    m_vereinsname->setFont(vereinSchrift);
    kopf->addWidget(m_vereinsname, 1);

    m_vereinsEingabe = new QLineEdit(this);
    m_vereinsEingabe->setObjectName(QStringLiteral("Text5"));
    m_vereinsEingabe->setToolTip(QStringLiteral("Hier bitte Ihren Vereinsnamen eingeben z.B.: Kleingartenverein Sonnenhang e.V."));
    m_vereinsEingabe->setPlaceholderText(QStringLiteral("Vereinsname"));
    m_vereinsEingabe->setMinimumWidth(260);
    kopf->addWidget(m_vereinsEingabe);
    m_vereinsOk = knopf(QStringLiteral("OK"), QStringLiteral("Command22"), this);
    kopf->addWidget(m_vereinsOk);
    kopf->addSpacing(24);

    kopf->addWidget(new QLabel(QStringLiteral("Jahr"), this));
    m_jahrFeld = new QLineEdit(this);
    m_jahrFeld->setObjectName(QStringLiteral("Text2"));
    m_jahrFeld->setReadOnly(true);
    m_jahrFeld->setAlignment(Qt::AlignCenter);
    m_jahrFeld->setFixedWidth(64);
    kopf->addWidget(m_jahrFeld);
    auto* plus = knopf(QStringLiteral("+"), QStringLiteral("Command3_0"), this);
    auto* minus = knopf(QStringLiteral("-"), QStringLiteral("Command3_1"), this);
    plus->setFixedWidth(32);
    minus->setFixedWidth(32);
    kopf->addWidget(plus);
    kopf->addWidget(minus);
    auto* laden = knopf(QStringLiteral("Laden"), QStringLiteral("Command4"), this);
    kopf->addWidget(laden);
    kopf->addSpacing(24);
    auto* beenden = knopf(QStringLiteral("Beenden"), QStringLiteral("Command8"), this);
    kopf->addWidget(beenden);
    haupt->addLayout(kopf);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_stammdaten = new StammdatenTab(m_zustand, m_umgebung, m_tabs);
    m_druckvorlagen = new DruckvorlagenTab(m_zustand, m_umgebung, m_tabs);
    m_konto = new KontofuehrungTab(m_zustand, m_umgebung, m_tabs);
    m_einstellungen = new EinstellungenTab(m_zustand, m_umgebung, m_tabs);
    m_sicherung = new SicherungsRahmen(m_zustand, m_umgebung, m_einstellungen);
    m_einstellungen->setzeSicherungsrahmen(m_sicherung);
    m_tabs->addTab(m_stammdaten, QStringLiteral("Stammdaten"));
    m_tabs->addTab(m_druckvorlagen, QStringLiteral("Druckvorlagen"));
    m_tabs->addTab(m_konto, QStringLiteral("Kontoführung"));
    m_tabs->addTab(m_einstellungen, QStringLiteral("Einstellungen"));
    haupt->addWidget(m_tabs, 1);

    // Cross-tab calls go through the window, which owns the order of loading.
    m_stammdaten->jahrLaden = [this] { JahrLaden(); };
    m_sicherung->jahrLaden = [this] { JahrLaden(); };
    // Every path that reloads the year first settles what the reload would discard.
    m_stammdaten->vorDemNeuLaden = [this] { return ungesichertesKlaeren(); };
    m_sicherung->vorDemNeuLaden = [this] { return ungesichertesKlaeren(); };
    m_einstellungen->seitenZeichnen = [this] { m_druckvorlagen->SeitenZeichnen(); };
    m_konto->mitgliederlisteSetzen = [this](const QStringList& zeilen) { m_stammdaten->mitgliederlisteSetzen(zeilen); };
    m_jahresabschluss = new Jahresabschluss(m_zustand, m_umgebung, this);
    m_konto->kassenbericht = [this] { m_jahresabschluss->kassenbericht(); };
    m_konto->exportieren = [this] { m_jahresabschluss->exportieren(); };
    m_kontoauszug = new Kontoauszugimport(m_zustand, m_umgebung, this);
    m_kontoauszug->nachBuchen = [this] {
        m_konto->BuchungsfelderLeeren();
        m_konto->KontoAnzeigen();
    };
    m_konto->kontoauszug = [this] { m_kontoauszug->einlesen(); };
    m_konto->nachDemSpeichern = [this] { m_kontoauszug->nachDemSpeichern(); };

    connect(m_vereinsOk, &QPushButton::clicked, this, &Form1::vereinsnameSpeichern);
    connect(plus, &QPushButton::clicked, this, [this] { jahrSchritt(1); });
    connect(minus, &QPushButton::clicked, this, [this] { jahrSchritt(-1); });
    connect(laden, &QPushButton::clicked, this, &Form1::ladenGeklickt);
    connect(beenden, &QPushButton::clicked, this, &QWidget::close);
    connect(m_tabs, &QTabWidget::currentChanged, this, &Form1::tabGewechselt);

    // Every tab must be fully visible on a 1366 x 768 screen.
    resize(1320, 700);
}

void Form1::starten()
{
    Programmzustand& z = m_zustand;
    z.buchungsstand.neuGeladen();
    z.konto.Bearbeitungsmodus = false;
    z.konto.NeuLaden = true;

    const QString vdat = m_umgebung.pfad(QStringLiteral("V.dat"));
    if (textdatei::existiert(vdat)) {
        QStringList zeilen;
        hinweis::warnen(m_umgebung, textdatei::lesen(vdat, zeilen));
        z.Vereinsname = zeilen.value(0);
        m_vereinsEingabe->hide();
        m_vereinsOk->hide();
    } else {
        m_vereinsEingabe->clear();
        m_vereinsEingabe->show();
        m_vereinsOk->show();
    }

    const QDate heute = m_umgebung.heute();
    z.Jahr = QString::number(heute.year());
    z.AuswahlJahr = z.Jahr;
    z.AktuellesJahr = static_cast<qint16>(heute.year());
    m_jahrFeld->setText(z.AuswahlJahr);

    m_konto->startwerte(heute);
    m_einstellungen->kalenderAufDatum(heute);

    z.konto.Kontodatei = QStringLiteral("Konto") + z.Jahr + QStringLiteral(".jb");
    z.MitgliedIndex = -1;
    m_einstellungen->ueberschriftSetzen();
    vereinsnameAnzeigen();

    // Each file is read once: the steps below leave the window as a closing reload of the year would,
    // with every message of the start-up shown once and in the order of its steps.
    const QString jetzt = m_umgebung.pfad(mitgliedsdatei::dateiname(z.Jahr));
    const QString vorher = m_umgebung.pfad(mitgliedsdatei::dateiname(zahlen::jahrPlus(z.Jahr, -1)));
    Mitgliederlisten neu;
    if (textdatei::existiert(jetzt)) {
        hinweis::warnen(m_umgebung, mitgliedsdatei::MitgliederLaden(jetzt, neu));
        hinweis::warnen(m_umgebung, mitgliedsdatei::VorjahrLaden(vorher, neu));
    } else if (textdatei::existiert(vorher)) {
        // First start in a new calendar year: last year's members carry their end readings over, and
        // last year's file is this year's previous-year list.
        QStringList zeilen;
        if (hinweis::warnen(m_umgebung, textdatei::lesen(vorher, zeilen))) {
            mitgliedsdatei::mitgliederAus(zeilen, neu);
            mitgliedsdatei::vorjahrAus(zeilen, neu);
            neu.Mitgliedsliste = mitgliedsdatei::neuesJahr(neu.Mitgliedsliste);
            if (!hinweis::warnen(m_umgebung, mitgliedsdatei::schreiben(jetzt, neu.Mitgliedsliste)))
                neu.Datei = Mitgliedsdateistand::Fehlt; // the first save creates the file
        }
    }
    listenUebernehmen(std::move(neu));

    m_konto->spaltenSetzen();
    kontoLaden();

    einstellungenLaden();
    z.einstellungsstand.geladen();

    m_druckvorlagen->VorschauAufbauen();

    z.MitgliedIndex = 0;
    m_stammdaten->MitgliedAnzeigen();

    if (!textdatei::existiert(jetzt))
        keineDatenMelden(z.Jahr);
}

void Form1::einstellungenLaden()
{
    m_einstellungen->EinstellungenLaden();
    m_konto->ueberschriftSetzen(kontodatei::kontoUeberschrift(m_zustand.Vereinsname, m_zustand.verein.Bankname));
    m_stammdaten->ueberschriftSetzen(QStringLiteral("Stammdaten ") + m_zustand.Vereinsname);
}

void Form1::keineDatenMelden(const QString& jahr) const
{
    m_umgebung.melde(QStringLiteral("Für ") + jahr + QStringLiteral(" sind keine Daten gespeichert."),
                     QStringLiteral("Datenfehler"));
}

std::optional<Mitgliederlisten> Form1::mitgliederLesen(const QString& jahr) const
{
    const QString datei = m_umgebung.pfad(mitgliedsdatei::dateiname(jahr));
    if (!textdatei::existiert(datei)) {
        keineDatenMelden(jahr);
        return std::nullopt;
    }
    Mitgliederlisten neu;
    if (!hinweis::warnen(m_umgebung, mitgliedsdatei::MitgliederLaden(datei, neu)))
        return std::nullopt;
    hinweis::warnen(m_umgebung,
                    mitgliedsdatei::VorjahrLaden(m_umgebung.pfad(mitgliedsdatei::dateiname(zahlen::jahrPlus(jahr, -1))), neu));
    return neu;
}

void Form1::listenUebernehmen(Mitgliederlisten neu)
{
    Programmzustand& z = m_zustand;
    z.mitglieder = std::move(neu);
    z.konto.Kontoliste.clear();
    z.konto.Kassenliste.clear();
    z.buchungsstand.neuGeladen();
    z.Summenliste.clear();
    z.konto.NeuLaden = true;
    z.konto.NichtsAnlegen = false;
    z.konto.Bearbeitungsmodus = false;
    m_jahrFeld->setText(z.Jahr);
    z.AuswahlJahr = z.Jahr;
    m_stammdaten->FelderLeeren(StammdatenTab::Gruppe::Zaehler);

    z.konto.Kontodatei = QStringLiteral("Konto") + z.Jahr + QStringLiteral(".jb");
    m_einstellungen->ueberschriftSetzen();
    m_einstellungen->kalenderAufJahr();
    m_stammdaten->FelderLeeren(StammdatenTab::Gruppe::Mitgliedsdaten);
    m_druckvorlagen->seitenzahlSetzen(static_cast<int>(z.mitglieder.Mitgliedsliste.size()));
}

void Form1::kontoLaden()
{
    m_konto->kassendateiAnhaengen();
    m_konto->kontoAktivieren();
    m_konto->KontoAnzeigen();
}

void Form1::jahrUebernehmen(Mitgliederlisten neu, bool neuesJahr)
{
    Programmzustand& z = m_zustand;
    listenUebernehmen(std::move(neu));
    z.konto.NichtsAnlegen = neuesJahr;
    einstellungenLaden();
    z.einstellungsstand.geladen(); // the fields now hold what was just loaded
    m_druckvorlagen->VorschauAufbauen(); // lays out every page once
    kontoLaden();

    if (z.MitgliedIndex == -1)
        z.MitgliedIndex = 0;
    m_stammdaten->MitgliedAnzeigen();
}

bool Form1::JahrLaden()
{
    Programmzustand& z = m_zustand;
    // Read first, so a missing or unreadable file leaves everything loaded before in place.
    std::optional<Mitgliederlisten> neu = mitgliederLesen(z.Jahr);
    if (!neu) {
        // The lists in memory no longer match a file that is there but unreadable: never write them over it.
        if (textdatei::existiert(m_umgebung.pfad(mitgliedsdatei::dateiname(z.Jahr))))
            z.mitglieder.Datei = Mitgliedsdateistand::Unlesbar;
        return false;
    }
    jahrUebernehmen(std::move(*neu));
    return true;
}

void Form1::ladenGeklickt()
{
    Programmzustand& z = m_zustand;
    const QString jahr = z.AuswahlJahr;
    // The member file decides first whether there is anything to load; only then are unsaved edits,
    // which loading discards, offered for saving.
    std::optional<Mitgliederlisten> neu;
    const bool neuesJahr = !textdatei::existiert(m_umgebung.pfad(mitgliedsdatei::dateiname(jahr)));
    if (neuesJahr) {
        keineDatenMelden(jahr);
        // The loaded year itself is started already (its first save creates the file): asking again
        // could only throw away members carried over into it.
        if (jahr != z.Jahr
            && hinweis::fragen(m_umgebung, QStringLiteral("Soll das Jahr ") + jahr + QStringLiteral(" neu angelegt werden?"))) {
            // A new year starts with empty member lists; its member file is created by the first save.
            neu.emplace();
            hinweis::warnen(m_umgebung, mitgliedsdatei::VorjahrLaden(
                                            m_umgebung.pfad(mitgliedsdatei::dateiname(zahlen::jahrPlus(jahr, -1))), *neu));
        }
    } else {
        neu = mitgliederLesen(jahr);
    }
    if (!neu) {
        // Nothing to load: the loaded year stays, so no file of another year is ever written.
        z.AuswahlJahr = z.Jahr;
        m_jahrFeld->setText(z.Jahr);
        return;
    }
    if (!ungesichertesKlaeren())
        return;
    z.Jahr = jahr;
    jahrUebernehmen(std::move(*neu), neuesJahr);
}

void Form1::jahrSchritt(int schritt)
{
    Programmzustand& z = m_zustand;
    bool ok = false;
    const int jahr = z.AuswahlJahr.toInt(&ok);
    if (!ok)
        return;
    if (schritt > 0 && jahr == m_umgebung.heute().year())
        return;
    z.AuswahlJahr = QString::number(jahr + schritt);
    m_jahrFeld->setText(z.AuswahlJahr);
}

void Form1::vereinsnameAnzeigen()
{
    m_vereinsname->setText(m_zustand.Vereinsname.isEmpty() ? QStringLiteral("Vereinsname") : m_zustand.Vereinsname);
}

void Form1::vereinsnameSpeichern()
{
    const QString name = m_vereinsEingabe->text();
    if (auto fremd = cp1252::pruefeFeld(name, QStringLiteral("Vereinsname"))) {
        hinweis::warnen(m_umgebung, *fremd);
        return;
    }
    // V.dat holds one line: a pasted line break would make the rest of the name a second line.
    if (name.contains(u'\r') || name.contains(u'\n')) {
        hinweis::warnen(m_umgebung, QStringLiteral("Der Text im Feld \"Vereinsname\" enthält einen Zeilenumbruch "
                                                   "und kann nicht gespeichert werden."));
        return;
    }
    if (!hinweis::warnen(m_umgebung, textdatei::schreiben(m_umgebung.pfad(QStringLiteral("V.dat")), {name})))
        return;
    m_zustand.Vereinsname = name;
    m_vereinsname->setText(name);
    m_vereinsEingabe->hide();
    m_vereinsOk->hide();
}

bool Form1::kontoUngesichert() const { return m_zustand.buchungsstand.KontoGeaendert(); }

// Asks whether to save the changed ledger; false when the user wanted to save and the save failed.
bool Form1::kontoFrageStellen()
{
    if (!hinweis::fragen(m_umgebung, kKontoFrage)) { // declined: the entries stay in memory until the next load, unasked
        m_zustand.buchungsstand.abgelehnt();
        return true;
    }
    // A ledger whose save failed stays unsaved, so the question stays due.
    return m_konto->geaenderteSpeichern();
}

void Form1::tabGewechselt(int index)
{
    if (kontoUngesichert() && index != 2)
        kontoFrageStellen();
    if (index == 3)
        return;
    m_einstellungen->beimVerlassen();
}

bool Form1::ungesichertesKlaeren()
{
    if (kontoUngesichert() && !kontoFrageStellen())
        return false;
    m_einstellungen->beimBeenden();
    // A settings save that failed keeps the flag false: stop so nothing is lost.
    return m_zustand.einstellungsstand.EinstellungenGespeichert();
}

void Form1::closeEvent(QCloseEvent* ereignis)
{
    if (ungesichertesKlaeren())
        ereignis->accept();
    else
        ereignis->ignore();
}
