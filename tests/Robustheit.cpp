// The shared steps of the hostile-file and failing-write tests.
#include "Robustheit.h"

#include "Cp1252.h"
#include "Synthetik.h"

#include <QDir>
#include <QFile>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

namespace robustheit {

// ---------------------------------------------------------------------------------------------------
// Bytes and lines

QByteArray cp(const QString& text) { return cp1252::kodieren(text); }
QByteArray cp(const char* utf8) { return cp1252::kodieren(QString::fromUtf8(utf8)); }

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
std::string kurz(const QByteArray& b, qsizetype hoechstens)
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
    const std::vector<Mitglied>& mitglieder = f.mitglieder().mitglieder();
    const auto it = std::find_if(mitglieder.cbegin(), mitglieder.cend(),
                                 [&](const Mitglied& m) { return m.namenszeile() == namenszeile; });
    const auto i = static_cast<qsizetype>(it - mitglieder.cbegin());
    auto* liste = finde<QTreeView>(f, "ListView2");
    if (it == mitglieder.cend() || i >= zeilenzahl(liste))
        return false;
    emit liste->clicked(liste->model()->index(static_cast<int>(i), 0));
    return f.stammdaten()->mitgliedIndex() == i;
}

const QByteArray kGebucht = "20.11.2013;Robustheit;1,00;0,00";

// Posts kGebucht to the active ledger.
void eintragBuchen(const Form1& f)
{
    ersetze(f, "Text10_0", "20.11.2013");
    ersetze(f, "Text10_1", "Robustheit");
    ersetze(f, "Text10_2", "1,00");
    ersetze(f, "Text10_3", "0,00");
    klicke(f, "Command12_0");
}

QStringList mitgliederzeilen(const Form1& f)
{
    QStringList z;
    for (const Mitglied& m : f.mitglieder().mitglieder())
        z << m.zeile();
    return z;
}

QStringList kontozeilen(const Form1& f, bool kasse) { return buchung::zeilen(f.konten().buchungen(kasse)); }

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
    "[Daten]", "Bankname=Sparkasse Gartenstadt", "BLZ=DE33 1234 5678 0000 1122 33", "Kontonummer=SOLADES1GTS",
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

namespace {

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

} // namespace

// riesig: with the 5 MB line; it is run once per reader, not for every file that reader reads.
std::vector<Variante> varianten(const Dateiart& a, bool riesig)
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

std::string wennNicht(bool ok, const std::string& fehler) { return ok ? std::string() : fehler + "; "; }

} // namespace robustheit
