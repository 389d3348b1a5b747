// Loading a year on every path (start-up, "Laden", a year started anew, a member save, a restore): each
// message once, nothing unsaved discarded unasked, and no member file replaced that was not read.
#include "Form1.h"
#include "Fensterhilfen.h"
#include "OhneLeserechte.h"
#include "SicherungsRahmen.h"
#include "Testumgebung.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>

#include <functional>
#include <optional>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

const QByteArray kMitglieder =
    "M\xFCller;Hans;Gartenweg 3;12345 Musterstadt;012 3456;17;350;3;12,50;4,80;0,00;0,00;1045;1121;312;340\r\n"
    "Meier;Anna;Weg 1;12345 Musterstadt;;18;300;0;12,50;0,00;0,00;0,00;500;;20;25\r\n";
const QByteArray kKonto = "01.01.2012;\xDC" "bertrag Saldo 2011;100,00;0,00\r\n";
const QByteArray kPreise = "[2012]\r\nStromkosten=0,27\r\nAbrechnungsdatum=01.12.2012\r\n";
const QString kKontoFrage = QString::fromUtf8("Sie haben den Kontostand geändert. Sollen die Änderungen gespeichert werden ?");

// Only writable: unreadable for its owner, and for root inside OhneLeserechte.
void unlesbar(const Testumgebung& t, const QString& name)
{
    QFile::setPermissions(t.pfad(name), QFileDevice::WriteOwner);
}

