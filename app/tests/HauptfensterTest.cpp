// The frame of the main window driven in-process: menu commands and their shortcuts against the buttons
// they stand for, the title with its unsaved marker, the year selection waiting for "Laden", and the
// question at the end of the program with "Abbrechen".
#include "Drucktestumgebung.h"
#include "Fensterhilfen.h"
#include "Form1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMap>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The title tests compare the whole window title with this name, so it has to equal the club name
// the demo data carry.
const QString kVerein = QString::fromUtf8("Kleingartenverein Sonnenhang e.V.");
// Compared as a complete text with the messages shown at the end of the program, so a change of
// wording or punctuation in the window must be repeated here.
const QString kKontoFrage = QString::fromUtf8("Sie haben den Kontostand geändert. Sollen die Änderungen gespeichert werden ?");
const QString kPreisFrage =
    QString::fromUtf8("Sie haben die Werte in den Einstellungen geändert. Sollen die Änderungen gespeichert werden ?");

// Takes its text by value because QString::remove edits in place. The caller's menu or button text
// stays as it is: "L&aden" comes back as "Laden".
QString ohneKuerzel(QString text) { return text.remove(u'&'); }

// The lines of the bank account as the window holds them.
QStringList kontozeilen(const Form1& f) { return buchung::zeilen(f.konten().buchungen(false)); }

// The demo club on 20 November 2013, started, shown and active.
class Hauptfenster : public ::testing::Test {
protected:
    // A failed ASSERT in here keeps the test body from running. The wait matters because focus and
    // shortcuts work reliably only in an active window, and the messages of the start are dropped
    // so that a test counts just its own.
    void SetUp() override
    {
        f = demoStarten<Form1>(t);
        ASSERT_NE(f, nullptr);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        t.meldungen.gezeigt.clear();
    }

    QTabWidget* tabs() { return finde<QTabWidget>(*f, "SSTab1"); }
    // Looks an action up by name. An unknown name is recorded as a failure but null is still
    // returned, since ASSERT cannot be used in a function that returns a value; callers that want
    // to stop there check the result themselves.
    QAction* aktion(const char* name)
    {
        QAction* a = f->aktion(QString::fromLatin1(name));
        if (!a)
            ADD_FAILURE() << "keine Aktion " << name;
        return a;
    }
    // Posts an entry with date and text but no amounts, which the ledger holds as
    // "20.11.2013;Spende;0,00;0,00". The ledger tab stays in front and the entry stays unsaved.
    void buchen(const QString& text)
    {
        tabs()->setCurrentIndex(2);
        tippe(finde(*f, "Text10_0"), "20.11.2013");
        tippe(finde(*f, "Text10_1"), text);
        klicke(*f, "Command12_0");
    }
    // Leaves an unsaved price edit behind. It switches tabs first, so with unsaved postings on the
    // ledger tab the ledger question would come up before the price is typed; a test that needs
    // both edits pending has to fill Text4_0 directly.
    void preisAendern(const QString& preis)
    {
        tabs()->setCurrentIndex(3);
        ersetze(*f, "Text4_0", preis);
    }

    // Declared before the window because members are destroyed in reverse order: the window has to
    // go before the environment it was built on.
    Drucktestumgebung t{QDate(2013, 11, 20)};
    std::unique_ptr<Form1> f;
};

} // namespace

