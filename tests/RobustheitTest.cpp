// Hostile hand-edited files and failing writes against the whole window. Every reader must load what it
// can and never crash; a save that follows must keep every line it did not change; a save that fails
// must name the file, leave the old file as it was and keep the user's edits in the window.
#include "Cp1252.h"
#include "Form1.h"
#include "Synthetik.h"
#include "Fensterhilfen.h"
#include "KleinesDateisystem.h"
#include "Testumgebung.h"
#include "modINI.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDate kHeute(2013, 11, 20);
constexpr qsizetype kFuenfMB = 5 * 1024 * 1024;

// ---------------------------------------------------------------------------------------------------
// Bytes and lines

QByteArray cp(const QString& text) { return cp1252::kodieren(text); }
QByteArray cp(const char* utf8) { return cp1252::kodieren(QString::fromUtf8(utf8)); }

// A literal with NUL bytes in it.
template <std::size_t N>
QByteArray roh(const char (&s)[N])
{
    return QByteArray(s, N - 1);
}

// One line of a file with its own line end: "\r\n", "\r", "\n", or nothing on the last line.
struct Rohzeile {
    QByteArray inhalt;
    QByteArray ende;
};

// The lines as the data files count them: a line ends at CR LF, at a lone CR or at a lone LF, and a last
// line without line end counts.
QList<Rohzeile> rohzeilen(const QByteArray& bytes)
{
    QList<Rohzeile> zeilen;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        const qsizetype lang = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
        zeilen.append({bytes.mid(start, i - start), bytes.mid(i, lang)});
        i += lang - 1;
        start = i + 1;
    }
    if (start < bytes.size())
        zeilen.append({bytes.mid(start), {}});
    return zeilen;
}

QList<QByteArray> zeilen(const QByteArray& bytes)
{
    QList<QByteArray> z;
    for (const Rohzeile& r : rohzeilen(bytes))
        z.append(r.inhalt);
    return z;
}

QList<QByteArray> nichtLeer(const QByteArray& bytes)
{
    QList<QByteArray> z = zeilen(bytes);
    z.removeIf([](const QByteArray& s) { return s.isEmpty(); });
    return z;
}

QByteArray verbinden(const QList<QByteArray>& z, const QByteArray& ende)
{
    QByteArray out;
    for (const QByteArray& s : z)
        out += s + ende;
    return out;
}

QByteArray crlf(const QList<QByteArray>& z) { return verbinden(z, "\r\n"); }

QStringList dekodiert(const QList<QByteArray>& z)
{
    QStringList s;
    for (const QByteArray& b : z)
        s << cp1252::dekodieren(b);
    return s;
}

QList<QByteArray> teile(const QByteArray& zeile) { return zeile.split(';'); }

QByteArray ersteVier(const QByteArray& zeile) { return teile(zeile).mid(0, 4).join(';'); }

// Readable bytes for failure messages; long ones by their size and beginning.
std::string kurz(const QByteArray& b, qsizetype hoechstens = 160)
{
    std::string s;
    for (qsizetype i = 0; i < std::min(b.size(), hoechstens); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            s += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            s += hex;
        }
    }
    if (b.size() > hoechstens)
        s += "... <" + std::to_string(b.size()) + " Bytes>";
    return s;
}

// "" when both lists are equal, else the first difference.
std::string unterschied(const QList<QByteArray>& ist, const QList<QByteArray>& soll)
{
    for (qsizetype i = 0; i < std::max(ist.size(), soll.size()); ++i) {
        const QByteArray a = ist.value(i, "<keine Zeile>");
        const QByteArray b = soll.value(i, "<keine Zeile>");
        if (a != b)
            return "Zeile " + std::to_string(i + 1) + ": ist \"" + kurz(a) + "\", soll \"" + kurz(b) + "\"";
    }
    return {};
}

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "kann nicht schreiben: " << pfad.toStdString();
}

