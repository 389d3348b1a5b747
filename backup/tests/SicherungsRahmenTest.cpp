// The frame "Sichern auf USB Stick": prompts, messages, the progress bar and the reload after a restore.
#include "SicherungsRahmen.h"
#include "Testumgebung.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Drives the backup frame through its two buttons against temporary folders that stand for USB
// sticks, and checks the messages, the copied files, the progress values and the reload signal.
// The fixture builds the frame on fake media, fake messages and a fake question, then records what
// happens: werte collects the bar's changes, geladen counts the reloads, and stand notes both
// while a message is open. A test lays out files first, sets the fakes' answers next and clicks
// last, because the whole run happens inside the click. Tests that click more than once clear the
// shown messages in between, so that index 0 is the prompt and index 1 the outcome.
const QString AufforderungSichern = QString::fromUtf8(
    "Bitte stecken Sie zur Datensicherung einen USB Stick in einen Ihrer USB Anschlüße und drücken Sie die OK Taste");
const QString AufforderungWiederherstellen = QString::fromUtf8(
    "Bitte stecken Sie den USB Stick mit den gesicherten Daten in Ihren USB Anschluß: und drücken Sie die OK Taste");

// Removable media that count how often they were asked for.
class ZaehlendeMedien : public FakeWechselmedien {
public:
    // Counts before delegating, so a lookup that finds no stick is counted too. The test for
    // Abbrechen relies on this to show that a cancelled prompt never gets as far as looking for
    // media.
    QList<Wechselmedium> medien() override
    {
        ++abfragen;
        return FakeWechselmedien::medien();
    }
    int abfragen = 0;
};

// The window's question before a restore, noting how many messages had been shown when it was asked.
class MerkendeRueckfragen : public FakeRueckfragen {
public:
    // Keeps only a reference to the messages, so these must outlive this object; the fixture
    // ensures it by declaring t before rueckfragen.
    explicit MerkendeRueckfragen(const FakeMeldungen& meldungen) : m_meldungen(meldungen) {}
    bool ungesichertesKlaeren() override
    {
        meldungenVorher.push_back(m_meldungen.gezeigt.size());
        return FakeRueckfragen::ungesichertesKlaeren();
    }
    // One entry per question, so its size gives how often the question came and each value when it
    // came. The value 1 means the stick prompt had been shown and the closing message had not.
    std::vector<std::size_t> meldungenVorher;

private:
    const FakeMeldungen& m_meldungen;
};

// Returns void because a fatal gtest assertion may only stand in a void function; a failure leaves
// this helper, not the calling test. The parent folders are created as needed, which is how the
// Gartolan folder comes to exist on a stick, and existing content is overwritten.
void datei(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
    f.write(inhalt);
}

// A file that cannot be opened yields the marker instead of empty bytes, so that a missing file
// and an empty one fail a comparison differently.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Joins the sorted names into one string that gtest prints readably. Hidden entries and subfolders
// count as well, so a leftover of a copy would show up; an empty or absent folder gives an empty
// string.
std::string eintraege(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name).join(" | ").toStdString();
}

class SicherungsRahmenTest : public ::testing::Test {
protected:
    SicherungsRahmenTest()
        : stickE(m_medien.path() + "/media/u/E"), stickF(m_medien.path() + "/media/u/F"),
          ordnerE(stickE + "/Gartolan/")
    {
        // Both sticks exist but hold no Gartolan folder yet. A test that needs one creates it by
        // writing a file into it, and the restore without a folder depends on it being absent.
        QDir().mkpath(stickE);
        QDir().mkpath(stickF);
        medien.punkte = {stickE, stickF};
        // Has to be set before the frame is built from t.umgebung in the next step, so that the
        // frame works with the counting media from the start.
        t.umgebung.wechselmedien = &medien;
        rahmen = std::make_unique<SicherungsRahmen>(rueckfragen, t.umgebung);
        QObject::connect(rahmen.get(), &SicherungsRahmen::wiederhergestellt, [this] { ++geladen; });
        balken = rahmen->findChild<QProgressBar*>("PB1");
        // valueChanged fires only on a real change, so setting the bar to the value it already has
        // leaves no entry. The expected lists therefore begin with the first step and not with a
        // 0.
        QObject::connect(balken, &QProgressBar::valueChanged, [this](int w) { werte.push_back(w); });
        // Takes the snapshot while the message is being shown, as the bar is back at its minimum
        // once the click returns. stand is not emptied together with gezeigt, so its indices match
        // the messages only until a test clears those.
        t.meldungen.beimZeigen = [this](const GezeigteMeldung&) {
            stand.push_back({balken->value(), geladen});
        };
    }