TEST_F(Hauptfenster, MenuesEnthaltenJedenBefehl)
{
    struct Menue {
        const char* titel;
        QStringList eintraege;
    };
    const std::vector<Menue> erwartet = {
        {"Datei",
         {"Laden", QString::fromUtf8("Neues Jahr anlegen…"), "Speichern", QString::fromUtf8("Drucken…"), QString::fromUtf8("Kontoauszug einlesen…"),
          QString::fromUtf8("Zahlungen zuordnen…"), QString::fromUtf8("Kassenbericht…"), QString::fromUtf8("Exportieren…"),
          QString::fromUtf8("Jahr abschließen…"), "Sichern", "Wiederherstellen", "Beenden"}},
        {"Bearbeiten", {QString::fromUtf8("Rückgängig")}},
        {"Hilfe", {QString::fromUtf8("Über Gartolan")}},
    };
    const QList<QAction*> menues = f->menuBar()->actions();
    // Fatal on purpose: the loop below uses the index of the expected menus to reach into the real
    // ones.
    ASSERT_EQ(menues.size(), static_cast<qsizetype>(erwartet.size()));
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        QMenu* m = menues[static_cast<qsizetype>(i)]->menu();
        ASSERT_TRUE(m);
        EXPECT_EQ(ohneKuerzel(m->title()), erwartet[i].titel);
        QStringList texte;
        for (QAction* a : m->actions()) {
            // Separators are actions of the menu as well and would put empty texts into the list.
            if (a->isSeparator())
                continue;
            texte << ohneKuerzel(a->text());
            // Every command is usable from the start, except undo while there is nothing to undo.
            if (a->objectName() != "Rueckgaengig") {
                EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
            }
        }
        // Compares whole lists, so the order of the entries counts as well as their presence; a
        // new command has to be added above at its place.
        EXPECT_EQ(texte, erwartet[i].eintraege) << erwartet[i].titel;
    }
    EXPECT_TRUE(f->statusBar()->isVisible());
    // Searches from the central widget and must arrive at the same object as the search from the
    // window, which shows that the tabs lie inside the central widget.
    EXPECT_EQ(f->centralWidget()->findChild<QTabWidget*>("SSTab1"), tabs());
}

