// The window, its commands and the questions; loading lives in year/, the tabs in their subsystems.
#include "Form1.h"

#include "DruckvorlagenTab.h"
#include "EinstellungenTab.h"
#include "Hinweis.h"
#include "Jahresabschluss.h"
#include "Kontoauszugimport.h"
#include "ZahlungenZuordnenDialog.h"
#include "Kopfzeile.h"
#include "KontofuehrungTab.h"
#include "SicherungsRahmen.h"
#include "StammdatenTab.h"
#include "Zugriffstasten.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtGlobal>

namespace {

// The fixed part of the window title. titelSetzen() appends the club name and the loaded year to
// it; with neither known it stands alone.
const QString kTitel = QStringLiteral("Kleingarten Gartolan");

#ifndef GARTOLAN_VERSION
// Fallback for a build that defines no version. It must stay a plain string literal, because
// ueberGartolan() passes it to QStringLiteral().
#define GARTOLAN_VERSION "1.0"
#endif

// The tab indexes the window's commands care about.
constexpr int kReiterStammdaten = 0;
// These values repeat the order of the addTab() calls in aufbauen(). Moving a tab there without
// changing them here makes save, print and the leave questions act on the wrong tab.
constexpr int kReiterDruckvorlagen = 1;
constexpr int kReiterKonto = 2;
constexpr int kReiterEinstellungen = 3;

} // namespace

// m_lader is declared after the five members handed to it, so they are already constructed when
// its initialiser runs; keep that order in the class. The body has an order too: menuesAufbauen()
// connects to m_konto, m_jahresabschluss and m_sicherung and reads the tab captions, so aufbauen()
// must have run before it.
Form1::Form1(const Umgebung& umgebung, QWidget* parent)
    : QMainWindow(parent), m_umgebung(umgebung),
      m_lader(Jahresbestand{m_mitglieder, m_einstellungsstand, m_konten, m_abrechnungen, m_mitgliedskonten}, umgebung)
{
    setObjectName(QStringLiteral("Form1"));
    aufbauen();
    menuesAufbauen();
    // The buttons whose caption the program changes while it runs keep theirs as they are.
    listen::zugriffstastenVergeben(*this, *m_tabs, {QStringLiteral("Command15"), QStringLiteral("Command12_0")});
    titelSetzen();
}

Form1::~Form1() = default;

