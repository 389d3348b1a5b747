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

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QCloseEvent>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtGlobal>

namespace {

const QString kKontoFrage = QStringLiteral("Sie haben den Kontostand geändert. Sollen die Änderungen gespeichert werden ?");
const QString kTitel = QStringLiteral("Kleingarten Gartolan");

#ifndef GARTOLAN_VERSION
#define GARTOLAN_VERSION "1.0"
#endif

// The tab indexes the window's commands care about.
constexpr int kReiterStammdaten = 0;
constexpr int kReiterDruckvorlagen = 1;
constexpr int kReiterKonto = 2;
constexpr int kReiterEinstellungen = 3;

QPushButton* knopf(const QString& text, const QString& name, QWidget* eltern)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

// The member files a start of the year jahr reads: that year's and last year's.
struct Mitgliedsdateien {
    QString jetzt, vorher;
};

Mitgliedsdateien mitgliedsdateien(const Umgebung& umgebung, const QString& jahr)
{
    return {umgebung.pfad(mitgliedsdatei::dateiname(jahr)), umgebung.pfad(mitgliedsdatei::dateiname(zahlen::jahrPlus(jahr, -1)))};
}

} // namespace

Form1::Form1(const Umgebung& umgebung, QWidget* parent)
    : QMainWindow(parent), m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("Form1"));
    aufbauen();
    menuesAufbauen();
    zugriffstastenVergeben();
    zustandBeobachten();
    titelSetzen();
}

Form1::~Form1() = default;