void lesbar(const Testumgebung& t, const QString& name)
{
    QFile::setPermissions(t.pfad(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QStringList dateien(const Testumgebung& t) { return QDir(t.ordner()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// The texts shown more than once, for a readable failure.
QStringList doppelte(const QStringList& texte)
{
    QStringList d;
    for (const QString& text : texte)
        if (texte.count(text) > 1 && !d.contains(text))
            d << text;
    return d;
}

qsizetype anzahlMit(const QStringList& texte, const QString& teil)
{
    return std::count_if(texte.cbegin(), texte.cend(), [&](const QString& s) { return s.contains(teil); });
}

// The lines of the bank account as the window holds them.
QStringList kontozeilen(const Form1& f) { return buchung::zeilen(f.konten().buchungen(false)); }

// Posts one entry in the bank account without leaving the ledger tab.
void spendeBuchen(Form1& f)
{
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(2);
    tippe(finde(f, "Text10_0"), "20.11.2012");
    tippe(finde(f, "Text10_1"), "Spende");
    klicke(f, "Command12_0");
}

} // namespace

// Each way a member file can be there and yet unreadable: it is reported once, naming it, and every
// member write is refused until the year is loaded again from a readable file.
TEST(JahrLaden, UnlesbareMitgliedsdateiWirdNieUeberschrieben)
{
    struct Art {
        const char* name;
        std::function<void(const Testumgebung&)> anlegen;
    };
    const std::vector<Art> arten = {
        {"nur schreibbar",
         [](const Testumgebung& t) {
             t.schreibe("Mitgliedsdaten2012.jb", kMitglieder);
             unlesbar(t, "Mitgliedsdaten2012.jb");
         }},
        // A file whose reading fails with an input/output error, for any user.
        {"Lesefehler", [](const Testumgebung& t) { t.unlesbarMachen("Mitgliedsdaten2012.jb"); }},
    };
    for (const Art& art : arten) {
        SCOPED_TRACE(art.name);
        Testumgebung t(QDate(2012, 11, 20));
        art.anlegen(t);
        const QByteArray verweis = QFile::symLinkTarget(t.pfad("Mitgliedsdaten2012.jb")).toUtf8();
        std::optional<OhneLeserechte> wieEinBenutzer;
        wieEinBenutzer.emplace();
        Form1 f(t.umgebung);
        f.starten();
        EXPECT_EQ(anzahlMit(t.meldungen.texte(), "\"Mitgliedsdaten2012.jb\""), 1) << t.meldungen.texte().join(" | ").toStdString();

        for (const char* knopf : {"Command1_0", "Command2"}) {
            SCOPED_TRACE(knopf);
            t.meldungen.gezeigt.clear();
            klicke(f, "Command14");
            tippe(finde(f, "Text3_0"), "Neu");
            klicke(f, knopf);
            if (QString::fromLatin1(knopf) == "Command2") { // no member picked: nothing to save, nothing said
                EXPECT_TRUE(t.meldungen.gezeigt.empty());
                continue;
            }
            ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
            EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains("\"Mitgliedsdaten2012.jb\"")) << t.meldungen.gezeigt[0].text.toStdString();
            EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains(QString::fromUtf8("nicht überschrieben")));
            EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Hinweis");
            EXPECT_EQ(feldtext(f, "Text3_0"), "Neu"); // the input stays
        }
        wieEinBenutzer.reset();
        if (verweis.isEmpty()) {
            lesbar(t, "Mitgliedsdaten2012.jb");
            EXPECT_EQ(t.lies("Mitgliedsdaten2012.jb"), kMitglieder);
            // Once the file can be read, "Laden" takes it and saving works again.
            klicke(f, "Command4");
            EXPECT_EQ(f.mitglieder().anzahl(), 2);
            ersetze(f, "Text3_2", "Neuer Weg 9");
            klicke(f, "Command1_0");
            EXPECT_TRUE(t.liesZeilen("Mitgliedsdaten2012.jb").value(0).contains("Neuer Weg 9"));
        } else {
            EXPECT_EQ(QFile::symLinkTarget(t.pfad("Mitgliedsdaten2012.jb")).toUtf8(), verweis);
        }
    }
}

// A member file that turns unreadable after the year was loaded (a restore from a damaged stick, a
// permission changed outside): the reload fails, and the members still in memory are not written over it.
TEST(JahrLaden, MitgliedsdateiUnlesbarBeimNeuLaden)
{
    Testumgebung t(QDate(2012, 11, 20));
    t.schreibe("Mitgliedsdaten2012.jb", kMitglieder);
    Form1 f(t.umgebung);
    f.starten();
    const OhneLeserechte wieEinBenutzer;
    unlesbar(t, "Mitgliedsdaten2012.jb");
    EXPECT_FALSE(f.JahrLaden());
    t.meldungen.gezeigt.clear();
    ersetze(f, "Text3_2", "Neuer Weg 9");
    klicke(f, "Command1_0");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains("\"Mitgliedsdaten2012.jb\""));
    lesbar(t, "Mitgliedsdaten2012.jb");
    EXPECT_EQ(t.lies("Mitgliedsdaten2012.jb"), kMitglieder);
}

// Start-up and a load of the year show each message at most once, whatever file is missing or unreadable.
TEST(JahrLaden, JedeMeldungHoechstensEinmal)
{
    struct Fall {
        const char* name;
        std::function<void(const Testumgebung&)> anlegen;
        QString erwartet; // part of the message this folder must show exactly once
    };
    const auto verein = [](const Testumgebung& t) {
        t.schreibe("V.dat", "KGV\r\n");
        t.schreibe("Mitgliedsdaten2012.jb", kMitglieder);
        t.schreibe("Konto2012.jb", kKonto);
        t.schreibe("Config.ini", kPreise);
    };
    const std::vector<Fall> faelle = {
        {"ohne Konto und Vorjahr",
         [](const Testumgebung& t) { t.schreibe("Mitgliedsdaten2012.jb", kMitglieder); },
         QString::fromUtf8("Achtung ! Es ist am besten")},
        {"neues Kontojahr mit Übertrag",
         [](const Testumgebung& t) {
             t.schreibe("Mitgliedsdaten2012.jb", kMitglieder);
             t.schreibe("Konto2011.jb", "01.01.2011;Start;50,00;0,00\r\n");
         },
         QString::fromUtf8("Es beginnt ein Neues Jahr 2012")},
        {"unlesbare Mitgliedsdatei", [=](const Testumgebung& t) { verein(t); unlesbar(t, "Mitgliedsdaten2012.jb"); },
         "\"Mitgliedsdaten2012.jb\""},
        {"unlesbare Vorjahresdatei",
         [=](const Testumgebung& t) {
             verein(t);
             t.schreibe("Mitgliedsdaten2011.jb", kMitglieder);
             unlesbar(t, "Mitgliedsdaten2011.jb");
         },
         "\"Mitgliedsdaten2011.jb\""},
        {"unlesbare Kontodatei", [=](const Testumgebung& t) { verein(t); unlesbar(t, "Konto2012.jb"); }, "\"Konto2012.jb\""},
        {"unlesbare Kasse",
         [=](const Testumgebung& t) {
             verein(t);
             t.schreibe("HandKasse2012.jb", kKonto);
             unlesbar(t, "HandKasse2012.jb");
         },
         "\"HandKasse2012.jb\""},
        {"unlesbare Preise", [=](const Testumgebung& t) { verein(t); unlesbar(t, "Config.ini"); }, "\"Config.ini\""},
        {"unlesbarer Vereinsname", [=](const Testumgebung& t) { verein(t); unlesbar(t, "V.dat"); }, "\"V.dat\""},
        {"erster Start", [](const Testumgebung&) {}, QString::fromUtf8("Für 2012 sind keine Daten gespeichert.")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testumgebung t(QDate(2012, 11, 20));
        fall.anlegen(t);
        const OhneLeserechte wieEinBenutzer;
        Form1 f(t.umgebung);
        f.starten();
        const QStringList start = t.meldungen.texte();
        EXPECT_TRUE(doppelte(start).isEmpty()) << doppelte(start).join(" | ").toStdString();
        EXPECT_EQ(anzahlMit(start, fall.erwartet), 1) << start.join(" | ").toStdString();

        t.meldungen.gezeigt.clear();
        klicke(f, "Command4");
        const QStringList laden = t.meldungen.texte();
        EXPECT_TRUE(doppelte(laden).isEmpty()) << doppelte(laden).join(" | ").toStdString();
        // The loaded year is never offered to be started anew: it is the one shown.
        EXPECT_EQ(anzahlMit(laden, "neu angelegt"), 0);
    }
}

// "Für 2010 sind keine Daten gespeichert." is followed by the offer to start 2010: No keeps the loaded
// year, Yes makes 2010 the loaded year with empty lists and writes nothing until the first member is
// saved, and that save never replaces a file that appeared in the meantime.
TEST(JahrLaden, FehlendesJahrNeuAnlegen)
{
    Testumgebung t(QDate(2012, 11, 20));
    t.schreibe("Mitgliedsdaten2012.jb", kMitglieder);
    t.schreibe("Konto2012.jb", kKonto);
    t.schreibe("Konto2009.jb", "01.01.2009;Start;80,00;0,00\r\n");
    t.schreibe("Config.ini", kPreise);
    Form1 f(t.umgebung);
    f.starten();
    const QStringList vorher = dateien(t);
    const auto nach2010 = [&](Antwort antwort) {
        klicke(f, "Command3_1");
        klicke(f, "Command3_1");
        t.meldungen.gezeigt.clear();
        t.meldungen.antworte(Antwort::Ok);
        t.meldungen.antworte(antwort);
        klicke(f, "Command4");
        ASSERT_GE(t.meldungen.gezeigt.size(), 2u);
        EXPECT_EQ(t.meldungen.gezeigt[0].text, QString::fromUtf8("Für 2010 sind keine Daten gespeichert."));
        EXPECT_EQ(t.meldungen.gezeigt[0].titel, "Datenfehler");
        EXPECT_EQ(t.meldungen.gezeigt[1].text, "Soll das Jahr 2010 neu angelegt werden?");
        EXPECT_EQ(t.meldungen.gezeigt[1].titel, "Hinweis");
        EXPECT_EQ(t.meldungen.gezeigt[1].knoepfe, Knoepfe::JaNein);
    };

    nach2010(Antwort::Nein);
    EXPECT_EQ(f.jahr().jahr(), "2012");
    EXPECT_EQ(feldtext(f, "Text2"), "2012");
    EXPECT_EQ(f.mitglieder().anzahl(), 2);

    nach2010(Antwort::Ja);
    EXPECT_EQ(f.jahr().jahr(), "2010");
    EXPECT_EQ(feldtext(f, "Text2"), "2010");
    EXPECT_EQ(feldtext(f, "Label_PreiseJahr"), QString::fromUtf8("Preise für das Jahr 2010"));
    EXPECT_TRUE(f.mitglieder().mitglieder().empty());
    EXPECT_EQ(zeilenzahl(finde<QTreeView>(f, "ListView2")), 0);
    EXPECT_TRUE(feldtext(f, "Text3_0").isEmpty());
    // The ledger starts with last year's balance, in memory only.
    const Buchungen& konto = f.konten().buchungen(false);
    ASSERT_EQ(konto.size(), 1);
    EXPECT_EQ(konto[0].vorgang().toString(), QString::fromUtf8("Übertrag Saldo 2009"));
    EXPECT_EQ(konto[0].einzahlung().toString(), "80,00");
    EXPECT_EQ(konto[0].abheben().toString(), "0,00");
    EXPECT_EQ(dateien(t), vorher);

    // The first member creates the year's file; then the year loads as any other.
    klicke(f, "Command14");
    tippe(finde(f, "Text3_0"), "Erste");
    klicke(f, "Command1_0");
    EXPECT_EQ(t.lies("Mitgliedsdaten2010.jb"), "Erste;;;;;;;;;;;;;;;\r\n");
    EXPECT_EQ(t.lies("Mitgliedsdaten2012.jb"), kMitglieder);
    EXPECT_EQ(f.mitglieder().anzahl(), 1);
    EXPECT_TRUE(t.gibt("Konto2010.jb"));

    // A year started anew whose file appears before its first save is never replaced.
    klicke(f, "Command3_1");
    t.meldungen.antworte(Antwort::Ok);
    t.meldungen.antworte(Antwort::Ja);
    klicke(f, "Command4");
    ASSERT_EQ(f.jahr().jahr(), "2009");
    t.schreibe("Mitgliedsdaten2009.jb", "Andere;Liste;;;;;;;;;;;;;;\r\n");
    t.meldungen.gezeigt.clear();
    klicke(f, "Command14");
    tippe(finde(f, "Text3_0"), "Zweite");
    klicke(f, "Command1_0");
    ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains("\"Mitgliedsdaten2009.jb\""));
    EXPECT_EQ(t.lies("Mitgliedsdaten2009.jb"), "Andere;Liste;;;;;;;;;;;;;;\r\n");
}

// "Laden" looks at the member file before it asks about unsaved edits: a year it cannot load asks
// nothing, and the posting stays unsaved and due for its question.
TEST(JahrLaden, LadenPrueftDieMitgliedsdateiVorDenFragen)
{
    struct Fall {
        const char* name;
        std::function<void(const Testumgebung&)> anlegen;
        QStringList meldungen; // parts of the messages shown, in order
    };
    const std::vector<Fall> faelle = {
        {"fehlendes Jahr, Nein", [](const Testumgebung&) {},
         {QString::fromUtf8("Für 2011 sind keine Daten gespeichert."), "Soll das Jahr 2011 neu angelegt werden?"}},
        {"unlesbare Datei",
         [](const Testumgebung& t) {
             t.schreibe("Mitgliedsdaten2011.jb", kMitglieder);
             unlesbar(t, "Mitgliedsdaten2011.jb");
         },
         {"\"Mitgliedsdaten2011.jb\""}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testumgebung t(QDate(2012, 11, 20));
        t.schreibe("Mitgliedsdaten2012.jb", kMitglieder);
        t.schreibe("Konto2012.jb", kKonto);
        fall.anlegen(t);
        const OhneLeserechte wieEinBenutzer;
        Form1 f(t.umgebung);
        f.starten();
        spendeBuchen(f);
        ASSERT_TRUE(f.konten().KontoGeaendert());
        klicke(f, "Command3_1");
        t.meldungen.gezeigt.clear();
        klicke(f, "Command4");
        const QStringList texte = t.meldungen.texte();
        ASSERT_EQ(texte.size(), fall.meldungen.size()) << texte.join(" | ").toStdString();
        for (qsizetype i = 0; i < texte.size(); ++i)
            EXPECT_TRUE(texte[i].contains(fall.meldungen[i])) << texte[i].toStdString();
        EXPECT_EQ(f.jahr().jahr(), "2012");
        EXPECT_EQ(feldtext(f, "Text2"), "2012");
        EXPECT_TRUE(kontozeilen(f).contains("20.11.2012;Spende;0,00;0,00"));
        EXPECT_TRUE(f.konten().KontoGeaendert());
    }
}

// A posting whose save failed ("Ihre Buchungen bleiben im Programm erhalten") is never discarded by a
// path that reloads the year without the ledger question first: Yes with a save that fails again stops
// that path with nothing changed; No lets it go on.
TEST(JahrLaden, NeuLadenFragtNachUngespeichertenBuchungen)
{
    struct Weg {
        const char* name;
        std::vector<Antwort> vorher; // answers to the path's own boxes before the ledger question
        std::function<void(Form1&)> ausloesen;
        std::function<bool(Form1&, const Testumgebung&)> ausgefuehrt; // the path did its work
    };
    const std::vector<Weg> wege = {
        {"Mitglied speichern", {},
         [](Form1& f) {
             ersetze(f, "Text3_2", "Neuer Weg 9");
             klicke(f, "Command1_0");
         },
         [](Form1&, const Testumgebung& t) { return t.liesZeilen("Mitgliedsdaten2012.jb").value(0).contains("Neuer Weg 9"); }},
        {"Wiederherstellen", {Antwort::Ok}, [](Form1& f) { f.sicherung()->wiederherstellen(); },
         [](Form1&, const Testumgebung& t) { return t.lies("Config.ini") == "[2012]\r\nStromkosten=0,31\r\n"; }},
        {"Laden", {}, [](Form1& f) { klicke(f, "Command4"); }, [](Form1&, const Testumgebung&) { return true; }},
        {"neues Jahr", {Antwort::Ok, Antwort::Ja},
         [](Form1& f) {
             klicke(f, "Command3_1");
             klicke(f, "Command4");
         },
         [](Form1& f, const Testumgebung&) { return f.jahr().jahr() == "2011"; }},
    };
    for (const Weg& weg : wege) {
        for (const Antwort antwort : {Antwort::Ja, Antwort::Nein}) {
            SCOPED_TRACE(std::string(weg.name) + (antwort == Antwort::Ja ? ", Ja" : ", Nein"));
            Testumgebung t(QDate(2012, 11, 20));
            t.schreibe("Mitgliedsdaten2012.jb", kMitglieder);
            t.schreibe("Konto2012.jb", kKonto);
            t.schreibe("Config.ini", kPreise);
            QTemporaryDir stick;
            QDir(stick.path()).mkdir("Gartolan");
            QFile ini(stick.path() + "/Gartolan/Config.ini");
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[2012]\r\nStromkosten=0,31\r\n");
            ini.close();
            t.medien.punkte = {stick.path()};
            Form1 f(t.umgebung);
            f.starten();
            spendeBuchen(f);
            // The ledger's save fails: a folder stands where its file goes.
            QFile::remove(t.pfad("Konto2012.jb"));
            QDir(t.ordner()).mkdir("Konto2012.jb");
            klicke(f, "Command13");
            ASSERT_TRUE(f.konten().KontoGeaendert());

            t.meldungen.gezeigt.clear();
            for (const Antwort a : weg.vorher)
                t.meldungen.antworte(a);
            t.meldungen.antworte(antwort);
            weg.ausloesen(f);
            EXPECT_EQ(t.meldungen.texte().count(kKontoFrage), 1) << t.meldungen.texte().join(" | ").toStdString();
            const bool behalten = kontozeilen(f).contains("20.11.2012;Spende;0,00;0,00");
            if (antwort == Antwort::Ja) {
                EXPECT_TRUE(behalten);
                EXPECT_TRUE(f.konten().KontoGeaendert());
                EXPECT_EQ(t.lies("Mitgliedsdaten2012.jb"), kMitglieder);
                EXPECT_EQ(t.lies("Config.ini"), kPreise);
                EXPECT_EQ(f.jahr().jahr(), "2012");
            } else {
                EXPECT_FALSE(behalten); // declined: the reload may drop it
                EXPECT_TRUE(weg.ausgefuehrt(f, t));
            }
        }
    }
}

// A pasted line break in the club name is refused like the other fields; every label that shows the
// user's texts shows them as they are, never as markup.
TEST(JahrLaden, VereinsnameAlsSchlichterText)
{
    {
        Testumgebung t(QDate(2012, 11, 20));
        Form1 f(t.umgebung);
        f.starten();
        t.meldungen.gezeigt.clear();
        finde<QLineEdit>(f, "Text5")->insert("KGV\nSonnenhang"); // as a paste puts it in
        klicke(f, "Command22");
        ASSERT_EQ(t.meldungen.gezeigt.size(), 1u);
        EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains("Zeilenumbruch"));
        EXPECT_TRUE(t.meldungen.gezeigt[0].text.contains("\"Vereinsname\""));
        EXPECT_FALSE(t.gibt("V.dat"));
        EXPECT_TRUE(finde(f, "Text5")->isVisibleTo(&f));
    }
    Testumgebung t(QDate(2012, 11, 20));
    t.schreibe("V.dat", "<b>KGV</b> &amp;\r\n");
    t.schreibe("Mitgliedsdaten2012.jb", kMitglieder);
    t.schreibe("Konto2012.jb", kKonto);
    t.schreibe("Config.ini", "[2012]\r\nStromkosten=0,27\r\nAbrechnungsdatum=<i>1.12.</i>\r\n");
    Form1 f(t.umgebung);
    f.starten();
    for (const char* name : {"Label1_1", "Label18", "Label21", "Label7"}) {
        SCOPED_TRACE(name);
        auto* label = finde<QLabel>(f, name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(feldtext(f, "Label1_1"), "<b>KGV</b> &amp;");
    EXPECT_EQ(feldtext(f, "Label18"), "Stammdaten <b>KGV</b> &amp;");
    EXPECT_EQ(feldtext(f, "Label7"), "<i>1.12.</i>");
}

namespace {

// How often each file of a folder is opened while the watch lives (inotify, so the program needs no hook).
class Oeffnungen {
public:
    explicit Oeffnungen(const QString& ordner) : m_fd(::inotify_init1(IN_NONBLOCK))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(ordner).constData(), IN_OPEN);
    }
    ~Oeffnungen()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool bereit() const { return m_fd >= 0; }
    QMap<QString, int> zaehlen()
    {
        QMap<QString, int> anzahl;
        alignas(inotify_event) char puffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, puffer, sizeof puffer);
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
                if (e->len > 0)
                    ++anzahl[QFile::decodeName(e->name)];
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return anzahl;
    }

private:
    int m_fd;
};

std::string text(const QMap<QString, int>& anzahl)
{
    QStringList teile;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        teile << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return teile.join(", ").toStdString();
}

} // namespace