// Works in two stages: the table compares the assigned key of each action, then Alt+3 and F5 are
// really pressed. Ctrl+Q and the others are compared without being pressed.
TEST_F(Hauptfenster, TastenkuerzelLoesenIhreBefehleAus)
{
    struct Kuerzel {
        const char* aktion;
        QKeySequence taste;
    };
    const std::vector<Kuerzel> faelle = {
        {"Aktion_Laden", QKeySequence(Qt::Key_F5)},
        {"Aktion_Speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Aktion_Drucken", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"Aktion_Beenden", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Rueckgaengig", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"Aktion_Reiter3", QKeySequence(Qt::ALT | Qt::Key_3)},
    };
    for (const Kuerzel& k : faelle) {
        QAction* a = aktion(k.aktion);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->shortcut(), k.taste) << k.aktion;
    }
    // Pressed in a field of the members tab, the keys reach the window's commands.
    QAction* reiter = aktion("Aktion_Reiter3");
    // The spy tells one trigger from none or two; the tab index alone would look the same after a
    // double trigger.
    QSignalSpy ausgeloest(reiter, &QAction::triggered);
    QWidget* feld = finde(*f, "Text3_2");
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(ausgeloest.count(), 1);
    EXPECT_EQ(tabs()->currentIndex(), 2);

    // Steps the selection from 2013 back to 2012 without loading it. The year read after F5 is the
    // loaded one, so "2012" proves that the key ran the load.
    klicke(*f, "Command3_1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(f->jahr().jahr(), "2012");
}

TEST_F(Hauptfenster, MenuebefehlTutWasSeinKnopfTut)
{
    // Each pair runs in a fresh window on a fresh folder; the messages and dialogs must agree.
    struct Paar {
        const char* aktion;
        const char* knopf;
    };
    const std::vector<Paar> paare = {
        {"Aktion_Sichern", "Command10"},
        {"Aktion_Wiederherstellen", "Command11"},
        {"Aktion_Kontoauszug", "Kontoauszug"},
        {"Aktion_Kassenbericht", "Kassenbericht"},
        {"Aktion_Exportieren", "Exportieren"},
        {"Aktion_Laden", "Command4"},
    };
    using Lauf = std::function<void(Form1&)>;
    // Runs one trigger in its own environment and returns a trace: message texts in order, titles
    // of the file dialogs, the loaded year and the number of print calls. Two ways to a command
    // count as equal when their traces are equal. The environment is created before the window so
    // that it outlives it.
    const auto ablauf = [](const Lauf& ausloesen) {
        Drucktestumgebung u(QDate(2013, 11, 20));
        // EXPECT instead of ASSERT, because this lambda returns a list and ASSERT would need a
        // plain return.
        EXPECT_TRUE(u.demoKopieren());
        Form1 fenster(u.umgebung);
        fenster.show();
        fenster.starten();
        klicke(fenster, "Command3_1"); // so "Laden" has another year to load
        u.meldungen.gezeigt.clear();
        ausloesen(fenster);
        QStringList spur = u.meldungen.texte();
        for (const auto& aufruf : u.dateiauswahl.aufrufe)
            spur << QStringLiteral("Dialog ") + aufruf.titel;
        spur << QStringLiteral("Jahr ") + fenster.jahr().jahr() << QString::number(u.drucker->aufrufe);
        return spur;
    };
    // The trace of a run that triggers nothing. Without it, a menu entry and a button that both do
    // nothing would agree and pass. For "Laden" the difference is "Jahr 2012" against "Jahr 2013".
    const QStringList nichts = ablauf([](Form1&) {});
    for (const Paar& p : paare) {
        const QStringList perMenue = ablauf([&](Form1& fenster) {
            QAction* a = fenster.aktion(QString::fromLatin1(p.aktion));
            ASSERT_TRUE(a) << p.aktion;
            EXPECT_TRUE(a->isEnabled()) << p.aktion;
            a->trigger();
        });
        const QStringList perKnopf = ablauf([&](Form1& fenster) { finde<QPushButton>(fenster, p.knopf)->click(); });
        EXPECT_EQ(perMenue, perKnopf) << p.aktion;
        EXPECT_NE(perMenue, nichts) << p.aktion << ": the command did something visible";
    }
}

// Goes through the tabs with one and the same action, whose effect depends on the tab in front.
// The steps build on each other: each saves its edit before the next tab is opened, so no question
// interrupts the switch.
TEST_F(Hauptfenster, SpeichernSichertWasDerReiterSichert)
{
    // Stammdaten: the member fields, as "Speichern" (Command1_0) does.
    ersetze(*f, "Text3_2", "Neuer Weg 9");
    aktion("Aktion_Speichern")->trigger();
    EXPECT_TRUE(t.liesZeilen("Mitgliedsdaten2013.jb").join('\n').contains("Neuer Weg 9"));

    // Druckvorlagen: nothing to save.
    tabs()->setCurrentIndex(1);
    EXPECT_FALSE(aktion("Aktion_Speichern")->isEnabled());

    // Kontoführung: the active ledger.
    buchen("Spende");
    ASSERT_TRUE(f->isWindowModified());
    aktion("Aktion_Speichern")->trigger();
    EXPECT_TRUE(t.liesZeilen("Konto2013.jb").contains("20.11.2013;Spende;0,00;0,00"));
    EXPECT_FALSE(f->isWindowModified());

    // Einstellungen: the prices, and the club data only when they were edited.
    preisAendern("0,31");
    // Emptied so that the comparison below sees the messages of this save alone. Exactly one is
    // expected, as the club data have not been edited yet.
    t.meldungen.gezeigt.clear();
    aktion("Aktion_Speichern")->trigger();
    EXPECT_TRUE(t.liesZeilen("Config.ini").contains("Stromkosten=0,31"));
    EXPECT_EQ(t.meldungen.texte(), QStringList{QString::fromUtf8("Datenänderung ist gespeichert !")});
    EXPECT_FALSE(f->isWindowModified());
    // Now the club data are edited too. They go to Config1.ini, while the prices above went to
    // Config.ini.
    ersetze(*f, "Text6_0", "Neue Bank");
    aktion("Aktion_Speichern")->trigger();
    EXPECT_TRUE(t.liesZeilen("Config1.ini").join('\n').contains("Neue Bank"));
}

TEST_F(Hauptfenster, RueckgaengigImMenueUndMeldungInDerStatusleiste)
{
    // The full lines are kept, not their number, so undo must bring back the same content in the
    // same order.
    const QStringList vorher = kontozeilen(*f);
    QAction* rueck = aktion("Rueckgaengig");
    ASSERT_TRUE(rueck);
    EXPECT_FALSE(rueck->isEnabled());
    buchen("Spende");
    EXPECT_TRUE(rueck->isEnabled());
    EXPECT_TRUE(f->isWindowModified());
    rueck->trigger();
    EXPECT_EQ(kontozeilen(*f), vorher);
    EXPECT_FALSE(f->isWindowModified()); // back at the loaded state: nothing unsaved

    buchen("Spende");
    klicke(*f, "Command13");
    // Only the beginning is compared; what follows the dash is left open and printed on failure.
    EXPECT_TRUE(f->statusBar()->currentMessage().startsWith(QString::fromUtf8("Konto 2013 gespeichert – ")))
        << f->statusBar()->currentMessage().toStdString();
}

TEST_F(Hauptfenster, DruckenGehtZuDenDruckvorlagenUndDruckt)
{
    aktion("Aktion_Drucken")->trigger();
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(t.drucker->aufrufe, 1);
}

TEST_F(Hauptfenster, TitelZeigtVereinJahrUndUngespeichertes)
{
    // "[*]" is Qt's placeholder for the unsaved marker. windowTitle() returns it unreplaced, so
    // this text is the same with and without unsaved changes, and the state itself has to be read
    // from isWindowModified().
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Kleingarten Gartolan – ") + kVerein + " 2013[*]");
    EXPECT_FALSE(f->isWindowModified());

    // One step of a single continuous session. The steps share the window, and each starts from
    // what the previous one left, so they cannot be reordered or removed on their own.
    struct Schritt {
        const char* was;
        std::function<void()> tun;
        bool geaendert;
    };
    const std::vector<Schritt> schritte = {
        {"gebucht", [&] { buchen("Spende"); }, true},
        {"gespeichert", [&] { klicke(*f, "Command13"); }, false},
        {"Preis bearbeitet", [&] { preisAendern("0,31"); }, true},
        {"Preise gespeichert", [&] { klicke(*f, "Command5"); }, false},
        {"wieder gebucht", [&] { buchen("Spende 2"); }, true},
        {"Nein beim Reiterwechsel: die Einträge bleiben ungesichert im Speicher",
         [&] {
             // The answer is queued first because the question appears while the tab is being
             // switched. After No the postings stay in memory and the window stays modified,
             // whereas No to a price edit, further down, leaves nothing unsaved.
             t.meldungen.antworte(Antwort::Nein);
             tabs()->setCurrentIndex(0);
         },
         true},
        {"Jahr neu geladen", [&] { klicke(*f, "Command4"); }, false},
        {"Preis bearbeitet, Nein beim Reiterwechsel",
         [&] {
             preisAendern("0,35");
             t.meldungen.antworte(Antwort::Nein);
             tabs()->setCurrentIndex(0);
         },
         false},
    };
    for (const Schritt& s : schritte) {
        s.tun();
        EXPECT_EQ(f->isWindowModified(), s.geaendert) << s.was;
        EXPECT_TRUE(f->windowTitle().endsWith("2013[*]")) << s.was;
    }

    klicke(*f, "Command3_1");
    // Until this click 2012 is merely selected; the title follows the loaded year.
    klicke(*f, "Command4");
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Kleingarten Gartolan – ") + kVerein + " 2012[*]");
}

TEST(Hauptfenstertitel, VereinsnameMitSternklammernBleibtWieGetippt)
{
    Testumgebung t(QDate(2012, 3, 15));
    Form1 f(t.umgebung);
    f.show();
    f.starten();
    tippe(finde(f, "Text5"), "KGV [*] Nord");
    klicke(f, "Command22");
    // Qt shows a doubled "[*]" as the literal characters and treats a single one as the marker.
    // The typed "[*]" is therefore doubled, and the one after the year remains the marker.
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Kleingarten Gartolan – KGV [*][*] Nord 2012[*]"));
}

// Selected and loaded year are two states: the field shows the selection, the tooltip names the
// loaded year, and "Laden" is the default button exactly while they differ. Here 2013 to 2012
// turns it on, back to 2013 turns it off, and loading 2012 turns it off as well.
TEST_F(Hauptfenster, AuswahlAndererJahreWartetAufLaden)
{
    auto* laden = finde<QPushButton>(*f, "Command4");
    auto* feld = finde<QLineEdit>(*f, "Text2");
    EXPECT_EQ(ohneKuerzel(laden->text()), "Laden");
    EXPECT_FALSE(laden->isDefault());
    EXPECT_EQ(feld->text(), "2013");

    klicke(*f, "Command3_1");
    EXPECT_EQ(feld->text(), "2012");
    EXPECT_TRUE(laden->isDefault());
    EXPECT_TRUE(feld->toolTip().contains("Geladen ist das Jahr 2013")) << feld->toolTip().toStdString();
    EXPECT_EQ(laden->toolTip(), feld->toolTip());

    klicke(*f, "Command3_0"); // back to the loaded year
    EXPECT_FALSE(laden->isDefault());

    klicke(*f, "Command3_1");
    klicke(*f, "Command4");
    EXPECT_EQ(feld->text(), "2012");
    EXPECT_FALSE(laden->isDefault());
    EXPECT_EQ(feld->toolTip(), "Geladen ist das Jahr 2012.");
}

TEST_F(Hauptfenster, UeberGartolanNenntVersionOrdnerUndLizenz)
{
    aktion("Aktion_Ueber")->trigger();
    // Must be fatal, since front() on an empty vector is undefined.
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    const GezeigteMeldung& m = t.meldungen.gezeigt.front();
    EXPECT_EQ(m.titel, QString::fromUtf8("Über Gartolan"));
    // Checks the major version alone, so a new minor version does not break the test.
    EXPECT_TRUE(m.text.startsWith("Gartolan 1.")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(t.ordner()))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("Lizenz")) << m.text.toStdString();
    EXPECT_EQ(m.knoepfe, Knoepfe::Ok);
}