// Every entry of a folder, hidden ones included, so a leftover temporary file shows.
QStringList eintraege(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The bytes of every file of the folder, by name.
std::map<QString, QByteArray> stand(const QString& ordner)
{
    std::map<QString, QByteArray> s;
    for (const QString& name : QDir(ordner).entryList(QDir::Files))
        s[name] = lies(ordner + u'/' + name);
    return s;
}

// "" when every file but the named ones is as before.
std::string andereUnveraendert(const std::map<QString, QByteArray>& vorher, const QString& ordner, const QStringList& ausser)
{
    std::string fehler;
    const auto nachher = stand(ordner);
    for (const auto& [name, bytes] : vorher) {
        if (ausser.contains(name))
            continue;
        const auto it = nachher.find(name);
        if (it == nachher.end() || it->second != bytes)
            fehler += name.toStdString() + " wurde verändert; ";
    }
    for (const auto& [name, bytes] : nachher)
        if (!vorher.count(name) && !ausser.contains(name))
            fehler += name.toStdString() + " ist neu; ";
    return fehler;
}

// ---------------------------------------------------------------------------------------------------
// The window



// Clicks the member "Name,Vorname" in the member list of the members tab.
bool mitgliedWaehlen(Form1& f, const QString& namenszeile)
{
    const qsizetype i = f.zustand().mitglieder.Namensliste.indexOf(namenszeile);
    auto* liste = finde<QTreeWidget>(f, "ListView2");
    if (i < 0 || !liste || !liste->topLevelItem(static_cast<int>(i)))
        return false;
    emit liste->itemClicked(liste->topLevelItem(static_cast<int>(i)), 0);
    return f.zustand().MitgliedIndex == i;
}

const QByteArray kGebucht = "20.11.2013;Robustheit;1,00;0,00";

// Posts kGebucht to the active ledger.
void buchen(const Form1& f)
{
    ersetze(f, "Text10_0", "20.11.2013");
    ersetze(f, "Text10_1", "Robustheit");
    ersetze(f, "Text10_2", "1,00");
    ersetze(f, "Text10_3", "0,00");
    klicke(f, "Command12_0");
}

// Messages the program showed as warnings or errors.
QStringList warnungen(const Testumgebung& t)
{
    QStringList w;
    for (const GezeigteMeldung& m : t.meldungen.gezeigt)
        if (m.symbol == Symbol::Warnung || m.symbol == Symbol::Fehler)
            w << m.text;
    return w;
}

// ---------------------------------------------------------------------------------------------------
// The club every test starts from

// The member edited in the tests stands second, so a byte-order mark in front of the file lands on
// another member.
const QList<QByteArray> kMitglieder = {
    cp("Bäcker;Anna;Apfelweg 1;12345 Gartenstadt/OT Süd;0123 4500;1;320;0;12,50;4,80;0,00;8,20;9372;9820;260;299"),
    cp("Muster;Erika;Gartenweg 3;12345 Musterstadt;012 3456;17;350;0;12,50;0,00;0,00;0,00;1045;1121;312;340"),
    cp("Krüger;Heinz;Apfelweg 4;12345 Gartenstadt;0123 4503;4;250;3;12,50;4,80;0,00;0,00;9518;10999;380;410"),
};
const QString kMuster = QStringLiteral("Muster,Erika");
const QByteArray kMusterNeu = "Muster;Erika;Neuer Weg 9;12345 Musterstadt;012 3456;17;350;0;12,50;0,00;0,00;0,00;1045;1121;312;340";

const QList<QByteArray> kBuchungen = {
    cp("02.01.2013;Übertrag Saldo 2012;100,00;0,00"),
    cp("15.03.2013;Strom;0,00;40,00"),
    cp("01.06.2013;Spende;25,50;0,00"),
};

const QList<QByteArray> kPreise = {
    "[2012]", "Stromkosten=0,27", "Wasserkosten=2,10", "Energiepauschale=25", "Beitrag=42,00", "Pacht=0,21",
    "Steuer=0,02", cp("Fläche=0,05"), "Abrechnungsdatum=15.11.2012", cp("Überweisdatum=15.12.2012"),
    "Vorauszahlung Strom=1", "Vorauszahlung Wasser=0", "",
    "[2013]", "Stromkosten=0,29", "Wasserkosten=2,20", "Energiepauschale=25", "Beitrag=42,00", "Pacht=0,21",
    "Steuer=0,02", cp("Fläche=0,05"), "Abrechnungsdatum=15.11.2013", cp("Überweisdatum=15.12.2013"),
    "Vorauszahlung Strom=1", "Vorauszahlung Wasser=1",
};

const QList<QByteArray> kVereinsdaten = {
    "[Daten]", "Bankname=Sparkasse Gartenstadt", "BLZ=DE44 1234 5678 0000 1122 33", "Kontonummer=SOLADES1GTS",
    cp("Name1=Bäcker,Anna"), cp("Name2=Krüger,Heinz"), "Name=Dieter Fuchs", "Anrede=Herr",
};

const QList<QByteArray> kVerein = {"Kleingartenverein Sonnenhang e.V."};

// A small club of the year 2013 with its year before: members, prices, club data and all ledgers.
void vereinAnlegen(const QString& ordner)
{
    synthetischenVereinSchreiben(ordner, {3, 5, 2013});
    schreibe(ordner + "/Mitgliedsdaten2013.jb", crlf(kMitglieder));
    schreibe(ordner + "/Konto2013.jb", crlf(kBuchungen));
    schreibe(ordner + "/Config.ini", crlf(kPreise));
    schreibe(ordner + "/Config1.ini", crlf(kVereinsdaten));
    schreibe(ordner + "/V.dat", crlf(kVerein));
}

// ---------------------------------------------------------------------------------------------------
// Hostile variants of a file

struct Variante {
    std::string name;
    QByteArray bytes;
};

// A sound file of one kind and what is hostile about its lines in particular.
struct Dateiart {
    QList<QByteArray> gesund;
    qsizetype einfuegen = 1; // where the hostile lines go
    qsizetype riesigBei = -1; // where the 5 MB line goes, -1: at einfuegen
    std::vector<std::pair<const char*, QList<QByteArray>>> kaputt;
    // Builds a line of the kind around a text field.
    std::function<QByteArray(const QByteArray& text)> mitText;
};

QByteArray hoheBytes()
{
    QByteArray b;
    for (int c = 0x80; c <= 0xFF; ++c)
        b += static_cast<char>(c);
    return b;
}

QByteArray riesigerText()
{
    QByteArray b;
    b.reserve(kFuenfMB);
    while (b.size() < kFuenfMB)
        b += "Sehr langer Text ";
    return b;
}

// riesig: with the 5 MB line; it is run once per reader, not for every file that reader reads.
std::vector<Variante> varianten(const Dateiart& a, bool riesig = true)
{
    const auto mit = [&a](const QList<QByteArray>& neu, qsizetype bei = -1) {
        QList<QByteArray> z = a.gesund;
        bei = std::min(bei < 0 ? a.einfuegen : bei, z.size());
        for (qsizetype k = 0; k < neu.size(); ++k)
            z.insert(bei + k, neu[k]);
        return crlf(z);
    };
    std::vector<Variante> v;
    for (const auto& [name, z] : a.kaputt)
        v.push_back({name, mit(z)});
    v.push_back({"Bytes 0x80 bis 0xFF", mit({a.mitText(hoheBytes())})});
    // Ctrl-Z is the old end-of-file mark; here it stands alone as a last line without line end.
    v.push_back({"NUL, Tabulator und Strg-Z", mit({a.mitText(roh("Null\0Tab\tEnde\x1A"))}) + "\x1A"});
    if (riesig)
        v.push_back({"5 MB lange Zeile", mit({a.mitText(riesigerText())}, a.riesigBei)});
    QByteArray leer = "\r\n";
    for (const QByteArray& z : a.gesund)
        leer += z + "\r\n\r\n \r\n\t\r\n";
    v.push_back({"leere Zeilen und Zeilen aus Blanks", leer});
    v.push_back({"CR ohne LF", verbinden(a.gesund, "\r")});
    QByteArray gemischt;
    for (qsizetype i = 0; i < a.gesund.size(); ++i)
        gemischt += a.gesund[i] + (i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r" : "\r\n");
    v.push_back({"LF und gemischte Zeilenenden", gemischt});
    v.push_back({"ohne letztes Zeilenende", crlf(a.gesund).chopped(2)});
    QByteArray utf8 = "\xEF\xBB\xBF";
    for (const QByteArray& z : a.gesund)
        utf8 += cp1252::dekodieren(z).toUtf8() + "\r\n";
    v.push_back({"UTF-8 mit Byte-Order-Mark", utf8});
    return v;
}

QByteArray neunen(int n) { return QByteArray(n, '9'); }

Dateiart mitgliedsdatei()
{
    Dateiart a;
    a.gesund = kMitglieder;
    a.einfuegen = 1;
    a.kaputt = {
        {"abgeschnittene Zeile", {"Schulz;Hans;Gartenw"}},
        {"fehlende Felder", {"Nur", "Zwei;Felder", ";;;;;;;"}},
        {"zusätzliche Felder", {"Extra;Emil;Weg 5;12345 Ort;;9;300;0;12,50;0,00;0,00;0,00;1;2;3;4;x;y;;z"}},
        {"keine Zahlen", {cp("Zahl;Keine;Weg 6;12345 Ort;;x;groß;drei;zwölf;-;,;1.2.3;nan;inf;e;--5")}},
        {"riesige Zahlen", {"Zahl;Riesig;Weg 7;12345 Ort;;1;" + neunen(41) + ";99999;" + neunen(400) + ";-" + neunen(41)
                            + ";0,00;0,00;-1;" + neunen(41) + ";0;" + neunen(310) + ",5"}},
        {"Zeichen der Formate", {"%1%2;\"Zitat\";[2013];=;\\;#;'';Abrechnung;;;;;;;;"}},
    };
    a.mitText = [](const QByteArray& t) { return "Text;Tina;" + t + ";12345 Ort;;5;300;1;12,50;0,00;0,00;0,00;1;2;3;4"; };
    return a;
}

Dateiart kontodatei()
{
    Dateiart a;
    a.gesund = kBuchungen;
    a.einfuegen = 2; // after the carry-over line, so that the first line keeps its four fields
    a.kaputt = {
        {"abgeschnittene Zeilen", {"05.03.2013;Stro", "05.03.20"}},
        {"fehlende Felder", {"06.03.2013", "06.03.2013;Nur Text", "06.03.2013;Text;5,00"}},
        {"zusätzliche Felder", {"07.03.2013;Miete;10,00;0,00;522,30", "07.03.2013;Pacht;1,00;0,00;;;x"}},
        {"keine Zahlen", {"08.03.2013;Strom;zehn;0,00", "08.03.2013;Wasser;0,00;1e999", "08.03.2013;Gas;nan;inf",
                          "08.03.2013;Riesig;" + neunen(42) + ";0,00", "08.03.2013;Zeichen;,;-"}},
        {"ungültige Daten", {"31.02.2013;Februar;1,00;0,00", "1.3.2013;Kurz;1,00;0,00", "2013-03-05;ISO;1,00;0,00",
                             ";Ohne Datum;1,00;0,00", "99.99.9999;Unsinn;1,00;0,00", "00.00.0000;Null;0,00;0,00",
                             "ab.cd.efgh;Buchstaben;0,00;0,00"}},
        {"nur Trennzeichen", {";;;", ";", ".", ";;;;;;;;"}},
    };
    a.mitText = [](const QByteArray& t) { return "05.03.2013;" + t + ";0,00;0,00"; };
    return a;
}

Dateiart preisdatei()
{
    Dateiart a;
    a.gesund = kPreise;
    a.einfuegen = 15; // inside [2013], after its "Stromkosten"
    // Every read of a key passes over the lines before it, about a second per load for a 5 MB line;
    // at the end of the file every key is found before it.
    a.riesigBei = kPreise.size();
    a.kaputt = {
        {"abgeschnittene Zeilen", {"[2014", "Stromkos", "Beitr=4"}},
        {"fehlende Teile", {"=0,29", "Wasserkosten", "= ", "[ ]", "[]"}},
        {"Kommentare, Blanks und Anführungszeichen",
         {"; Kommentar zu den Preisen", "  Pacht = \"0,23\"  ", "\tSteuer\t=\t'0,03'", "# keine INI-Zeile",
          "Text mit = zwei = Gleichheitszeichen"}},
        {"keine Zahlen und falsche Daten",
         {"Energiepauschale=viel", "Beitrag=1e999", "Abrechnungsdatum=31.02.2013", cp("Überweisdatum=gestern"),
          "Vorauszahlung Strom=2"}},
        {"doppelte Abschnitte und Schlüssel", {"wasserkosten=9,99", "[2012]", "Stromkosten=1,11", "[2013]", "Beitrag=50,00"}},
    };
    a.mitText = [](const QByteArray& t) { return "Notiz=" + t; };
    return a;
}

Dateiart vereinsdatei()
{
    Dateiart a;
    a.gesund = kVereinsdaten;
    a.einfuegen = 2; // inside [Daten], after "Bankname"
    a.riesigBei = kVereinsdaten.size(); // as for the prices
    a.kaputt = {
        {"abgeschnittene Zeilen", {"[Dat", "Kontonum", cp("Name1=Bäck")}},
        {"fehlende Teile", {"=x", "Name2", "[]"}},
        {"Kommentare, Blanks und Anführungszeichen", {"; Kommentar", cp("  Name2 = \"Weiß,Monika\"  "), "Anrede='Frau'"}},
        {"falsche Werte", {cp("Anrede=Fräulein Dr."), "BLZ=keine IBAN"}},
    };
    a.mitText = [](const QByteArray& t) { return "Notiz=" + t; };
    return a;
}

Dateiart vereinsname()
{
    Dateiart a;
    a.gesund = kVerein;
    a.einfuegen = 0;
    a.kaputt = {{"zweite Zeile", {"Erste Zeile"}}, {"nur Trennzeichen", {";;;="}}};
    a.mitText = [](const QByteArray& t) { return "KGV " + t; };
    return a;
}

// ---------------------------------------------------------------------------------------------------
// INI files: which lines a save owns

QString ohneRand(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && (s[a] == u' ' || s[a] == u'\t'))
        ++a;
    while (b > a && (s[b - 1] == u' ' || s[b - 1] == u'\t'))
        --b;
    return s.mid(a, b - a);
}

bool gleich(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const auto k = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
        if (k(a[i]) != k(b[i]))
            return false;
    }
    return true;
}