// Start-up and "Laden" open every file of the year once: the club name, both member files, both
// ledgers and both settings files.
TEST(JahrLaden, JedeDateiWirdEinmalGelesen)
{
    {
        Testumgebung t(QDate(2012, 11, 20));
        t.schreibe("V.dat", "KGV\r\n");
        t.schreibe("Mitgliedsdaten2012.jb", kMitglieder);
        t.schreibe("Mitgliedsdaten2011.jb", kMitglieder);
        t.schreibe("Konto2012.jb", kKonto);
        t.schreibe("HandKasse2012.jb", kKonto);
        t.schreibe("Config.ini", kPreise);
        t.schreibe("Config1.ini", "[Daten]\r\nBankname=Sparkasse\r\n");
        QMap<QString, int> einmal;
        for (const QString& name : dateien(t))
            einmal.insert(name, 1);

        Oeffnungen start(t.ordner());
        ASSERT_TRUE(start.bereit());
        Form1 f(t.umgebung);
        f.starten();
        EXPECT_EQ(text(start.zaehlen()), text(einmal));
        EXPECT_EQ(f.findChild<QTreeView*>(QStringLiteral("ListView1"))->model()->rowCount(), 1);

        einmal.remove("V.dat"); // read at start-up only
        klicke(f, "Command4");
        EXPECT_EQ(text(start.zaehlen()), text(einmal));
        EXPECT_TRUE(t.meldungen.gezeigt.empty()) << t.meldungen.texte().join(" | ").toStdString();
    }
}