// Builds the widgets top down and connects them. Parents own what is created with new here, so the
// member pointers are plain references for later use and nothing is deleted by hand.
void Form1::aufbauen()
{
    auto* zentrale = new QWidget(this);
    zentrale->setObjectName(QStringLiteral("Zentrale"));
    setCentralWidget(zentrale);
    auto* haupt = new QVBoxLayout(zentrale);

    m_kopf = new Kopfzeile(zentrale);
    haupt->addWidget(m_kopf);

    m_tabs = new QTabWidget(zentrale);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // Form1 inherits Rueckfragen privately, so *this converts to that interface only inside the
    // window's own code, as here.
    m_stammdaten = new StammdatenTab(m_mitglieder, *this, m_umgebung, m_tabs);
    m_druckvorlagen = new DruckvorlagenTab(m_abrechnungen, m_umgebung, m_tabs);
    m_konto = new KontofuehrungTab(m_konten, m_mitglieder, m_abrechnungen, m_mitgliedskonten, m_einstellungsstand, m_umgebung, m_tabs);
    m_einstellungen = new EinstellungenTab(m_einstellungsstand, m_umgebung, m_tabs);
    // The frame gets the settings tab as its parent and is then handed to that tab, so the tab has
    // to be created first.
    m_sicherung = new SicherungsRahmen(*this, m_umgebung, m_einstellungen);
    m_einstellungen->setzeSicherungsrahmen(m_sicherung);
    // The order of these four calls fixes the kReiter constants as well as the numbers of the Alt
    // shortcuts.
    m_tabs->addTab(m_stammdaten, QStringLiteral("Stammdaten"));
    m_tabs->addTab(m_druckvorlagen, QStringLiteral("Druckvorlagen"));
    m_tabs->addTab(m_konto, QStringLiteral("Kontoführung"));
    m_tabs->addTab(m_einstellungen, QStringLiteral("Einstellungen"));
    haupt->addWidget(m_tabs, 1);

    // Cross-tab work goes through the window: the tabs say what happened, the window reloads or redraws.
    connect(m_stammdaten, &StammdatenTab::mitgliederGeschrieben, this, &Form1::JahrLaden);
    // A restore replaces data behind the loaded state, so the year is read again by the same route
    // as after a member write.
    connect(m_sicherung, &SicherungsRahmen::wiederhergestellt, this, &Form1::JahrLaden);
    connect(m_einstellungen, &EinstellungenTab::seitenZeichnen, this, &Form1::einstellungenGespeichert);
    m_jahresabschluss = new Jahresabschluss(m_konten, m_mitglieder, m_mitgliedskonten, m_einstellungsstand, m_umgebung, this);
    connect(m_konto, &KontofuehrungTab::kassenbericht, m_jahresabschluss, &Jahresabschluss::kassenbericht);
    connect(m_konto, &KontofuehrungTab::exportieren, m_jahresabschluss, &Jahresabschluss::exportieren);
    m_kontoauszug = new Kontoauszugimport(m_konten, m_mitglieder, m_abrechnungen, m_mitgliedskonten, m_umgebung, this);
    // m_konto is the context object, so the connection ends with the tab. Booked statement lines
    // have changed the ledger: the entry fields are emptied first, then the ledger is drawn anew.
    connect(m_kontoauszug, &Kontoauszugimport::gebucht, m_konto, [this] {
        m_konto->BuchungsfelderLeeren();
        m_konto->KontoAnzeigen();
    });
    // The import starts only when the ledger tab reports that it is open for postings; otherwise
    // the request ends here.
    connect(m_konto, &KontofuehrungTab::kontoauszugAngefragt, this, [this] {
        if (m_konto->offenZumBuchen())
            m_kontoauszug->einlesen();
    });
    connect(m_konto, &KontofuehrungTab::nachDemSpeichern, m_kontoauszug, &Kontoauszugimport::nachDemSpeichern);
    connect(m_konto, &KontofuehrungTab::zahlungenZuordnenAngefragt, this, &Form1::zahlungenZuordnen);
    // An empty text in place of the closing day opens the year again; jahrAbschliessen() reads an
    // empty value as "not closed".
    connect(m_konto, &KontofuehrungTab::wiederOeffnenAngefragt, this, [this] {
        hinweis::warnen(m_umgebung, m_einstellungsstand.abschlussSetzen(m_umgebung, QString()));
    });
    // The title's unsaved marker follows the ledgers' and the settings' edit state.
    connect(&m_konten, &Konten::standGeaendert, this, &Form1::aenderungsmarkeSetzen);
    connect(&m_einstellungsstand, &Einstellungsstand::geaendert, this, &Form1::aenderungsmarkeSetzen);

    connect(m_kopf, &Kopfzeile::vereinsnameBestaetigt, this, &Form1::vereinsnameSpeichern);
    connect(m_kopf, &Kopfzeile::jahrSchritt, this, &Form1::jahrSchritt);
    // A year typed and confirmed with Enter is loaded at once if the loader takes it as its
    // selection. If it refuses, the field goes back to the selection still in force, so the typed
    // text does not linger.
    connect(m_kopf, &Kopfzeile::jahrEingegeben, this, [this](const QString& jahr) {
        if (m_lader.auswahlSetzen(jahr))
            ladenGeklickt();
        else
            jahrfeldZeigen();
    });
    connect(m_kopf, &Kopfzeile::ladenGeklickt, this, &Form1::ladenGeklickt);
    // Closing goes through closeEvent(), so this button asks about unsaved edits like every other
    // way of closing the window.
    connect(m_kopf, &Kopfzeile::beendenGeklickt, this, &QWidget::close);
    // Connected after the tabs are in place: the first addTab() on an empty tab widget already
    // emits currentChanged, which would run the leave questions during construction.
    connect(m_tabs, &QTabWidget::currentChanged, this, &Form1::tabGewechselt);

    // Index 0 shows "Alt+1", the same offset by one that menuesAufbauen() uses for the shortcuts.
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabToolTip(i, QStringLiteral("Alt+%1").arg(i + 1));

    statusBar()->setObjectName(QStringLiteral("Statusleiste"));
    connect(m_konto, &KontofuehrungTab::statusMeldung, this, [this](const QString& text) { statusBar()->showMessage(text, 10000); });

    // The whole window, with a title bar of up to 37 px, must fit a 1366 x 768 screen above a 44 px
    // panel; a smaller screen gets what it has room for.
    QSize groesse(1320, 680);
    // Worked through: 1366 x 768 less a 44 px panel leaves 1366 x 724, less the title bar 1366 x
    // 687, so 1320 x 680 stays as it is. With 1280 x 683 left over, only the width shrinks, to
    // 1280 x 680.
    if (const QScreen* bildschirm = screen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - QSize(0, 37));
    resize(groesse);
}