// One section of an INI file as a reader sees it, after the rules of modINI.h.
struct Iniabschnitt {
    std::vector<bool> eigen; // the lines a save of the keys rewrites: the first line of each key
    QStringList werte;       // the value of each key, "" when it is missing
};

// Reads the keys of the first section named abschnitt (names without regard to ASCII case, blanks and
// tabs around names and values ignored, one pair of quotes around a value removed, values cut to 254
// characters).
Iniabschnitt abschnittLesen(const QList<Rohzeile>& zeilen, const QString& abschnitt, const QStringList& schluessel)
{
    Iniabschnitt a{std::vector<bool>(static_cast<std::size_t>(zeilen.size()), false), QStringList()};
    for (qsizetype k = 0; k < schluessel.size(); ++k)
        a.werte << QString();
    QList<bool> gesehen(schluessel.size(), false);
    int abschnitte = 0;
    bool drin = false;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString t = ohneRand(cp1252::dekodieren(zeilen[i].inhalt));
        if (t.startsWith(u'[') && t.lastIndexOf(u']') > 0) {
            const bool treffer = gleich(ohneRand(t.mid(1, t.lastIndexOf(u']') - 1)), abschnitt);
            drin = treffer && abschnitte == 0;
            abschnitte += treffer ? 1 : 0;
            continue;
        }
        if (!drin || t.startsWith(u';') || !t.contains(u'='))
            continue;
        const QString name = ohneRand(t.left(t.indexOf(u'=')));
        for (qsizetype k = 0; k < schluessel.size(); ++k) {
            if (!gleich(name, schluessel[k]) || gesehen[k])
                continue;
            gesehen[k] = true;
            a.eigen[static_cast<std::size_t>(i)] = true;
            QString wert = ohneRand(t.mid(t.indexOf(u'=') + 1));
            if (wert.size() >= 2 && (wert.front() == u'"' || wert.front() == u'\'') && wert.back() == wert.front())
                wert = wert.mid(1, wert.size() - 2);
            a.werte[k] = wert.left(254);
        }
    }
    return a;
}

// "" when every line of vorher that the save does not own stands in nachher in the same order, byte for
// byte with its line end (a last line without line end may have got one).
std::string fremdeZeilenErhalten(const QList<Rohzeile>& vorher, const std::vector<bool>& eigen, const QList<Rohzeile>& nachher)
{
    qsizetype j = 0;
    for (qsizetype i = 0; i < vorher.size(); ++i) {
        if (eigen[static_cast<std::size_t>(i)])
            continue;
        const Rohzeile& z = vorher[i];
        while (j < nachher.size()
               && !(nachher[j].inhalt == z.inhalt && (nachher[j].ende == z.ende || (z.ende.isEmpty() && i == vorher.size() - 1))))
            ++j;
        if (j == nachher.size())
            return "Zeile " + std::to_string(i + 1) + " \"" + kurz(z.inhalt) + "\" fehlt oder ist verändert";
        ++j;
    }
    return {};
}

const QStringList kPreisschluessel = {"Stromkosten", "Wasserkosten", "Energiepauschale", "Beitrag", "Pacht", "Steuer",
                                      QString::fromUtf8("Fläche"), "Abrechnungsdatum", QString::fromUtf8("Überweisdatum"),
                                      "Vorauszahlung Strom", "Vorauszahlung Wasser"};
const QStringList kVereinsschluessel = {"Bankname", "BLZ", "Kontonummer", "Name1", "Name2", "Name", "Anrede"};

// What the settings tab shows for each key of kPreisschluessel / kVereinsschluessel.
QStringList preisfelder(const Form1& f)
{
    QStringList w;
    for (const char* name : {"Text4_0", "Text4_1", "Text4_2", "Text4_3", "Text4_4", "Text4_5", "Text4_6", "Label7", "Text4_8"})
        w << feldtext(f, name);
    w << (finde<QCheckBox>(f, "Check1")->isChecked() ? "1" : "0") << (finde<QCheckBox>(f, "Check2")->isChecked() ? "1" : "0");
    return w;
}

QStringList vereinsfelder(const Form1& f)
{
    QStringList w;
    for (const char* name : {"Text6_0", "Text6_1", "Text6_2", "Text6_3", "Text6_4", "Text6_5"})
        w << feldtext(f, name);
    w << finde<QComboBox>(f, "C1")->currentText();
    return w;
}

} // namespace

// ===================================================================================================
// Hostile files: the program loads, shows what it can, and a following save keeps every line it did
// not change.