    // Searches by object name and gives null when there is no such button; the first test asserts
    // both names, the others use the result directly.
    QPushButton* knopf(const char* name) { return rahmen->findChild<QPushButton*>(name); }
    QStringList datei1() const
    {
        QStringList namen;
        const auto* liste = rahmen->findChild<QListWidget*>("File1");
        for (int i = 0; i < liste->count(); ++i)
            namen << liste->item(i)->text();
        return namen;
    }

    Testumgebung t;
    QTemporaryDir m_medien;
    QString stickE, stickF, ordnerE;
    ZaehlendeMedien medien;
    MerkendeRueckfragen rueckfragen{t.meldungen};
    // Declared after the environment, media and question it uses, so it is destroyed before them.
    std::unique_ptr<SicherungsRahmen> rahmen;
    QProgressBar* balken = nullptr;
    std::vector<int> werte;
    int geladen = 0;
    struct Stand {
        int balken, geladen;
    };
    std::vector<Stand> stand; // progress bar and reload count while each message was open
};

} // namespace

TEST_F(SicherungsRahmenTest, RahmenMitKnoepfenBalkenUndVerborgenerDateiliste)
{
    EXPECT_EQ(rahmen->title(), "Sichern auf USB Stick");
    ASSERT_NE(knopf("Command10"), nullptr);
    ASSERT_NE(knopf("Command11"), nullptr);
    EXPECT_EQ(knopf("Command10")->text(), "Sichern");
    EXPECT_EQ(knopf("Command11")->text(), "Wiederherstellen");
    ASSERT_NE(balken, nullptr);
    EXPECT_EQ(balken->minimum(), 0);
    EXPECT_EQ(balken->value(), balken->minimum());
    const auto* liste = rahmen->findChild<QListWidget*>("File1");
    ASSERT_NE(liste, nullptr);
    // isHidden is true for a child widget only when it was hidden explicitly. isVisible would be
    // false here in any case, since the frame itself is not shown in the test.
    EXPECT_TRUE(liste->isHidden());
}

TEST_F(SicherungsRahmenTest, SichernAufDenErstenStick)
{
    datei(t.pfad("Mitgliedsdaten2012.jb"), "Nowak;Jan\r\n");
    // An empty data file is the special case: it is listed and moves the bar, yet it does not
    // reach the stick. V.dat is neither listed nor copied.
    datei(t.pfad("Konto2012.jb"), "");
    datei(t.pfad("Config.ini"), "[2012]\r\n");
    datei(t.pfad("V.dat"), "KGV\r\n");
    // click() does nothing on a disabled button, so without this check a disabled one would only
    // show up as missing messages.
    ASSERT_TRUE(knopf("Command10")->isEnabled());
    knopf("Command10")->click();

    ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
    const auto& frage = t.meldungen.gezeigt[0];
    EXPECT_EQ(frage.text, AufforderungSichern);
    EXPECT_EQ(frage.titel, "Datensicherung");
    EXPECT_EQ(frage.knoepfe, Knoepfe::OkAbbrechen);
    const auto& fertig = t.meldungen.gezeigt[1];
    EXPECT_EQ(fertig.text, "Daten auf " + ordnerE + " gesichert!");
    EXPECT_EQ(fertig.titel, "Datensicherug");
    EXPECT_EQ(fertig.knoepfe, Knoepfe::Ok);

    EXPECT_EQ(eintraege(ordnerE), "Config.ini | Mitgliedsdaten2012.jb");
    EXPECT_EQ(inhalt(ordnerE + "Mitgliedsdaten2012.jb"), "Nowak;Jan\r\n");
    // Both sticks are plugged in, and only the first in the list receives the backup.
    EXPECT_EQ(eintraege(stickF), "");
    EXPECT_EQ(datei1(), QStringList({"Config.ini", "Konto2012.jb", "Mitgliedsdaten2012.jb"}));
    // After each of the three listed files, at the maximum while the message shows, then back.
    EXPECT_EQ(werte, std::vector<int>({33, 67, 100, 0}));
    EXPECT_EQ(stand[1].balken, balken->maximum());
    EXPECT_EQ(balken->value(), balken->minimum());
    EXPECT_EQ(geladen, 0);
    EXPECT_EQ(rueckfragen.gefragt, 0); // a backup discards nothing
}