// Works in both directions: a year that is already closed gets the offer to open it again, an open
// one is closed with today's day. Without a loaded year it does nothing. Each path that reaches
// abschlussSetzen() calls abschlussZeigen() afterwards, so the ledger tab follows the new state.
void Form1::jahrAbschliessen()
{
    const QString& jahr = m_lader.jahr();
    if (jahr.isEmpty())
        return;
    // Empty means the year is open; otherwise this is the day shown in the question.
    const QString am = m_einstellungsstand.abgeschlossenAm();
    if (!am.isEmpty()) {
        if (hinweis::fragen(m_umgebung, QStringLiteral("Das Jahr %1 ist seit %2 abgeschlossen. Soll es wieder geöffnet "
                                                       "werden?")
                                            .arg(jahr, am)))
            hinweis::warnen(m_umgebung, m_einstellungsstand.abschlussSetzen(m_umgebung, QString()));
        m_konto->abschlussZeigen();
        return;
    }
    // What is closed must be on disk: unsaved postings are settled first.
    if (!ungesichertesKlaeren(true) || m_konten.KontoGeaendert())
        return;
    if (!hinweis::fragen(m_umgebung, QStringLiteral("Soll das Jahr %1 nach der Kassenprüfung abgeschlossen werden? Es "
                                                    "bleibt lesbar; vor jeder Buchung darin wird gefragt, ob es "
                                                    "wieder geöffnet werden soll.")
                                         .arg(jahr)))
        return;
    // The day comes from the environment when it supplies a clock, so it can be set from outside;
    // without one the system date is used.
    const QDate heute = m_umgebung.heute ? m_umgebung.heute() : QDate::currentDate();
    hinweis::warnen(m_umgebung, m_einstellungsstand.abschlussSetzen(m_umgebung, heute.toString(QStringLiteral("dd.MM.yyyy"))));
    m_konto->abschlussZeigen();
}