TEST(Robustheit, MitgliedsdateiBehaeltBeimSpeichernJedeAndereZeile)
{
    for (const Variante& v : varianten(mitgliedsdatei())) {
        SCOPED_TRACE(v.name);
        Testumgebung t(kHeute);
        vereinAnlegen(t.ordner());
        t.schreibe("Mitgliedsdaten2013.jb", v.bytes);
        const auto vorher = stand(t.ordner());
        Form1 f(t.umgebung);
        f.starten();

        const QList<QByteArray> gelesen = nichtLeer(v.bytes);
        EXPECT_EQ(f.zustand().mitglieder.Mitgliedsliste.size(), gelesen.size());
        EXPECT_EQ(finde<QTreeWidget>(f, "ListView2")->topLevelItemCount(), gelesen.size());
        EXPECT_EQ(f.zustand().Summenliste.size(), gelesen.size());
        ASSERT_TRUE(mitgliedWaehlen(f, kMuster));
        ersetze(f, "Text3_2", "Neuer Weg 9");
        klicke(f, "Command1_0");

        // Empty lines hold no member and are left out; a short record comes back with its sixteen fields.
        QList<QByteArray> soll;
        for (const QByteArray& z : gelesen) {
            const qsizetype felder = z.count(';') + 1;
            soll << (z == kMitglieder[1] ? kMusterNeu : felder < 16 ? z + QByteArray(16 - felder, ';') : z);
        }
        const QByteArray datei = t.lies("Mitgliedsdaten2013.jb");
        EXPECT_TRUE(datei.endsWith("\r\n"));
        EXPECT_EQ(unterschied(zeilen(datei), soll), "");
        EXPECT_EQ(f.zustand().mitglieder.Mitgliedsliste.size(), gelesen.size());
        EXPECT_EQ(andereUnveraendert(vorher, t.ordner(), {"Mitgliedsdaten2013.jb"}), "");
        EXPECT_EQ(t.meldungen.texte(), QStringList());
    }
}

TEST(Robustheit, VorjahresdateiDerMitgliederBleibtUnberuehrt)
{
    for (const Variante& v : varianten(mitgliedsdatei(), false)) {
        SCOPED_TRACE(v.name);
        Testumgebung t(kHeute);
        vereinAnlegen(t.ordner());
        t.schreibe("Mitgliedsdaten2012.jb", v.bytes);
        {
            // The statements read last year's readings by position from these lines.
            Form1 f(t.umgebung);
            f.starten();
            EXPECT_EQ(f.zustand().mitglieder.Vorjahresliste.size(), nichtLeer(v.bytes).size());
            EXPECT_EQ(f.zustand().Summenliste.size(), kMitglieder.size());
            ASSERT_TRUE(mitgliedWaehlen(f, kMuster));
            ersetze(f, "Text3_2", "Neuer Weg 9");
            klicke(f, "Command1_0");
            EXPECT_EQ(zeilen(t.lies("Mitgliedsdaten2013.jb")).value(1), kMusterNeu);
            EXPECT_TRUE(t.lies("Mitgliedsdaten2012.jb") == v.bytes);
            EXPECT_EQ(t.meldungen.texte(), QStringList());
        }

        // The first start of 2013 carries these lines over: one record of sixteen fields per member,
        // the end readings as start readings.
        QFile::remove(t.pfad("Mitgliedsdaten2013.jb"));
        Form1 f(t.umgebung);
        f.starten();
        const QList<QByteArray> alt = nichtLeer(v.bytes);
        const QList<QByteArray> neu = zeilen(t.lies("Mitgliedsdaten2013.jb"));
        ASSERT_EQ(neu.size(), alt.size());
        for (qsizetype i = 0; i < alt.size(); ++i) {
            QList<QByteArray> a = teile(alt[i]);
            while (a.size() < 16)
                a << QByteArray();
            const QList<QByteArray> soll = a.mid(0, 12) + QList<QByteArray>{a[13], {}, a[15], {}};
            EXPECT_EQ(unterschied(teile(neu[i]), soll), "") << "Mitglied " << i + 1;
        }
        EXPECT_TRUE(t.lies("Mitgliedsdaten2012.jb") == v.bytes);
        EXPECT_EQ(f.zustand().mitglieder.Mitgliedsliste.size(), alt.size());
    }
}

namespace {

// Variants of a ledger file with the lines a save must give back: by default every line that was read,
// a sound entry with only its first four fields.
std::vector<std::pair<Variante, std::optional<QList<QByteArray>>>> kontovarianten(bool kasse)
{
    std::vector<std::pair<Variante, std::optional<QList<QByteArray>>>> v;
    for (const Variante& a : varianten(kontodatei(), !kasse))
        v.push_back({a, std::nullopt});
    // The older layout carried the balance as a fifth field of the first line: both ledgers' files take
    // it as the deposit, so the balance survives a save.
    const Variante alt{"älteres Format mit fünftem Feld", crlf({cp("01.01.2013;Übertrag Saldo 2012;0,00;0,00;512,30"),
                                                                "05.01.2013;Miete;10,00;0,00;522,30"})};
    v.push_back({alt, QList<QByteArray>{cp("01.01.2013;Übertrag Saldo 2012;512,30;0,00"), "05.01.2013;Miete;10,00;0,00"}});
    return v;
}

// "" when gespeichert holds exactly the lines of soll (in any order) plus kGebucht.
std::string kontozeilenErhalten(const QList<QByteArray>& gelesen, const std::optional<QList<QByteArray>>& erwartet,
                                QList<QByteArray> gespeichert)
{
    std::string fehler;
    const auto entnehmen = [&gespeichert](const QByteArray& zeile) {
        for (qsizetype j = 0; j < gespeichert.size(); ++j) {
            if (gespeichert[j] == zeile || (teile(zeile).size() > 4 && gespeichert[j] == ersteVier(zeile))) {
                gespeichert.removeAt(j);
                return true;
            }
        }
        return false;
    };
    for (const QByteArray& z : erwartet.value_or(gelesen))
        if (!entnehmen(z))
            fehler += "fehlt: \"" + kurz(z) + "\"; ";
    if (!entnehmen(kGebucht))
        fehler += "die Buchung fehlt; ";
    for (const QByteArray& z : gespeichert)
        fehler += "zu viel: \"" + kurz(z) + "\"; ";
    return fehler;
}

} // namespace

TEST(Robustheit, KontodateiBehaeltBeimSpeichernJedeZeile)
{
    for (const auto& [v, erwartet] : kontovarianten(false)) {
        SCOPED_TRACE(v.name);
        Testumgebung t(kHeute);
        vereinAnlegen(t.ordner());
        t.schreibe("Konto2013.jb", v.bytes);
        const auto vorher = stand(t.ordner());
        Form1 f(t.umgebung);
        f.starten();

        const QList<QByteArray> gelesen = nichtLeer(v.bytes);
        EXPECT_EQ(f.zustand().konto.Kontoliste.size(), gelesen.size());
        EXPECT_EQ(finde<QTreeView>(f, "ListView1")->model()->rowCount(), gelesen.size());
        buchen(f);
        EXPECT_EQ(f.zustand().konto.Kontoliste.size(), gelesen.size() + 1);
        klicke(f, "Command13");

        const QByteArray datei = t.lies("Konto2013.jb");
        EXPECT_TRUE(datei.endsWith("\r\n"));
        EXPECT_EQ(kontozeilenErhalten(gelesen, erwartet, zeilen(datei)), "");
        EXPECT_EQ(andereUnveraendert(vorher, t.ordner(), {"Konto2013.jb"}), "");
        EXPECT_EQ(t.meldungen.texte(), QStringList());
    }
}

TEST(Robustheit, KassendateiBehaeltBeimSpeichernJedeZeile)
{
    for (const auto& [v, erwartet] : kontovarianten(true)) {
        SCOPED_TRACE(v.name);
        Testumgebung t(kHeute);
        vereinAnlegen(t.ordner());
        t.schreibe("HandKasse2013.jb", v.bytes);
        const auto vorher = stand(t.ordner());
        Form1 f(t.umgebung);
        f.starten();

        const QList<QByteArray> gelesen = nichtLeer(v.bytes);
        EXPECT_EQ(f.zustand().konto.Kassenliste.size(), gelesen.size());
        klicke(f, "Command15");
        EXPECT_EQ(finde<QTreeView>(f, "ListView1")->model()->rowCount(), gelesen.size());
        buchen(f);
        klicke(f, "Command13");

        const QByteArray datei = t.lies("HandKasse2013.jb");
        EXPECT_TRUE(datei.endsWith("\r\n"));
        EXPECT_EQ(kontozeilenErhalten(gelesen, erwartet, zeilen(datei)), "");
        EXPECT_EQ(andereUnveraendert(vorher, t.ordner(), {"HandKasse2013.jb"}), "");
        EXPECT_EQ(t.meldungen.texte(), QStringList());
    }
}