TEST_F(SicherungsRahmenTest, AbbrechenTutNichts)
{
    datei(t.pfad("Config.ini"), "neu");
    datei(ordnerE + "Config.ini", "alt");
    for (const char* name : {"Command10", "Command11"}) {
        SCOPED_TRACE(name);
        // Cleared for each button, so that the size of 1 below counts this click's prompt alone.
        t.meldungen.gezeigt.clear();
        t.meldungen.antworte(Antwort::Abbrechen);
        knopf(name)->click();
        ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
        EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, Knoepfe::OkAbbrechen);
    }
    // The count runs from the building of the frame, so it also shows that merely creating the
    // frame does not ask for media.
    EXPECT_EQ(medien.abfragen, 0);
    EXPECT_EQ(inhalt(ordnerE + "Config.ini"), "alt");
    EXPECT_EQ(inhalt(t.pfad("Config.ini")), "neu");
    EXPECT_TRUE(werte.empty());
    EXPECT_EQ(geladen, 0);
    EXPECT_EQ(rueckfragen.gefragt, 0);
}

TEST_F(SicherungsRahmenTest, OhneStickWirdNichtsKopiert)
{
    // Emptied after the frame was built, so the expected warning requires that the media are
    // looked up at the click and not remembered from the start.
    medien.punkte.clear();
    datei(t.pfad("Config.ini"), "neu");
    struct {
        const char* knopf;
        QString titel, schluss;
    } const faelle[] = {
        {"Command10", "Datensicherung", "Es wurde nichts gesichert."},
        {"Command11", "Daten Wiederherstellung", "Es wurde nichts wiederhergestellt."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knopf);
        t.meldungen.gezeigt.clear();
        knopf(f.knopf)->click();
        // The prompt comes even without a stick, because the search starts only after OK; the
        // warning is the second message.
        ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
        const auto& m = t.meldungen.gezeigt[1];
        EXPECT_TRUE(m.text.startsWith("Es wurde kein USB Stick gefunden.")) << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(f.schluss)) << m.text.toStdString();
        EXPECT_EQ(m.titel, f.titel);
        EXPECT_EQ(m.symbol, Symbol::Warnung);
    }
    EXPECT_EQ(eintraege(t.ordner()), "Config.ini");
    EXPECT_TRUE(werte.empty());
    EXPECT_EQ(geladen, 0);
    EXPECT_EQ(rueckfragen.gefragt, 0); // nothing to restore from, nothing to settle
}