TEST_F(Hauptfenster, BeendenMitAbbrechenBleibtOffenUndVerliertNichts)
{
    // One way of leaving edits unsaved. Answers and questions belong together by position: the
    // first answer goes to the first question, and both lists have the same length.
    struct Fall {
        const char* was;
        std::function<void()> aendern;
        std::vector<Antwort> antworten; // the last one is "Abbrechen"
        QStringList fragen;
    };
    // The lambdas reach the window through the fixture's pointer when they are called, so they act
    // on the window the loop has just created, not on the one from SetUp.
    const std::vector<Fall> faelle = {
        {"Kontobuch", [&] { buchen("Spende"); }, {Antwort::Abbrechen}, {kKontoFrage}},
        {"Preise", [&] { preisAendern("0,31"); }, {Antwort::Abbrechen}, {kPreisFrage}},
        {"Kontobuch gesichert, dann Abbrechen bei den Preisen",
         [&] {
             buchen("Spende");
             ersetze(*f, "Text4_0", "0,31"); // typed without leaving the ledger tab, which would ask first
         },
         {Antwort::Ja, Antwort::Abbrechen},
         {kKontoFrage, kPreisFrage}},
    };
    for (const Fall& fall : faelle) {
        // Only the last case saves anything, so the cases can share the folder; each gets a new window.
        f = std::make_unique<Form1>(t.umgebung);
        f->show();
        f->starten();
        fall.aendern();
        // Taken after the edit and before the question, so the comparisons below show that
        // cancelling kept the input itself and did not return to the loaded state.
        const QStringList kontoVorher = kontozeilen(*f);
        const QByteArray preiseVorher = t.lies("Config.ini");
        const QString preisfeld = feldtext(*f, "Text4_0");
        t.meldungen.gezeigt.clear();
        for (Antwort a : fall.antworten)
            t.meldungen.antworte(a);
        klicke(*f, "Command8");
        EXPECT_TRUE(f->isVisible()) << fall.was;
        QStringList gefragt;
        for (const auto& m : t.meldungen.gezeigt) {
            gefragt << m.text;
            EXPECT_EQ(m.knoepfe, Knoepfe::JaNeinAbbrechen) << fall.was;
        }
        EXPECT_EQ(gefragt, fall.fragen) << fall.was;
        EXPECT_EQ(kontozeilen(*f), kontoVorher) << fall.was;
        EXPECT_EQ(t.lies("Config.ini"), preiseVorher) << fall.was;
        EXPECT_EQ(feldtext(*f, "Text4_0"), preisfeld) << fall.was;
        // Holds in the third case too: the ledger was saved by Yes, but the price edit is still
        // open.
        EXPECT_TRUE(f->isWindowModified()) << fall.was;

        // Asked again, "Nein" to everything ends the program without saving.
        t.meldungen.gezeigt.clear();
        for (qsizetype i = 0; i < fall.fragen.size(); ++i)
            t.meldungen.antworte(Antwort::Nein);
        aktion("Aktion_Beenden")->trigger();
        EXPECT_FALSE(f->isVisible()) << fall.was;
        EXPECT_EQ(t.lies("Config.ini"), preiseVorher) << fall.was;
        // Destroys the closed window before the next case builds its own on the same folder.
        f.reset();
    }
}

