// Hostile settings files against the whole window: prices (Config.ini), club data (Config1.ini) and
// the club name (V.dat) show what a reader finds, and a save rewrites only the lines it owns.
#include "Robustheit.h"

#include "Cp1252.h"
#include "Iban.h"
#include "modINI.h"

#include <QCheckBox>
#include <QComboBox>

using namespace robustheit;

namespace {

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
        // A variant that spoils the IBAN is told so before the club data are saved as shown.
        QStringList meldungen{QString::fromUtf8("Datenänderung ist gespeichert !")};
        if (QLatin1String(knopf) == QLatin1String("Command7") && !iban::ibanGueltig(feldtext(f, "Text6_1")))
            meldungen.prepend(QString::fromUtf8("Die IBAN ist ungültig – auf den Abrechnungen wird kein GiroCode gedruckt."));
        EXPECT_EQ(t.meldungen.texte(), meldungen);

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
        EXPECT_TRUE(f.einstellungsstand().vereinsname() == name) << kurz(cp(f.einstellungsstand().vereinsname()));
        EXPECT_TRUE(feldtext(f, "Label1_1") == (name.isEmpty() ? QStringLiteral("Vereinsname") : name)) << kurz(cp(feldtext(f, "Label1_1")));
        EXPECT_TRUE(feldtext(f, "Label18") == QStringLiteral("Stammdaten ") + name) << kurz(cp(feldtext(f, "Label18")));
        EXPECT_TRUE(feldtext(f, "Label21") == QStringLiteral("Konto ") + name + QStringLiteral(" Sparkasse Gartenstadt"))
            << kurz(cp(feldtext(f, "Label21")));
        EXPECT_FALSE(finde(f, "Text5")->isVisibleTo(&f));
        eintragBuchen(f);
        klicke(f, "Command13");
        EXPECT_TRUE(t.lies("V.dat") == v.bytes);
        EXPECT_EQ(t.meldungen.texte(), QStringList());
    }
}