void Form1::aufbauen()
{
    auto* zentrale = new QWidget(this);
    zentrale->setObjectName(QStringLiteral("Zentrale"));
    setCentralWidget(zentrale);
    auto* haupt = new QVBoxLayout(zentrale);
    auto* eltern = zentrale;

    auto* kopf = new QHBoxLayout;
    m_titel = new QLabel(QStringLiteral("Gartolan"), eltern);
    m_titel->setObjectName(QStringLiteral("Label1_0"));
    QFont titelSchrift = m_titel->font();
    titelSchrift.setPointSizeF(titelSchrift.pointSizeF() * 1.8);
    titelSchrift.setBold(true);
    m_titel->setFont(titelSchrift);
    kopf->addWidget(m_titel);
    kopf->addSpacing(24);

    m_vereinsname = new QLabel(QStringLiteral("Vereinsname"), eltern);
    m_vereinsname->setObjectName(QStringLiteral("Label1_1"));
    m_vereinsname->setTextFormat(Qt::PlainText); // the club name as typed, never as markup
    QFont vereinSchrift = m_vereinsname->font();
    vereinSchrift.setPointSizeF(vereinSchrift.pointSizeF() * 1.3);
    m_vereinsname->setFont(vereinSchrift);
    kopf->addWidget(m_vereinsname, 1);

    m_vereinsEingabe = new QLineEdit(eltern);
    m_vereinsEingabe->setObjectName(QStringLiteral("Text5"));
    m_vereinsEingabe->setToolTip(QStringLiteral("Hier bitte Ihren Vereinsnamen eingeben z.B.: Kleingartenverein Sonnenhang e.V."));
    m_vereinsEingabe->setPlaceholderText(QStringLiteral("Vereinsname"));
    m_vereinsEingabe->setMinimumWidth(260);
    kopf->addWidget(m_vereinsEingabe);
    m_vereinsOk = knopf(QStringLiteral("OK"), QStringLiteral("Command22"), eltern);
    kopf->addWidget(m_vereinsOk);
    kopf->addSpacing(24);

    auto* jahrBeschriftung = new QLabel(QStringLiteral("&Jahr"), eltern);
    kopf->addWidget(jahrBeschriftung);
    m_jahrFeld = new QLineEdit(eltern);
    jahrBeschriftung->setBuddy(m_jahrFeld);
    m_jahrFeld->setObjectName(QStringLiteral("Text2"));
    m_jahrFeld->setReadOnly(true);
    m_jahrFeld->setAlignment(Qt::AlignCenter);
    m_jahrFeld->setFixedWidth(64);
    kopf->addWidget(m_jahrFeld);
    auto* plus = knopf(QStringLiteral("+"), QStringLiteral("Command3_0"), eltern);
    auto* minus = knopf(QStringLiteral("-"), QStringLiteral("Command3_1"), eltern);
    plus->setFixedWidth(32);
    minus->setFixedWidth(32);
    kopf->addWidget(plus);
    kopf->addWidget(minus);
    m_laden = knopf(QStringLiteral("&Laden"), QStringLiteral("Command4"), eltern);
    kopf->addWidget(m_laden);
    kopf->addSpacing(24);
    auto* beenden = knopf(QStringLiteral("Beenden"), QStringLiteral("Command8"), eltern);
    kopf->addWidget(beenden);
    haupt->addLayout(kopf);

    m_tabs = new QTabWidget(eltern);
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
    connect(m_stammdaten, &StammdatenTab::jahrLaden, this, &Form1::JahrLaden);
    connect(m_sicherung, &SicherungsRahmen::jahrLaden, this, &Form1::JahrLaden);
    // Every path that reloads the year first settles what the reload would discard; the answer is
    // needed before the signal returns, hence the direct connections.
    connect(m_stammdaten, &StammdatenTab::vorDemNeuLaden, this,
            [this](bool& weiter) { weiter = weiter && ungesichertesKlaeren(); }, Qt::DirectConnection);
    connect(m_sicherung, &SicherungsRahmen::vorDemNeuLaden, this,
            [this](bool& weiter) { weiter = weiter && ungesichertesKlaeren(); }, Qt::DirectConnection);
    connect(m_einstellungen, &EinstellungenTab::seitenZeichnen, m_druckvorlagen, &DruckvorlagenTab::SeitenZeichnen);
    connect(m_konto, &KontofuehrungTab::mitgliederlisteSetzen, m_stammdaten, &StammdatenTab::mitgliederlisteSetzen);
    m_jahresabschluss = new Jahresabschluss(m_zustand, m_umgebung, this);
    connect(m_konto, &KontofuehrungTab::kassenbericht, m_jahresabschluss, &Jahresabschluss::kassenbericht);
    connect(m_konto, &KontofuehrungTab::exportieren, m_jahresabschluss, &Jahresabschluss::exportieren);
    m_kontoauszug = new Kontoauszugimport(m_zustand, m_umgebung, this);
    m_kontoauszug->nachBuchen = [this] {
        m_konto->BuchungsfelderLeeren();
        m_konto->KontoAnzeigen();
    };
    connect(m_konto, &KontofuehrungTab::kontoauszugAngefragt, m_kontoauszug, &Kontoauszugimport::einlesen);
    connect(m_konto, &KontofuehrungTab::nachDemSpeichern, m_kontoauszug, &Kontoauszugimport::nachDemSpeichern);

    connect(m_vereinsOk, &QPushButton::clicked, this, &Form1::vereinsnameSpeichern);
    connect(plus, &QPushButton::clicked, this, [this] { jahrSchritt(1); });
    connect(minus, &QPushButton::clicked, this, [this] { jahrSchritt(-1); });
    connect(m_laden, &QPushButton::clicked, this, &Form1::ladenGeklickt);
    connect(beenden, &QPushButton::clicked, this, &QWidget::close);
    connect(m_tabs, &QTabWidget::currentChanged, this, &Form1::tabGewechselt);

    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabToolTip(i, QStringLiteral("Alt+%1").arg(i + 1));

    statusBar()->setObjectName(QStringLiteral("Statusleiste"));
    connect(m_konto, &KontofuehrungTab::statusMeldung, this, [this](const QString& text) { statusBar()->showMessage(text, 10000); });

    // The whole window, with a title bar of up to 37 px, must fit a 1366 x 768 screen above a 44 px
    // panel; a smaller screen gets what it has room for.
    QSize groesse(1320, 680);
    if (const QScreen* bildschirm = screen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - QSize(0, 37));
    resize(groesse);
}

QAction* Form1::neueAktion(const QString& text, const QString& name, const QKeySequence& taste)
{
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    if (!taste.isEmpty())
        a->setShortcut(taste);
    addAction(a); // the shortcut works wherever the focus is in the window, menu open or not
    return a;
}

QAction* Form1::aktion(const QString& name) const { return findChild<QAction*>(name); }