// Lets the user assign payments that no member could be found for. The menu entry and the ledger
// tab's button both end here. The result changes the ledgers in memory only, which is why the
// closing status text asks for a save.
void Form1::zahlungenZuordnen()
{
    if (!m_konto->offenZumBuchen())
        return;
    // A copy on purpose: it is filtered below and then moved into the dialog, while the list
    // inside m_mitgliedskonten stays untouched.
    std::vector<mitgliedskonto::OffeneZahlung> offen = m_mitgliedskonten.stand().unzugeordnet;
    // Only entries of the loaded year's ledgers can be given an assignment here.
    std::erase_if(offen, [](const mitgliedskonto::OffeneZahlung& z) { return z.zahlung.eintrag < 0; });
    if (offen.empty()) {
        hinweis::warnen(m_umgebung,
                        QStringLiteral("Jede Buchung mit \"Abrechnung\" im Buchungstext ist einem Mitglied zugeordnet."),
                        Symbol::Information);
        return;
    }
    // offen is empty after the move and must not be read below. The function lets the dialog fetch
    // the members of a year when it needs them; it captures the window, which outlives this modal
    // dialog.
    ZahlungenZuordnenDialog dialog(std::move(offen), m_konten.jahr(),
                                   [this](const QString& jahr) { return m_mitgliedskonten.mitgliederVon(jahr); }, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<Konten::Zuweisung> zuweisungen = dialog.zuweisungen();
    // Accepting without having chosen anything leaves the ledgers unchanged and shows no status
    // text.
    if (zuweisungen.empty())
        return;
    // The ledgers take the assignments first; the member accounts are drawn afterwards, so they
    // show the new state.
    m_konten.zuweisen(zuweisungen);
    m_konto->mitgliedskontenZeigen();
    statusBar()->showMessage(zuweisungen.size() == 1 ? QStringLiteral("1 Zahlung zugeordnet – bitte das Konto speichern")
                                                     : QStringLiteral("%1 Zahlungen zugeordnet – bitte das Konto speichern")
                                                           .arg(zuweisungen.size()),
                             10000);
}

// Creates a command owned by the window. The name is what aktion() searches for, so it has to be
// unique; an empty key sequence, passed as {}, means no shortcut. The caller still has to put the
// action into a menu if it should appear in one.
QAction* Form1::neueAktion(const QString& text, const QString& name, const QKeySequence& taste)
{
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    if (!taste.isEmpty())
        a->setShortcut(taste);
    addAction(a); // the shortcut works wherever the focus is in the window, menu open or not
    return a;
}

// Searches the window's children at any depth. The result is null while menuesAufbauen() has not
// yet created the action, or for an unknown name, so callers must test it.
QAction* Form1::aktion(const QString& name) const { return findChild<QAction*>(name); }

// Creates the actions and connects them to the slots behind the matching buttons, so a command
// behaves the same from either place. The entries appear in the order of the addAction() calls,
// not in the order of creation.
void Form1::menuesAufbauen()
{
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("MenueDatei"));
    QAction* laden = neueAktion(QStringLiteral("&Laden"), QStringLiteral("Aktion_Laden"), QKeySequence(Qt::Key_F5));
    connect(laden, &QAction::triggered, this, &Form1::ladenGeklickt);
    // QKeySequence::Save and Print resolve to the platform's own keys, such as Ctrl+S and Ctrl+P.
    QAction* speichern = neueAktion(QStringLiteral("&Speichern"), QStringLiteral("Aktion_Speichern"), QKeySequence::Save);
    connect(speichern, &QAction::triggered, this, &Form1::speichernAusloesen);
    QAction* drucken = neueAktion(QStringLiteral("&Drucken…"), QStringLiteral("Aktion_Drucken"), QKeySequence::Print);
    connect(drucken, &QAction::triggered, this, &Form1::druckenAusloesen);
    datei->addAction(laden);
    QAction* neuesJahr = neueAktion(QStringLiteral("Neues &Jahr anlegen…"), QStringLiteral("Aktion_NeuesJahr"), {});
    connect(neuesJahr, &QAction::triggered, this, &Form1::neuesJahrAnlegen);
    datei->addAction(neuesJahr);
    datei->addAction(speichern);
    datei->addAction(drucken);
    datei->addSeparator();
    // The statement import and the year's end commands of the ledger tab, the same slots as its buttons.
    QAction* auszug = neueAktion(QStringLiteral("Konto&auszug einlesen…"), QStringLiteral("Aktion_Kontoauszug"), {});
    connect(auszug, &QAction::triggered, m_konto, &KontofuehrungTab::kontoauszugEinlesen);
    datei->addAction(auszug);
    QAction* zuordnen = neueAktion(QStringLiteral("&Zahlungen zuordnen…"), QStringLiteral("Aktion_ZahlungenZuordnen"), {});
    connect(zuordnen, &QAction::triggered, this, &Form1::zahlungenZuordnen);
    datei->addAction(zuordnen);
    QAction* bericht = neueAktion(QStringLiteral("&Kassenbericht…"), QStringLiteral("Aktion_Kassenbericht"), {});
    connect(bericht, &QAction::triggered, m_jahresabschluss, &Jahresabschluss::kassenbericht);
    QAction* export_ = neueAktion(QStringLiteral("&Exportieren…"), QStringLiteral("Aktion_Exportieren"), {});
    connect(export_, &QAction::triggered, m_jahresabschluss, &Jahresabschluss::exportieren);
    datei->addAction(bericht);
    datei->addAction(export_);
    QAction* abschliessen = neueAktion(QStringLiteral("Jahr a&bschließen…"), QStringLiteral("Aktion_JahrAbschliessen"), {});
    connect(abschliessen, &QAction::triggered, this, &Form1::jahrAbschliessen);
    datei->addAction(abschliessen);
    datei->addSeparator();
    QAction* sichern = neueAktion(QStringLiteral("S&ichern"), QStringLiteral("Aktion_Sichern"), {});
    connect(sichern, &QAction::triggered, m_sicherung, &SicherungsRahmen::sichern);
    QAction* zurueck = neueAktion(QStringLiteral("&Wiederherstellen"), QStringLiteral("Aktion_Wiederherstellen"), {});
    connect(zurueck, &QAction::triggered, m_sicherung, &SicherungsRahmen::wiederherstellen);
    datei->addAction(sichern);
    datei->addAction(zurueck);
    datei->addSeparator();
    QAction* beenden = neueAktion(QStringLiteral("&Beenden"), QStringLiteral("Aktion_Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The role lets macOS move the entry into its application menu; the same goes for AboutRole
    // further down.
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
        // These actions sit in no menu and work through the addAction() call in neueAktion()
        // alone. i is captured by value, so each action keeps its own index: i = 2 gives Alt+3 and
        // selects the ledger tab. Adding i to Key_1 holds for up to nine tabs.
        QAction* reiter = neueAktion(m_tabs->tabText(i), QStringLiteral("Aktion_Reiter%1").arg(i + 1),
                                     QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)));
        connect(reiter, &QAction::triggered, this, [this, i] { m_tabs->setCurrentIndex(i); });
    }
    // No tab change has been reported yet, so the state for the first tab is set here once.
    befehleFreigeben();
}