TEST(Robustheit, UebertragAusFehlerhafterVorjahresdatei)
{
    // Only sound entries count: 100,00 - 40,00 + 25,50 from the sound lines; of the hostile lines only the
    // two sound entries with extra fields (10,00 and 1,00), and a byte-order mark spoils the first date.
    struct Fall {
        std::string name;
        QByteArray bytes;
        const char* uebertrag;
    };
    const std::map<std::string, const char*> abweichend = {{"zusätzliche Felder", "96,50"}, {"UTF-8 mit Byte-Order-Mark", "-14,50"}};
    std::vector<Fall> faelle;
    for (const Variante& v : varianten(kontodatei(), false))
        faelle.push_back({v.name, v.bytes, abweichend.count(v.name) ? abweichend.at(v.name) : "85,50"});
    faelle.push_back({"älteres Format mit fünftem Feld",
                      crlf({cp("01.01.2012;Übertrag Saldo 2011;0,00;0,00;512,30"), "05.01.2012;Miete;10,00;0,00;522,30"}),
                      "522,30"});
    faelle.push_back({"nur leere Zeilen", "\r\n\r\n\n\r", "0,00"});
    faelle.push_back({"leere Datei", "", "0,00"});

    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testumgebung t(kHeute);
        vereinAnlegen(t.ordner());
        t.schreibe("Konto2012.jb", fall.bytes);
        QFile::remove(t.pfad("Konto2013.jb"));
        Form1 f(t.umgebung);
        f.starten();

        const QByteArray soll = cp("20.11.2013;Übertrag Saldo 2012;") + fall.uebertrag + ";0,00";
        EXPECT_EQ(kurz(t.lies("Konto2013.jb")), kurz(soll + "\r\n"));
        EXPECT_EQ(f.zustand().konto.Kontoliste, QStringList{cp1252::dekodieren(soll)});
        EXPECT_TRUE(t.lies("Konto2012.jb") == fall.bytes);
        EXPECT_EQ(warnungen(t), QStringList{QString::fromUtf8("Achtung ! Es beginnt ein Neues Jahr 2013 und Ihr Konto "
                                                               "wird mit Übertrag neu Weitwrgeführt !")});
    }
}

namespace {

// Loads a hostile INI file, edits one field, saves with the button, and checks that the save wrote what
// the tab showed and kept every other line byte for byte.
void iniPruefen(const Dateiart& art, const QString& datei, const QString& abschnitt, const QStringList& schluessel,
                const std::function<QStringList(const Form1&)>& felder, const char* feld, int feldIndex, const QString& neu,
                const char* knopf)
{
    for (const Variante& v : varianten(art)) {
        SCOPED_TRACE(v.name);
        Testumgebung t(kHeute);
        vereinAnlegen(t.ordner());
        t.schreibe(datei, v.bytes);
        const auto vorher = stand(t.ordner());
        Form1 f(t.umgebung);
        f.starten();
        // The loader may carry last year's prices over when the year's "Stromkosten" is empty.
        const QByteArray geladen = t.lies(datei);
        const QString pfad = t.pfad(datei);

        QStringList gezeigt = felder(f);
        const Iniabschnitt beimLaden = abschnittLesen(rohzeilen(geladen), abschnitt, schluessel);
        for (qsizetype i = 0; i < schluessel.size(); ++i) {
            if (schluessel[i].startsWith("Vorauszahlung"))
                continue; // a check box: "1" or anything else
            EXPECT_EQ(gezeigt[i], beimLaden.werte[i]) << schluessel[i].toStdString();
        }

        ersetze(f, feld, neu);
        gezeigt[feldIndex] = neu;
        t.meldungen.gezeigt.clear();
        klicke(f, knopf);
        EXPECT_EQ(t.meldungen.texte(), QStringList{QString::fromUtf8("Datenänderung ist gespeichert !")});

        // The save wrote what the tab showed, and every line it does not own is still there.
        const QList<Rohzeile> gespeichert = rohzeilen(t.lies(datei));
        EXPECT_EQ(abschnittLesen(gespeichert, abschnitt, schluessel).werte, gezeigt);
        EXPECT_EQ(IniLesen(abschnitt, schluessel[feldIndex], pfad), neu);
        const QList<Rohzeile> alt = rohzeilen(v.bytes);
        EXPECT_EQ(fremdeZeilenErhalten(alt, abschnittLesen(alt, abschnitt, schluessel).eigen, gespeichert), "");
        const QList<Rohzeile> zwischen = rohzeilen(geladen);
        EXPECT_EQ(fremdeZeilenErhalten(zwischen, beimLaden.eigen, gespeichert), "");
        EXPECT_EQ(andereUnveraendert(vorher, t.ordner(), {datei}), "");
    }
}

} // namespace

TEST(Robustheit, PreisdateiBehaeltBeimSpeichernJedeAndereZeile)
{
    iniPruefen(preisdatei(), "Config.ini", "2013", kPreisschluessel, preisfelder, "Text4_1", 1, "2,35", "Command5");
}

TEST(Robustheit, VereinsdateiBehaeltBeimSpeichernJedeAndereZeile)
{
    iniPruefen(vereinsdatei(), "Config1.ini", "Daten", kVereinsschluessel, vereinsfelder, "Text6_0", 0, "Neue Bank", "Command7");
}

TEST(Robustheit, VereinsnameAusFehlerhafterDatei)
{
    std::vector<Variante> faelle = varianten(vereinsname());
    faelle.push_back({"leere Datei", ""});
    for (const Variante& v : faelle) {
        SCOPED_TRACE(v.name);
        Testumgebung t(kHeute);
        vereinAnlegen(t.ordner());
        t.schreibe("V.dat", v.bytes);
        Form1 f(t.umgebung);
        f.starten();

        const QString name = cp1252::dekodieren(zeilen(v.bytes).value(0));
        // Compared as booleans: a 5 MB name would flood the output.
        EXPECT_TRUE(f.zustand().Vereinsname == name) << kurz(cp(f.zustand().Vereinsname));
        EXPECT_TRUE(feldtext(f, "Label1_1") == (name.isEmpty() ? QStringLiteral("Vereinsname") : name)) << kurz(cp(feldtext(f, "Label1_1")));
        EXPECT_TRUE(feldtext(f, "Label18") == QStringLiteral("Stammdaten ") + name) << kurz(cp(feldtext(f, "Label18")));
        EXPECT_TRUE(feldtext(f, "Label21") == QStringLiteral("Konto ") + name + QStringLiteral(" Sparkasse Gartenstadt"))
            << kurz(cp(feldtext(f, "Label21")));
        EXPECT_FALSE(finde(f, "Text5")->isVisibleTo(&f));
        buchen(f);
        klicke(f, "Command13");
        EXPECT_TRUE(t.lies("V.dat") == v.bytes);
        EXPECT_EQ(t.meldungen.texte(), QStringList());
    }
}

// A field longer than a line edit holds by default (32767 characters) must survive when the user edits
// another field of the same member or entry and saves.
TEST(Robustheit, LangesFeldUeberlebtDasBearbeitenEinesAnderen)
{
    const QByteArray lang = QByteArray(40000, 'L');
    Testumgebung t(kHeute);
    vereinAnlegen(t.ordner());
    t.schreibe("Mitgliedsdaten2013.jb", crlf({kMitglieder[0], "Muster;Erika;" + lang + ";12345 Musterstadt;;17;350;0;12,50;0,00;0,00;0,00;1;2;3;4"}));
    t.schreibe("Konto2013.jb", crlf({kBuchungen[0], "15.03.2013;" + lang + ";0,00;40,00"}));
    Form1 f(t.umgebung);
    f.starten();

    ASSERT_TRUE(mitgliedWaehlen(f, kMuster));
    ersetze(f, "Text3_4", "0815");
    klicke(f, "Command1_0");
    EXPECT_EQ(kurz(zeilen(t.lies("Mitgliedsdaten2013.jb")).value(1)),
              kurz("Muster;Erika;" + lang + ";12345 Musterstadt;0815;17;350;0;12,50;0,00;0,00;0,00;1;2;3;4"));

    auto* ansicht = finde<QTreeView>(f, "ListView1");
    ASSERT_EQ(ansicht->model()->rowCount(), 2);
    emit ansicht->clicked(ansicht->model()->index(1, 0));
    ersetze(f, "Text10_3", "41,00");
    klicke(f, "Command12_0");
    klicke(f, "Command13");
    EXPECT_EQ(kurz(zeilen(t.lies("Konto2013.jb")).value(1)), kurz("15.03.2013;" + lang + ";0,00;41,00"));
}