void Form1::menuesAufbauen()
{
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("MenueDatei"));
    QAction* laden = neueAktion(QStringLiteral("&Laden"), QStringLiteral("Aktion_Laden"), QKeySequence(Qt::Key_F5));
    connect(laden, &QAction::triggered, this, &Form1::ladenGeklickt);
    QAction* speichern = neueAktion(QStringLiteral("&Speichern"), QStringLiteral("Aktion_Speichern"), QKeySequence::Save);
    connect(speichern, &QAction::triggered, this, &Form1::speichernAusloesen);
    QAction* drucken = neueAktion(QStringLiteral("&Drucken…"), QStringLiteral("Aktion_Drucken"), QKeySequence::Print);
    connect(drucken, &QAction::triggered, this, &Form1::druckenAusloesen);
    datei->addAction(laden);
    datei->addAction(speichern);
    datei->addAction(drucken);
    datei->addSeparator();
    // The statement import and the year's end commands of the ledger tab, the same slots as its buttons.
    QAction* auszug = neueAktion(QStringLiteral("Konto&auszug einlesen…"), QStringLiteral("Aktion_Kontoauszug"), {});
    connect(auszug, &QAction::triggered, m_konto, &KontofuehrungTab::kontoauszugEinlesen);
    datei->addAction(auszug);
    QAction* bericht = neueAktion(QStringLiteral("&Kassenbericht…"), QStringLiteral("Aktion_Kassenbericht"), {});
    connect(bericht, &QAction::triggered, m_jahresabschluss, &Jahresabschluss::kassenbericht);
    QAction* export_ = neueAktion(QStringLiteral("&Exportieren…"), QStringLiteral("Aktion_Exportieren"), {});
    connect(export_, &QAction::triggered, m_jahresabschluss, &Jahresabschluss::exportieren);
    datei->addAction(bericht);
    datei->addAction(export_);
    datei->addSeparator();
    QAction* sichern = neueAktion(QStringLiteral("S&ichern"), QStringLiteral("Aktion_Sichern"), {});
    connect(sichern, &QAction::triggered, m_sicherung, &SicherungsRahmen::sichern);
    QAction* zurueck = neueAktion(QStringLiteral("&Wiederherstellen"), QStringLiteral("Aktion_Wiederherstellen"), {});
    connect(zurueck, &QAction::triggered, m_sicherung, &SicherungsRahmen::wiederherstellen);
    datei->addAction(sichern);
    datei->addAction(zurueck);
    datei->addSeparator();
    QAction* beenden = neueAktion(QStringLiteral("&Beenden"), QStringLiteral("Aktion_Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    beenden->setMenuRole(QAction::QuitRole);
    connect(beenden, &QAction::triggered, this, &QWidget::close);
    datei->addAction(beenden);

    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("MenueBearbeiten"));
    // Undo belongs to the ledger: its own action (Ctrl+Z on the ledger tab, greyed out while the active
    // ledger has no step to take back). Elsewhere Ctrl+Z stays the text fields' own undo.
    bearbeiten->addAction(m_konto->rueckgaengigAktion());

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("MenueHilfe"));
    QAction* ueber = neueAktion(QStringLiteral("Ü&ber Gartolan"), QStringLiteral("Aktion_Ueber"), {});
    ueber->setMenuRole(QAction::AboutRole);
    connect(ueber, &QAction::triggered, this, &Form1::ueberGartolan);
    hilfe->addAction(ueber);

    // Alt+1 to Alt+4 select the tabs, as in other tabbed programs of the desktop.
    for (int i = 0; i < m_tabs->count(); ++i) {
        QAction* reiter = neueAktion(m_tabs->tabText(i), QStringLiteral("Aktion_Reiter%1").arg(i + 1),
                                     QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)));
        connect(reiter, &QAction::triggered, this, [this, i] { m_tabs->setCurrentIndex(i); });
    }
    befehleFreigeben();
}

namespace {

// The letter after the "&" of a caption, upper case; 0 when there is none.
QChar zugriffstaste(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&')
                return text[i + 1].toUpper();
            ++i;
        }
    }
    return {};
}

// The caption with an access key on a letter not in belegt: the first letter of a word where it can,
// else any letter; unchanged when every letter is taken. Only A-Z, which every keyboard has.
QString mitZugriffstaste(const QString& text, QString& belegt)
{
    if (!zugriffstaste(text).isNull() || text.contains(u'&'))
        return text;
    auto frei = [&](qsizetype i) {
        const QChar c = text[i].toUpper();
        return c >= u'A' && c <= u'Z' && !belegt.contains(c);
    };
    qsizetype wahl = -1;
    for (qsizetype i = 0; i < text.size() && wahl < 0; ++i)
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && frei(i))
            wahl = i;
    for (qsizetype i = 0; i < text.size() && wahl < 0; ++i)
        if (frei(i))
            wahl = i;
    if (wahl < 0)
        return text;
    belegt += text[wahl].toUpper();
    return text.left(wahl) + u'&' + text.mid(wahl);
}

} // namespace