namespace {

// Returns the character after the first '&' in upper case, so "L&aden" gives 'A' and keys compare
// regardless of case. Without '&', or with one at the very end, the result is a null QChar, which
// callers take as "no access key".
QChar tasteVon(const QString& text)
{
    const qsizetype i = text.indexOf(u'&');
    return i >= 0 && i + 1 < text.size() ? text[i + 1].toUpper() : QChar();
}

} // namespace

TEST_F(Hauptfenster, ZugriffstastenSindJeReiterEindeutigUndFuehrenZumFeld)
{
    // Counts the labels really tried. The checks sit behind several continue conditions, so
    // without this count the test could pass having tried none.
    int beschriftungen = 0;
    for (int i = 0; i < tabs()->count(); ++i) {
        tabs()->setCurrentIndex(i);
        // Lets the tab change take effect before visibility and focus are read.
        QApplication::processEvents();
        // Every access key on screen with this tab: menu bar, top area and the tab's own controls.
        QMap<QChar, QString> tasten;
        // Reports a key that is already taken, together with both owners, then goes on, so one run
        // lists the clashes of a tab and does not stop at the first.
        const auto eintragen = [&](const QString& text, const QString& wer) {
            const QChar c = tasteVon(text);
            if (c.isNull())
                return;
            EXPECT_FALSE(tasten.contains(c)) << "tab " << i << ": Alt+" << QString(c).toStdString() << " for "
                                             << tasten.value(c).toStdString() << " and " << wer.toStdString();
            tasten.insert(c, wer);
        };
        for (QAction* m : f->menuBar()->actions())
            eintragen(m->text(), m->text());
        for (QWidget* w : f->centralWidget()->findChildren<QWidget*>()) {
            // Controls on the other tab pages are hidden and drop out here, which is why two tabs
            // may use the same key.
            if (!w->isVisible())
                continue;
            if (auto* k = qobject_cast<QAbstractButton*>(w))
                eintragen(k->text(), k->text());
            else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
                eintragen(l->text(), l->text());
        }
        EXPECT_GE(tasten.size(), 5) << "tab " << i;

        // Alt and the key of a field's label put the focus into that field.
        for (QLabel* l : tabs()->widget(i)->findChildren<QLabel*>()) {
            const QChar c = tasteVon(l->text());
            if (c.isNull() || !l->buddy() || !l->isVisible() || !l->buddy()->isEnabled())
                continue;
            // Puts the focus on a known field first. Otherwise the focus left by the previous
            // label could already be on the expected field and the key would prove nothing.
            finde(*f, "Text2")->setFocus();
            // keyClick takes a plain char, hence Latin-1, which also covers the German umlauts.
            // Lower case stands for the key without Shift.
            QTest::keyClick(QApplication::focusWidget(), c.toLower().toLatin1(), Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), l->buddy()) << "tab " << i << ": " << l->text().toStdString();
            ++beschriftungen;
        }
    }
    EXPECT_GT(beschriftungen, 20);
    // The calendars' month and year buttons show what the calendar sets, never an access key.
    for (QToolButton* k : f->findChildren<QToolButton*>())
        EXPECT_FALSE(k->text().contains(u'&')) << k->text().toStdString();

    // A button's key presses it, on its own tab only.
    tabs()->setCurrentIndex(0);
    auto* neu = finde<QPushButton>(*f, "Command14");
    const QChar c = tasteVon(neu->text());
    ASSERT_FALSE(c.isNull());
    EXPECT_EQ(neu->text().remove(u'&'), "Neu Anlegen");
    QSignalSpy geklickt(neu, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), c.toLower().toLatin1(), Qt::AltModifier);
    // A push button pressed by its key animates the press and emits clicked a moment later. The
    // count is read first because wait() reacts only to a further signal and would time out if the
    // click had already arrived.
    EXPECT_TRUE(geklickt.count() == 1 || geklickt.wait(1000));
    tabs()->setCurrentIndex(2);
    QTest::keyClick(QApplication::focusWidget(), c.toLower().toLatin1(), Qt::AltModifier);
    // Gives a delayed click time to arrive; checking at once would pass even if the hidden button
    // had been pressed.
    QTest::qWait(300);
    EXPECT_EQ(geklickt.count(), 1);
}