// ===================================================================================================
// Faults while writing: each failed save names the file, the old file stays as it was, and the edits
// stay in the window, so that a save after the fault is gone writes them.

namespace {

enum class Fehlerart { Ordner, Dateigrenze, VollePlatte };

struct Schreibfall {
    const char* name;
    const char* datei;      // the file the save writes
    bool ohneDatei = false; // the file does not exist before (the club name is entered only then)
    std::function<void(Form1&)> bearbeiten;                  // the user's edit
    std::function<void(Form1&)> speichern;                   // the click that writes
    std::function<std::string(Form1&)> behalten;             // "" when the edit is still in the window
    std::function<bool(const QByteArray&)> gespeichert;      // the file holds the edit
};

std::string wennNicht(bool ok, const std::string& fehler) { return ok ? std::string() : fehler + "; "; }

std::vector<Schreibfall> schreibfaelle()
{
    const auto mitglied = [](Form1& f) {
        if (!mitgliedWaehlen(f, kMuster))
            ADD_FAILURE() << "Muster,Erika nicht gefunden";
        ersetze(f, "Text3_2", "Neuer Weg 9");
    };
    const auto mitgliederUnveraendert = [](Form1& f) {
        return wennNicht(f.zustand().mitglieder.Mitgliedsliste == dekodiert(kMitglieder), "die Mitgliederliste im Speicher ist verändert");
    };
    return {
        {"Mitglied speichern", "Mitgliedsdaten2013.jb", false, mitglied, [](Form1& f) { klicke(f, "Command1_0"); },
         [=](Form1& f) {
             return wennNicht(feldtext(f, "Text3_2") == "Neuer Weg 9", "die Straße steht nicht mehr im Feld")
                    + wennNicht(f.zustand().MitgliedIndex == 1, "das Mitglied ist nicht mehr gewählt") + mitgliederUnveraendert(f);
         },
         [](const QByteArray& b) { return zeilen(b).value(1) == kMusterNeu; }},
        {"Zählerstände speichern", "Mitgliedsdaten2013.jb", false,
         [](Form1& f) {
             if (!mitgliedWaehlen(f, kMuster))
                 ADD_FAILURE() << "Muster,Erika nicht gefunden";
             ersetze(f, "Text1_1", "1200");
         },
         [](Form1& f) { klicke(f, "Command2"); },
         [=](Form1& f) {
             return wennNicht(feldtext(f, "Text1_1") == "1200" && feldtext(f, "Text1_2") == "155", "der Endstand steht nicht mehr im Feld")
                    + mitgliederUnveraendert(f);
         },
         [](const QByteArray& b) { return zeilen(b).value(1).endsWith(";1045;1200;312;340"); }},
        {"Mitglied löschen", "Mitgliedsdaten2013.jb", false,
         [](Form1& f) {
             if (!mitgliedWaehlen(f, kMuster))
                 ADD_FAILURE() << "Muster,Erika nicht gefunden";
         },
         [](Form1& f) { klicke(f, "Command1_2"); },
         [=](Form1& f) {
             return wennNicht(feldtext(f, "Text3_0") == "Muster", "das Mitglied steht nicht mehr in den Feldern")
                    + mitgliederUnveraendert(f);
         },
         [](const QByteArray& b) { return zeilen(b) == QList<QByteArray>{kMitglieder[0], kMitglieder[2]}; }},
        {"Konto speichern", "Konto2013.jb", false, [](Form1& f) { buchen(f); }, [](Form1& f) { klicke(f, "Command13"); },
         [](Form1& f) {
             return wennNicht(f.zustand().konto.Kontoliste.contains(QString::fromLatin1(kGebucht)), "die Buchung fehlt im Speicher")
                    + wennNicht(f.zustand().buchungsstand.KontoGeaendert() && f.zustand().buchungsstand.ungespeichert(false),
                                "das Konto gilt als gespeichert");
         },
         [](const QByteArray& b) { return zeilen(b).contains(kGebucht) && zeilen(b).size() == 4; }},
        {"Kasse speichern", "HandKasse2013.jb", false,
         [](Form1& f) {
             klicke(f, "Command15");
             buchen(f);
         },
         [](Form1& f) { klicke(f, "Command13"); },
         [](Form1& f) {
             return wennNicht(f.zustand().konto.Kassenliste.contains(QString::fromLatin1(kGebucht)), "die Buchung fehlt im Speicher")
                    + wennNicht(f.zustand().buchungsstand.KontoGeaendert() && f.zustand().buchungsstand.ungespeichert(true),
                                "die Kasse gilt als gespeichert");
         },
         [](const QByteArray& b) { return zeilen(b).contains(kGebucht); }},
        {"Preise speichern", "Config.ini", false, [](Form1& f) { ersetze(f, "Text4_1", "2,35"); },
         [](Form1& f) { klicke(f, "Command5"); },
         [](Form1& f) {
             return wennNicht(feldtext(f, "Text4_1") == "2,35", "der Preis steht nicht mehr im Feld")
                    + wennNicht(!f.zustand().einstellungsstand.EinstellungenGespeichert(), "die Preise gelten als gespeichert")
                    + wennNicht(f.zustand().preise.Wasserkosten == "2,20" && f.zustand().AltePreise[1] == "2,20",
                                "der gespeicherte Stand im Speicher ist verändert");
         },
         [](const QByteArray& b) { return b.contains("\r\nWasserkosten=2,35\r\n"); }},
        {"Vereinsdaten speichern", "Config1.ini", false, [](Form1& f) { ersetze(f, "Text6_0", "Neue Bank"); },
         [](Form1& f) { klicke(f, "Command7"); },
         [](Form1& f) {
             return wennNicht(feldtext(f, "Text6_0") == "Neue Bank", "der Bankname steht nicht mehr im Feld")
                    + wennNicht(!f.zustand().einstellungsstand.EinstellungenGespeichert(), "die Vereinsdaten gelten als gespeichert")
                    + wennNicht(f.zustand().AlteVereinsdaten[0] == "Sparkasse Gartenstadt", "der Schnappschuss ist verändert");
         },
         [](const QByteArray& b) { return b.contains("\r\nBankname=Neue Bank\r\n"); }},
        {"Vereinsname eingeben", "V.dat", true, [](Form1& f) { tippe(finde(f, "Text5"), "KGV Nord"); },
         [](Form1& f) { klicke(f, "Command22"); },
         [](Form1& f) {
             return wennNicht(feldtext(f, "Text5") == "KGV Nord" && finde(f, "Text5")->isVisibleTo(&f), "die Eingabe ist weg")
                    + wennNicht(f.zustand().Vereinsname.isEmpty(), "der Vereinsname gilt als gespeichert");
         },
         [](const QByteArray& b) { return b == "KGV Nord\r\n"; }},
    };
}

// Fills the file system of ordner to the last byte.
void plattefuellen(const QString& ordner)
{
    const int fd = ::open(QFile::encodeName(ordner + "/fuellung.bin").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const std::vector<char> block(64 * 1024, 'f');
    for (std::size_t groesse = block.size(); groesse > 0; groesse /= 2)
        while (::write(fd, block.data(), groesse) == static_cast<ssize_t>(groesse)) {
        }
    ::close(fd);
}

// Runs one save that fails by art in the data folder ordner, then removes the fault and saves once more.
// Returns everything that went wrong, "" when nothing did.
std::string schreibfehler(const Schreibfall& fall, Fehlerart art, const QString& ordner)
{
    std::string fehler;
    Testumgebung t(kHeute);
    t.umgebung.datenordner = ordner;
    vereinAnlegen(ordner);
    const QString pfad = ordner + u'/' + QString::fromLatin1(fall.datei);
    if (fall.ohneDatei)
        QFile::remove(pfad);
    Form1 f(t.umgebung);
    f.starten();
    fall.bearbeiten(f);

    const bool gabEs = QFileInfo::exists(pfad);
    const QByteArray alt = lies(pfad);
    t.meldungen.gezeigt.clear();
    rlimit grenze{};
    auto signalfaenger = SIG_DFL;
    switch (art) {
    case Fehlerart::Ordner:
        QFile::remove(pfad);
        QDir(ordner).mkdir(QString::fromLatin1(fall.datei));
        schreibe(pfad + "/drin.txt", "bleibt");
        break;
    case Fehlerart::VollePlatte:
        plattefuellen(ordner);
        break;
    case Fehlerart::Dateigrenze:
        break;
    }
    const QStringList vorher = eintraege(ordner);
    if (art == Fehlerart::Dateigrenze) {
        // Every write beyond 4 bytes fails partway, as on a full disk.
        ::getrlimit(RLIMIT_FSIZE, &grenze);
        rlimit eng = grenze;
        eng.rlim_cur = 4;
        signalfaenger = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &eng);
    }
    fall.speichern(f);
    if (art == Fehlerart::Dateigrenze) {
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        std::signal(SIGXFSZ, signalfaenger);
    }

    const QStringList texte = t.meldungen.texte();
    const QString dateiname = u'"' + QString::fromLatin1(fall.datei) + u'"';
    fehler += wennNicht(texte.size() == 1 && texte[0].contains(dateiname) && warnungen(t) == texte,
                        "statt einer Warnung mit dem Dateinamen kam: " + texte.join(" | ").toStdString());
    if (art == Fehlerart::Ordner)
        fehler += wennNicht(QFileInfo(pfad).isDir() && lies(pfad + "/drin.txt") == "bleibt", "der Ordner ist verändert");
    else
        fehler += wennNicht(QFileInfo::exists(pfad) == gabEs && lies(pfad) == alt, "die alte Datei ist verändert");
    fehler += wennNicht(eintraege(ordner) == vorher, "im Ordner liegt nun: " + eintraege(ordner).join(", ").toStdString());
    fehler += fall.behalten(f);

    // Once the fault is gone, the same click saves what the window kept.
    if (art == Fehlerart::Ordner)
        QDir(pfad).removeRecursively();
    if (art == Fehlerart::VollePlatte)
        QFile::remove(ordner + "/fuellung.bin");
    t.meldungen.gezeigt.clear();
    fall.speichern(f);
    fehler += wennNicht(warnungen(t).isEmpty(), "der zweite Versuch meldet: " + warnungen(t).join(" | ").toStdString());
    fehler += wennNicht(fall.gespeichert(lies(pfad)), "der zweite Versuch hat nicht gespeichert: " + kurz(lies(pfad)));
    return fehler;
}


} // namespace