void Form1::zugriffstastenVergeben()
{
    // Keys of the menu bar and the top area, which are there on every tab.
    QString fest;
    for (QAction* menue : menuBar()->actions())
        fest += zugriffstaste(menue->text());
    for (QWidget* w : centralWidget()->findChildren<QWidget*>()) {
        if (m_tabs->isAncestorOf(w))
            continue;
        if (auto* k = qobject_cast<QAbstractButton*>(w))
            fest += zugriffstaste(k->text());
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            fest += zugriffstaste(l->text());
    }
    // The buttons whose caption the program changes while it runs keep theirs as they are.
    const QStringList wechselnd{QStringLiteral("Command15"), QStringLiteral("Command12_0")};
    for (int i = 0; i < m_tabs->count(); ++i) {
        QString belegt = fest;
        const QList<QWidget*> kinder = m_tabs->widget(i)->findChildren<QWidget*>();
        // Keys set by the tab itself first, then buttons, switches and the labels of fields, in that order.
        for (QWidget* w : kinder) {
            if (auto* k = qobject_cast<QAbstractButton*>(w))
                belegt += zugriffstaste(k->text());
            else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
                belegt += zugriffstaste(l->text());
        }
        for (QWidget* w : kinder) {
            if (auto* k = qobject_cast<QPushButton*>(w); k && !wechselnd.contains(k->objectName()))
                k->setText(mitZugriffstaste(k->text(), belegt));
        }
        // Check boxes and option buttons; the tool buttons inside the calendars show month names.
        for (QWidget* w : kinder) {
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                auto* k = static_cast<QAbstractButton*>(w);
                k->setText(mitZugriffstaste(k->text(), belegt));
            }
        }
        for (QWidget* w : kinder) {
            // Labels named in the program show texts it sets; plain-text labels show "&" as it is; a key
            // is no use for a field that takes no focus.
            auto* l = qobject_cast<QLabel*>(w);
            if (l && l->buddy() && l->buddy()->focusPolicy() != Qt::NoFocus && l->objectName().isEmpty()
                && l->textFormat() != Qt::PlainText)
                l->setText(mitZugriffstaste(l->text(), belegt));
        }
    }
}

void Form1::befehleFreigeben()
{
    // Only the statements tab has nothing to save.
    if (QAction* speichern = aktion(QStringLiteral("Aktion_Speichern")))
        speichern->setEnabled(m_tabs->currentIndex() != kReiterDruckvorlagen);
}

void Form1::speichernAusloesen()
{
    // The same buttons the user would press on the current tab.
    auto druecke = [this](const char* name) {
        if (auto* k = findChild<QPushButton*>(QLatin1String(name)))
            k->click();
    };
    switch (m_tabs->currentIndex()) {
    case kReiterStammdaten: druecke("Command1_0"); break;
    case kReiterKonto: druecke("Command13"); break;
    case kReiterEinstellungen: {
        // Both "Speichern" buttons of the tab, each only for what holds edits; without any edit the
        // prices are saved as their button would.
        const bool vereinsdaten = m_einstellungen->vereinsdatenGeaendert();
        if (!m_zustand.einstellungsstand.EinstellungenGespeichert() || !vereinsdaten)
            druecke("Command5");
        if (vereinsdaten)
            druecke("Command7");
        break;
    }
    default: break;
    }
}

void Form1::druckenAusloesen()
{
    // Printing belongs to the statements tab: going there asks what leaving the current tab asks.
    m_tabs->setCurrentIndex(kReiterDruckvorlagen);
    if (m_tabs->currentIndex() == kReiterDruckvorlagen)
        if (auto* k = findChild<QPushButton*>(QStringLiteral("Command6")))
            k->click();
}

void Form1::ueberGartolan()
{
    const QString text = QStringLiteral("Gartolan %1\n"
                                        "Kassen- und Mitgliederverwaltung für Kleingartenvereine\n\n"
                                        "Datenordner: %2\n\n"
                                        "Lizenz: Gartolan verwendet Qt %3 unter der GNU Lesser General Public "
                                        "License, Version 3.")
                             .arg(QStringLiteral(GARTOLAN_VERSION), QDir::toNativeSeparators(m_umgebung.datenordner),
                                  QString::fromLatin1(qVersion()));
    m_umgebung.melde(text, QStringLiteral("Über Gartolan"), Knoepfe::Ok, Symbol::Information);
}

void Form1::zustandBeobachten()
{
    m_zustand.buchungsstand.beiAenderung = [this] { aenderungsmarkeSetzen(); };
    m_zustand.einstellungsstand.beiAenderung = [this] { aenderungsmarkeSetzen(); };
}