// Runs at the end of the menu set-up and on every tab change. The null test covers a call made
// before the action exists.
void Form1::befehleFreigeben()
{
    // Only the statements tab has nothing to save.
    if (QAction* speichern = aktion(QStringLiteral("Aktion_Speichern")))
        speichern->setEnabled(m_tabs->currentIndex() != kReiterDruckvorlagen);
}

// Saves by clicking the current tab's own button, found by its object name, so the checks and
// messages of that button apply. A disabled button ignores click(), and a name that is not found
// does nothing; renaming one of these buttons therefore silently breaks the command.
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
        // The four cases: only prices edited presses Command5, only club data edited presses
        // Command7, both edited presses both with the prices first, nothing edited presses
        // Command5. The club data state was read before the first click, so whatever that click
        // changes cannot alter the second decision.
        if (!m_einstellungsstand.EinstellungenGespeichert() || !vereinsdaten)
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
    // setCurrentIndex() runs tabGewechselt() before it returns, so the questions are over by now.
    // The index is read again so that the button is clicked only if the tab is really showing.
    if (m_tabs->currentIndex() == kReiterDruckvorlagen)
        if (auto* k = findChild<QPushButton*>(QStringLiteral("Command6")))
            k->click();
}

// All three values go into a single arg() call: it replaces the markers in one pass, so a "%1"
// within the folder path stays as it is. qVersion() reports the Qt library in use at run time, not
// the one compiled against.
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