// Every save against a folder where its file belongs, a file-size limit that cuts the write, and a full
// disk: each must name the file, keep the old file and the edits, and save once the fault is gone. (A
// buffered QSaveFile would fail only inside commit(), which Qt 6.4 does not notice.)
TEST(Robustheit, OrdnerAnStelleDerDatei)
{
    for (const Schreibfall& fall : schreibfaelle()) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir ordner;
        EXPECT_EQ(schreibfehler(fall, Fehlerart::Ordner, ordner.path()), "");
    }
}

TEST(Robustheit, SchreibenBrichtMittendrinAb)
{
    for (const Schreibfall& fall : schreibfaelle()) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir ordner;
        EXPECT_EQ(schreibfehler(fall, Fehlerart::Dateigrenze, ordner.path()), "");
    }
}

TEST(Robustheit, VollePlatte)
{
    if (threadAnzahl() != 1)
        GTEST_SKIP() << "other threads are running; a forked child could hang";
    for (const Schreibfall& fall : schreibfaelle()) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir platte;
        const Kindbericht b = imKleinenDateisystem(platte.path(), "256k", [&] { return schreibfehler(fall, Fehlerart::VollePlatte, platte.path()); });
        if (!b.verfuegbar)
            GTEST_SKIP() << "no mount namespace for a tiny file system on this system";
        EXPECT_EQ(b.text, "");
    }
}

namespace {

// Closing the window by its title bar: true when the window accepts.
bool schliessen(Form1& f)
{
    QCloseEvent e;
    QApplication::sendEvent(&f, &e);
    return e.isAccepted();
}

} // namespace

// The questions on a tab change and at the end offer to save; when that save fails the edits stay and
// the window stays open.
TEST(Robustheit, FragenBeimVerlassenUndBeendenVerlierenNichts)
{
    Testumgebung t(kHeute);
    vereinAnlegen(t.ordner());
    Form1 f(t.umgebung);
    f.starten();
    auto* tabs = finde<QTabWidget>(f, "SSTab1");
    tabs->setCurrentIndex(2);
    buchen(f);
    ersetze(f, "Text4_1", "2,35");
    for (const char* name : {"Konto2013.jb", "Config.ini"}) {
        QFile::remove(t.pfad(name));
        QDir(t.ordner()).mkdir(name);
    }

    t.meldungen.gezeigt.clear();
    t.meldungen.antworte(Antwort::Ja); // save the ledger?
    t.meldungen.antworte(Antwort::Ok);
    t.meldungen.antworte(Antwort::Ja); // save the prices?
    t.meldungen.antworte(Antwort::Ok);
    tabs->setCurrentIndex(0);
    QStringList texte = t.meldungen.texte();
    ASSERT_EQ(texte.size(), 4) << texte.join(" | ").toStdString();
    EXPECT_TRUE(texte[1].contains("\"Konto2013.jb\"")) << texte[1].toStdString();
    EXPECT_TRUE(texte[3].contains("\"Config.ini\"")) << texte[3].toStdString();
    EXPECT_TRUE(f.zustand().buchungsstand.KontoGeaendert());
    EXPECT_FALSE(f.zustand().einstellungsstand.EinstellungenGespeichert());
    EXPECT_TRUE(f.zustand().konto.Kontoliste.contains(QString::fromLatin1(kGebucht)));
    EXPECT_EQ(feldtext(f, "Text4_1"), "2,35");

    t.meldungen.gezeigt.clear();
    t.meldungen.antworte(Antwort::Ja);
    t.meldungen.antworte(Antwort::Ok);
    EXPECT_FALSE(schliessen(f));
    texte = t.meldungen.texte();
    ASSERT_GE(texte.size(), 2) << texte.join(" | ").toStdString();
    EXPECT_TRUE(texte[1].contains("\"Konto2013.jb\"")) << texte[1].toStdString();
    EXPECT_TRUE(f.zustand().buchungsstand.KontoGeaendert());
    EXPECT_TRUE(f.zustand().konto.Kontoliste.contains(QString::fromLatin1(kGebucht)));
    EXPECT_EQ(feldtext(f, "Text4_1"), "2,35");

    // With the folders gone, leaving saves both.
    for (const char* name : {"Konto2013.jb", "Config.ini"})
        QDir(t.pfad(name)).removeRecursively();
    t.meldungen.antworte(Antwort::Ja);
    t.meldungen.antworte(Antwort::Ja);
    EXPECT_TRUE(schliessen(f));
    EXPECT_TRUE(zeilen(t.lies("Konto2013.jb")).contains(kGebucht));
    EXPECT_EQ(IniLesen("2013", "Wasserkosten", t.pfad("Config.ini")), "2,35");
}