TEST_F(SicherungsRahmenTest, WiederherstellenErsetztDateienUndLaedtDasJahr)
{
    // The stick holds two files and the program folder four, so the test can tell replaced files
    // from those that must stay untouched.
    datei(ordnerE + "Config.ini", "[2012]\r\nneu\r\n");
    datei(ordnerE + "Mitgliedsdaten2012.jb", "neu\r\n");
    datei(t.pfad("Config.ini"), "alt");
    datei(t.pfad("Mitgliedsdaten2012.jb"), "alt");
    datei(t.pfad("Konto2012.jb"), "nur hier");
    datei(t.pfad("V.dat"), "KGV");
    knopf("Command11")->click();

    ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(t.meldungen.gezeigt[0].text, AufforderungWiederherstellen);
    EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Datensicherung");
    EXPECT_EQ(t.meldungen.gezeigt[0].knoepfe, Knoepfe::OkAbbrechen);
    EXPECT_EQ(t.meldungen.gezeigt[1].text, "Daten von " + ordnerE + " wieder hergestellt!");
    EXPECT_EQ(t.meldungen.gezeigt[1].titel, "Daten Wiederherstellung");

    EXPECT_EQ(inhalt(t.pfad("Config.ini")), "[2012]\r\nneu\r\n");
    EXPECT_EQ(inhalt(t.pfad("Mitgliedsdaten2012.jb")), "neu\r\n");
    // A restore only replaces what the backup contains; a local file that is missing on the stick
    // is not deleted.
    EXPECT_EQ(inhalt(t.pfad("Konto2012.jb")), "nur hier");
    EXPECT_EQ(inhalt(t.pfad("V.dat")), "KGV");
    EXPECT_EQ(geladen, 1);
    EXPECT_EQ(stand[1].geladen, 1); // the year was loaded before the message
    EXPECT_EQ(stand[1].balken, balken->maximum());
    // Two files on the stick make steps of half the range: 50 after the first, 100 after the
    // second, then back to 0 once the message is closed.
    EXPECT_EQ(werte, std::vector<int>({50, 100, 0}));
    // For a restore the list is filled from the stick's folder, which is why the local
    // Konto2012.jb is absent.
    EXPECT_EQ(datei1(), QStringList({"Config.ini", "Mitgliedsdaten2012.jb"}));
    // The window settled the unsaved edits once, after the prompt and before the first copy.
    EXPECT_EQ(rueckfragen.meldungenVorher, std::vector<std::size_t>{1});
}

TEST_F(SicherungsRahmenTest, WiederherstellenOhneOrdnerAendertNichts)
{
    // Lies in the root of the stick, so the stick is found but its Gartolan folder is not. A
    // restore that fell back to the root would overwrite the local file and fail the check below.
    datei(stickE + "/Config.ini", "liegt nicht im Ordner Gartolan");
    datei(t.pfad("Config.ini"), "alt");
    knopf("Command11")->click();

    ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
    const auto& m = t.meldungen.gezeigt[1];
    EXPECT_TRUE(m.text.startsWith("Auf dem USB Stick gibt es keinen Ordner " + ordnerE)) << m.text.toStdString();
    EXPECT_EQ(m.titel, "Daten Wiederherstellung");
    EXPECT_EQ(inhalt(t.pfad("Config.ini")), "alt");
    EXPECT_EQ(eintraege(t.ordner()), "Config.ini");
    EXPECT_EQ(geladen, 0);
}

TEST_F(SicherungsRahmenTest, FehlgeschlageneKopieNenntDateiUndGrund)
{
    datei(t.pfad("Config.ini"), "neu");
    datei(t.pfad("Mitgliedsdaten2012.jb"), "neu");
    // A folder bearing the target file's name makes this copy fail on any platform, without
    // needing file permissions.
    QDir().mkpath(ordnerE + "Mitgliedsdaten2012.jb");
    knopf("Command10")->click();

    ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
    const auto& m = t.meldungen.gezeigt[1];
    EXPECT_TRUE(m.text.startsWith("Die Datei \"Mitgliedsdaten2012.jb\" konnte nicht nach " + ordnerE
                                  + " kopiert werden: an ihrer Stelle liegt dort ein Ordner."))
        << m.text.toStdString();
    EXPECT_EQ(m.titel, "Datensicherung");
    EXPECT_EQ(inhalt(ordnerE + "Config.ini"), "neu");
    // Config.ini comes first by name and is copied, giving 50 of 100. The second file fails, so
    // 100 is never reached and the bar returns to 0; the first copy stays on the stick.
    EXPECT_EQ(werte, std::vector<int>({50, 0}));
}