// Checks both ledgers, selected by the flag kasse, then the settings. One ledger in state
// Geaendert or Verworfen is enough for true.
bool Form1::ungespeicherteAenderungen() const
{
    using buchungsstand::Stand;
    for (const bool kasse : {false, true}) {
        // A declined ledger keeps its entries in memory without its file having them: still unsaved.
        const Stand s = m_konten.stand().stand(kasse);
        if (s == Stand::Geaendert || s == Stand::Verworfen)
            return true;
    }
    return !m_einstellungsstand.EinstellungenGespeichert();
}

// Qt shows or hides the marker at the "[*]" in the window title, so the title must contain one;
// titelSetzen() sees to that.
void Form1::aenderungsmarkeSetzen() { setWindowModified(ungespeicherteAenderungen()); }

// Club name "Sonnenhang" and year 2023 give "Kleingarten Gartolan – Sonnenhang 2023". A missing
// part is left out together with its space, and with both missing the dash goes too.
void Form1::titelSetzen()
{
    QStringList teile;
    if (!m_einstellungsstand.vereinsname().isEmpty())
        teile << m_einstellungsstand.vereinsname();
    if (!m_lader.jahr().isEmpty())
        teile << m_lader.jahr();
    QString titel = kTitel;
    if (!teile.isEmpty())
        titel += QStringLiteral(" – ") + teile.join(u' ');
    // "[*]" is Qt's place of the unsaved marker; one typed in the club name is shown as typed.
    titel.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    // The real placeholder is added after the doubling above; added earlier it would be doubled as
    // well and appear as text. The title comes before the marker, which needs the placeholder.
    setWindowTitle(titel + QStringLiteral("[*]"));
    aenderungsmarkeSetzen();
}

// Puts the loader's loaded year and selection back into the top area. It also serves to discard
// input the loader did not accept.
void Form1::jahrfeldZeigen() { m_kopf->jahrZeigen(m_lader.jahr(), m_lader.auswahl()); }

// Brings every tab in line with the loader's state and must run after the load has succeeded.
// felder carries the settings values as the loader left them, back to the tab they were read from.
// Only starten() passes true for ersterMitglied; the reloads pass false.
void Form1::jahrZeigen(const einstellungen::Einstellungsfelder& felder, bool ersterMitglied)
{
    jahrfeldZeigen();
    m_einstellungen->jahrAnzeigen(m_lader.jahr(), felder);
    m_stammdaten->ueberschriftSetzen(QStringLiteral("Stammdaten ") + m_einstellungsstand.vereinsname());
    m_druckvorlagen->VorschauAufbauen();
    m_konto->jahrAnzeigen();
    m_stammdaten->jahrAnzeigen(ersterMitglied);
    titelSetzen();
}

// To be called once after construction. The date-dependent defaults go into the tabs first; then
// the settings fields are read, passed through the loader and shown again by jahrZeigen().
void Form1::starten()
{
    const QDate heute = m_umgebung.heute();
    m_konto->startwerte(heute);
    m_einstellungen->kalenderAufDatum(heute);
    m_konto->spaltenSetzen();
    einstellungen::Einstellungsfelder felder = m_einstellungen->felderLesen();
    bool vereinsnameDa = false;
    m_lader.starten(felder, vereinsnameDa);
    const QString& verein = m_einstellungsstand.vereinsname();
    // vereinsnameDa is filled in by the loader. While it is false the top area offers the entry
    // field, and an empty name is replaced by the word "Vereinsname".
    m_kopf->vereinsnameZeigen(verein.isEmpty() ? QStringLiteral("Vereinsname") : verein, !vereinsnameDa);
    jahrZeigen(felder, true);
}