// A year's ledger that cannot be written at its start keeps the carry-over line in memory and asks to
// save it.
TEST(Robustheit, UebertragOhneSchreibbareKontodatei)
{
    Testumgebung t(kHeute);
    vereinAnlegen(t.ordner());
    QFile::remove(t.pfad("Konto2013.jb"));
    QDir(t.ordner()).mkdir("Konto2013.jb");
    schreibe(t.pfad("Konto2013.jb/drin.txt"), "bleibt");
    Form1 f(t.umgebung);
    f.starten();

    const QStringList w = warnungen(t);
    ASSERT_GE(w.size(), 2) << w.join(" | ").toStdString();
    EXPECT_TRUE(w.last().contains("\"Konto2013.jb\"")) << w.last().toStdString();
    EXPECT_EQ(t.lies("Konto2013.jb/drin.txt"), "bleibt");
    ASSERT_EQ(f.zustand().konto.Kontoliste.size(), 1);
    EXPECT_TRUE(f.zustand().konto.Kontoliste[0].startsWith(QString::fromUtf8("20.11.2013;Übertrag Saldo 2012;")));
    EXPECT_TRUE(f.zustand().buchungsstand.ungespeichert(false));

    QDir(t.pfad("Konto2013.jb")).removeRecursively();
    t.meldungen.antworte(Antwort::Ja);
    finde<QTabWidget>(f, "SSTab1")->setCurrentIndex(1);
    EXPECT_EQ(t.meldungen.gezeigt.back().text, QString::fromUtf8("Sie haben den Kontostand geändert. Sollen die Änderungen gespeichert werden ?"));
    EXPECT_EQ(cp1252::dekodieren(t.lies("Konto2013.jb")), f.zustand().konto.Kontoliste[0] + "\r\n");
}

// ===================================================================================================
// Random small mutations of sound files: the program never stops on them and loads every line.

namespace {

QByteArray mutiert(const QByteArray& gesund, std::mt19937& z)
{
    static const QByteArray kZeichen = roh(";;;;\r\n\r\n\r..,,0123456789=[] -e\0\x1A\t\"");
    const auto zahl = [&z](qsizetype bis) { return std::uniform_int_distribution<qsizetype>(0, std::max<qsizetype>(bis, 0))(z); };
    QByteArray b = gesund;
    const int schritte = 1 + static_cast<int>(zahl(5));
    for (int s = 0; s < schritte; ++s) {
        const qsizetype pos = zahl(b.size());
        switch (zahl(5)) {
        case 0: // insert a character that means something to a reader
            b.insert(pos, kZeichen[zahl(kZeichen.size() - 1)]);
            break;
        case 1: // insert a byte from the upper half
            b.insert(pos, static_cast<char>(0x80 + zahl(0x7F)));
            break;
        case 2: // delete a few bytes
            b.remove(pos, 1 + zahl(12));
            break;
        case 3: // cut the file
            b.truncate(pos);
            break;
        case 4: // repeat a piece
            b.insert(pos, b.mid(zahl(b.size()), 1 + zahl(40)));
            break;
        default: // overwrite a byte
            if (pos < b.size())
                b[pos] = static_cast<char>(zahl(255));
        }
    }
    return b;
}

struct Fuzzart {
    const char* datei;
    QByteArray gesund;
    bool neuStarten = false;           // V.dat is read only at start-up
    const char* vorherLoeschen = nullptr; // removed before each load
    std::function<std::string(Form1&, const QByteArray&)> pruefen;
};

} // namespace

TEST(Robustheit, ZufaelligVeraenderteDateienLaden)
{
    const auto anzahl = [](const QByteArray& b) { return nichtLeer(b).size(); };
    const std::vector<Fuzzart> arten = {
        {"Mitgliedsdaten2013.jb", crlf(kMitglieder), false, nullptr,
         [&](Form1& f, const QByteArray& b) {
             const Mitgliederlisten& m = f.zustand().mitglieder;
             return wennNicht(m.Mitgliedsliste.size() == anzahl(b) && m.Namensliste.size() == anzahl(b)
                                  && m.List4.size() == anzahl(b) && m.List6.size() == anzahl(b)
                                  && f.zustand().Summenliste.size() == anzahl(b)
                                  && finde<QTreeWidget>(f, "ListView2")->topLevelItemCount() == anzahl(b),
                              "nicht jede Zeile ist geladen");
         }},
        {"Mitgliedsdaten2012.jb", crlf(kMitglieder), false, nullptr,
         [&](Form1& f, const QByteArray& b) {
             return wennNicht(f.zustand().mitglieder.Vorjahresliste.size() == anzahl(b)
                                  && f.zustand().Summenliste.size() == kMitglieder.size(),
                              "nicht jede Zeile ist geladen");
         }},
        {"Mitgliedsdaten2012.jb", crlf(kMitglieder), true, "Mitgliedsdaten2013.jb",
         [&](Form1& f, const QByteArray& b) {
             return wennNicht(f.zustand().mitglieder.Mitgliedsliste.size() == anzahl(b), "nicht jedes Mitglied ist übernommen");
         }},
        {"Konto2013.jb", crlf(kBuchungen), false, nullptr,
         [&](Form1& f, const QByteArray& b) {
             return wennNicht(f.zustand().konto.Kontoliste.size() == anzahl(b)
                                  && finde<QTreeView>(f, "ListView1")->model()->rowCount() == anzahl(b),
                              "nicht jede Zeile ist geladen");
         }},
        {"HandKasse2013.jb", crlf(kBuchungen), false, nullptr,
         [&](Form1& f, const QByteArray& b) {
             return wennNicht(f.zustand().konto.Kassenliste.size() == anzahl(b), "nicht jede Zeile ist geladen");
         }},
        {"Konto2012.jb", crlf(kBuchungen), false, "Konto2013.jb",
         [](Form1& f, const QByteArray&) {
             const QStringList& k = f.zustand().konto.Kontoliste;
             return wennNicht(k.size() == 1 && k[0].startsWith(QString::fromUtf8("20.11.2013;Übertrag Saldo 2012;")),
                              "kein Übertrag");
         }},
        {"Config.ini", crlf(kPreise), false, nullptr,
         [](Form1& f, const QByteArray&) {
             return wennNicht(f.zustand().preise.Stromkosten == feldtext(f, "Text4_0"), "Preis und Feld weichen ab");
         }},
        {"Config1.ini", crlf(kVereinsdaten), false, nullptr,
         [](Form1& f, const QByteArray&) {
             return wennNicht(f.zustand().verein.Bankname == feldtext(f, "Text6_0"), "Bankname und Feld weichen ab");
         }},
        {"V.dat", crlf(kVerein), true, nullptr,
         [](Form1& f, const QByteArray& b) {
             return wennNicht(f.zustand().Vereinsname == cp1252::dekodieren(zeilen(b).value(0)), "falscher Vereinsname");
         }},
    };

    std::mt19937 zufall(20131120);
    Testumgebung t(kHeute);
    vereinAnlegen(t.ordner());
    Form1 f(t.umgebung);
    f.starten();
    for (const Fuzzart& art : arten) {
        for (int i = 0; i < 80; ++i) {
            const QByteArray bytes = mutiert(art.gesund, zufall);
            t.schreibe(art.datei, bytes);
            if (art.vorherLoeschen)
                QFile::remove(t.pfad(art.vorherLoeschen));
            t.meldungen.gezeigt.clear();
            if (art.neuStarten) {
                // A start begins with the state of a new window.
                f.zustand() = Programmzustand();
                f.starten();
            } else {
                f.JahrLaden();
            }
            const std::string fehler = art.pruefen(f, bytes);
            if (!fehler.empty()) {
                ADD_FAILURE() << art.datei << " Nr. " << i << ": " << fehler << "\nDatei: " << kurz(bytes, 2000);
                break;
            }
        }
        vereinAnlegen(t.ordner());
    }
}