TEST_F(SicherungsRahmenTest, AbgebrochenesWiederherstellenLaedtNurWennEtwasErsetztWurde)
{
    datei(ordnerE + "Config.ini", "neu");
    datei(ordnerE + "Mitgliedsdaten2012.jb", "neu");
    datei(t.pfad("Config.ini"), "alt");
    datei(t.pfad("Mitgliedsdaten2012.jb"), "alt");
    struct {
        const char* scheitert;
        int geladen;
        QByteArray config;
    } const faelle[] = {
        {"Config.ini", 0, "alt"},
        {"Mitgliedsdaten2012.jb", 1, "neu"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.scheitert);
        geladen = 0;
        t.meldungen.gezeigt.clear();
        // Replaces the copy step with one that fails for the chosen target name and otherwise
        // really copies, so the files on disk show how far the run got.
        rahmen->kopierer = [&](const QString& q, const QString& z) {
            if (z.endsWith(QString::fromLatin1(f.scheitert)))
                return Ergebnis::fehler("der Datenträger ist nicht mehr erreichbar");
            return sicherung::kopieren(q, z);
        };
        knopf("Command11")->click();
        ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
        EXPECT_TRUE(t.meldungen.gezeigt[1].text.startsWith("Die Datei \"" + QString::fromLatin1(f.scheitert) + "\""))
            << t.meldungen.gezeigt[1].text.toStdString();
        EXPECT_FALSE(t.meldungen.gezeigt[1].text.contains("wieder hergestellt!"));
        EXPECT_EQ(geladen, f.geladen);
        EXPECT_EQ(inhalt(t.pfad("Config.ini")), f.config);
        EXPECT_EQ(inhalt(t.pfad("Mitgliedsdaten2012.jb")), "alt");
        EXPECT_EQ(balken->value(), balken->minimum());
    }
}

// A write-protected stick serves a restore; a backup to it is refused, naming it, while a writable
// stick after it takes the backup.
TEST_F(SicherungsRahmenTest, SchreibgeschuetzterStick)
{
    datei(ordnerE + "Config.ini", "vom Stick");
    datei(t.pfad("Config.ini"), "alt");
    medien.nurLesen = {stickE};
    medien.punkte = {stickE};

    knopf("Command11")->click();
    ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(t.meldungen.gezeigt[1].text, "Daten von " + ordnerE + " wieder hergestellt!");
    EXPECT_EQ(inhalt(t.pfad("Config.ini")), "vom Stick");
    EXPECT_EQ(geladen, 1);

    t.meldungen.gezeigt.clear();
    knopf("Command10")->click();
    ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
    const auto& m = t.meldungen.gezeigt[1];
    EXPECT_TRUE(m.text.startsWith(QString::fromUtf8("Der USB Stick ") + stickE + QString::fromUtf8(" ist schreibgeschützt.")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.endsWith("Es wurde nichts gesichert.")) << m.text.toStdString();
    EXPECT_EQ(m.titel, "Datensicherung");
    EXPECT_EQ(m.symbol, Symbol::Warnung);
    // The restore above has already left 100 and 0 in werte, so what counts is the last value: a
    // refused backup must not leave the bar partly filled.
    EXPECT_TRUE(werte.empty() || werte.back() == 0);

    medien.punkte = {stickE, stickF};
    t.meldungen.gezeigt.clear();
    knopf("Command10")->click();
    ASSERT_EQ(t.meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(t.meldungen.gezeigt[1].text, "Daten auf " + stickF + "/Gartolan/ gesichert!");
    // The local file holds "vom Stick" since the restore in the first part, so this is the content
    // the backup carries to the second stick.
    EXPECT_EQ(inhalt(stickF + "/Gartolan/Config.ini"), "vom Stick");
}

// The restore asks the window first (unsaved edits); a No from there copies nothing.
TEST_F(SicherungsRahmenTest, WiederherstellenFragtErstDasFenster)
{
    datei(ordnerE + "Config.ini", "vom Stick");
    datei(t.pfad("Config.ini"), "alt");
    // Makes the window answer No. The stick prompt has already been accepted by then, so one
    // message is shown, but neither a copy nor a reload may follow.
    rueckfragen.weiter = false;
    knopf("Command11")->click();
    EXPECT_EQ(rueckfragen.gefragt, 1);
    EXPECT_EQ(inhalt(t.pfad("Config.ini")), "alt");
    EXPECT_EQ(geladen, 0);
    EXPECT_EQ(t.meldungen.gezeigt.size(), 1u); // the stick prompt only
    EXPECT_TRUE(werte.empty());
}