// Asks nothing about unsaved edits, so whoever triggers it must have settled them before. On
// failure it returns before any tab is redrawn.
bool Form1::JahrLaden()
{
    einstellungen::Einstellungsfelder felder = m_einstellungen->felderLesen();
    if (!m_lader.neuLaden(felder))
        return false;
    jahrZeigen(felder, false);
    return true;
}

// Three steps in a fixed order: check the selected year, settle unsaved edits, load. Nothing is
// discarded before the first two have succeeded.
void Form1::ladenGeklickt()
{
    std::optional<Jahreslader::Ladung> ladung = m_lader.vorbereiten();
    if (!ladung) {
        jahrfeldZeigen();
        return;
    }
    // Without "Abbrechen" on offer, false means that edits could not be settled; the loaded year
    // then stays.
    if (!ungesichertesKlaeren(false))
        return;
    // Read after the questions: a declined edit has put the settings fields back by now.
    einstellungen::Einstellungsfelder felder = m_einstellungen->felderLesen();
    m_lader.laden(std::move(*ladung), felder);
    jahrZeigen(felder, false);
}

// The proposal comes first, so a user who declines it is not asked about unsaved edits at all. The
// tabs are redrawn only if the year was really created.
void Form1::neuesJahrAnlegen()
{
    const std::optional<QString> jahr = m_lader.neuesJahrVorschlagen();
    if (!jahr || !ungesichertesKlaeren(false))
        return;
    einstellungen::Einstellungsfelder felder = m_einstellungen->felderLesen();
    if (m_lader.neuesJahrAnlegen(*jahr, felder))
        jahrZeigen(felder, false);
}

// Moves the selection only. The loaded year stays until "Laden" is used, and the top area shows
// the difference.
void Form1::jahrSchritt(int schritt)
{
    m_lader.auswahlSchritt(schritt);
    jahrfeldZeigen();
}

// The statements are calculated first, because both the preview pages and the member accounts
// display their totals.
void Form1::einstellungenGespeichert()
{
    m_lader.abrechnungenBerechnen();
    m_druckvorlagen->seitenAnzeigen();
    m_konto->mitgliedskontenZeigen(); // what is open follows the totals
}

// If saving fails, the method ends before the top area is touched, so the entry field stays open
// with the typed name for another try.
void Form1::vereinsnameSpeichern(const QString& name)
{
    if (!hinweis::warnen(m_umgebung, m_einstellungsstand.vereinsnameSpeichern(m_umgebung, name)))
        return;
    m_kopf->vereinsnameZeigen(name, false);
    titelSetzen();
}

// Runs after the switch has taken place, so the questions cannot hold the user on the old tab;
// their results are not used. Which tab was left is not known here: going from Stammdaten to
// Druckvorlagen also checks ledger and settings, and each check is skipped only when its own tab
// is the target.
void Form1::tabGewechselt(int index)
{
    befehleFreigeben();
    if (index != kReiterKonto)
        m_konto->ungesichertesKlaeren();
    if (index == kReiterEinstellungen)
        return;
    m_einstellungen->beimVerlassen();
}

// Ledger first, then settings; a false from the ledger skips the settings question. closeEvent()
// and jahrAbschliessen() pass true and so let the user cancel, while loading and creating a year
// pass false. Callers must stop on false, since edits may still be in memory only.
bool Form1::ungesichertesKlaeren(bool mitAbbrechen)
{
    if (!m_konto->ungesichertesKlaeren(mitAbbrechen))
        return false;
    if (!m_einstellungen->beimBeenden(mitAbbrechen))
        return false;
    // A settings save that failed keeps the flag false: stop so nothing is lost.
    return m_einstellungsstand.EinstellungenGespeichert();
}

void Form1::closeEvent(QCloseEvent* ereignis)
{
    // Ending is the one place that offers "Abbrechen": the window stays open and nothing changes.
    if (ungesichertesKlaeren(true))
        ereignis->accept();
    else
        ereignis->ignore();
}