bool Form1::ungespeicherteAenderungen() const
{
    using buchungsstand::Stand;
    for (const bool kasse : {false, true}) {
        // A declined ledger keeps its entries in memory without its file having them: still unsaved.
        const Stand s = m_zustand.buchungsstand.stand(kasse);
        if (s == Stand::Geaendert || s == Stand::Verworfen)
            return true;
    }
    return !m_zustand.einstellungsstand.EinstellungenGespeichert();
}

void Form1::aenderungsmarkeSetzen() { setWindowModified(ungespeicherteAenderungen()); }

void Form1::titelSetzen()
{
    QStringList teile;
    if (!m_zustand.Vereinsname.isEmpty())
        teile << m_zustand.Vereinsname;
    if (!m_zustand.Jahr.isEmpty())
        teile << m_zustand.Jahr;
    QString titel = kTitel;
    if (!teile.isEmpty())
        titel += QStringLiteral(" – ") + teile.join(u' ');
    // "[*]" is Qt's place of the unsaved marker; one typed in the club name is shown as typed.
    titel.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(titel + QStringLiteral("[*]"));
    aenderungsmarkeSetzen();
}

void Form1::jahrAnzeigen()
{
    const Programmzustand& z = m_zustand;
    m_jahrFeld->setText(z.AuswahlJahr);
    const bool anders = !z.Jahr.isEmpty() && z.AuswahlJahr != z.Jahr;
    // A selection that is not the loaded year waits for "Laden": the button looks like the default.
    m_laden->setDefault(anders);
    QString hinweisText;
    if (anders)
        hinweisText = QStringLiteral("Geladen ist das Jahr %1. „Laden“ (F5) lädt das Jahr %2.").arg(z.Jahr, z.AuswahlJahr);
    else if (!z.Jahr.isEmpty())
        hinweisText = QStringLiteral("Geladen ist das Jahr %1.").arg(z.Jahr);
    m_jahrFeld->setToolTip(hinweisText);
    m_laden->setToolTip(hinweisText);
}

void Form1::starten()
{
    Programmzustand& z = m_zustand;
    zustandBeobachten(); // a start may follow a fresh program state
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
    jahrAnzeigen();

    m_konto->startwerte(heute);
    m_einstellungen->kalenderAufDatum(heute);

    z.MitgliedIndex = -1; // the ledger file name and the price heading follow in listenUebernehmen
    vereinsnameAnzeigen();

    // Each file is read once: the steps below leave the window as a closing reload of the year would,
    // with every message of the start-up shown once and in the order of its steps.
    const auto [jetzt, vorher] = mitgliedsdateien(m_umgebung, z.Jahr);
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
    titelSetzen();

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
    z.AuswahlJahr = z.Jahr;
    jahrAnzeigen();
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
    titelSetzen();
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
        jahrAnzeigen();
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
    jahrAnzeigen();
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
    titelSetzen();
}

bool Form1::kontoUngesichert() const { return m_zustand.buchungsstand.KontoGeaendert(); }

// Asks whether to save the changed ledger; false when the user wanted to save and the save failed.
bool Form1::kontoFrageStellen(bool mitAbbrechen)
{
    const Antwort a = mitAbbrechen ? hinweis::fragenMitAbbrechen(m_umgebung, kKontoFrage)
                                   : (hinweis::fragen(m_umgebung, kKontoFrage) ? Antwort::Ja : Antwort::Nein);
    if (a == Antwort::Abbrechen)
        return false; // nothing decided, nothing changed
    if (a == Antwort::Nein) { // declined: the entries stay in memory until the next load, unasked
        m_zustand.buchungsstand.abgelehnt();
        return true;
    }
    // A ledger whose save failed stays unsaved, so the question stays due.
    return m_konto->geaenderteSpeichern();
}

void Form1::tabGewechselt(int index)
{
    befehleFreigeben();
    if (kontoUngesichert() && index != 2)
        kontoFrageStellen();
    if (index == 3)
        return;
    m_einstellungen->beimVerlassen();
}

bool Form1::ungesichertesKlaeren(bool mitAbbrechen)
{
    if (kontoUngesichert() && !kontoFrageStellen(mitAbbrechen))
        return false;
    if (!m_einstellungen->beimBeenden(mitAbbrechen))
        return false;
    // A settings save that failed keeps the flag false: stop so nothing is lost.
    return m_zustand.einstellungsstand.EinstellungenGespeichert();
}

void Form1::closeEvent(QCloseEvent* ereignis)
{
    // Ending is the one place that offers "Abbrechen": the window stays open and nothing changes.
    if (ungesichertesKlaeren(true))
        ereignis->accept();
    else
        ereignis->ignore();
}
