// The name search finds exactly the names QString::contains finds, and the paid marks built on it
// follow their one rule: a Vorgang with "Abrechnung" and the member's whole surname, case-sensitive.
#include "Namenssuche.h"
#include "Zahlungsmarken.h"

#include "Testumgebung.h"

#include <QRandomGenerator>

#include <vector>

namespace {

// What the search must find: every name the text contains, one text at a time.
std::vector<bool> schlicht(const std::vector<QString>& namen, const std::vector<QString>& texte)
{
    // One slot per entry of namen, in the same order. A name given twice gets two slots that are
    // filled independently, so the result can be compared with the search index by index.
    std::vector<bool> gefunden(namen.size(), false);
    for (std::size_t n = 0; n < namen.size(); ++n)
        for (const QString& t : texte)
            if (t.contains(namen[n], Qt::CaseSensitive))
                gefunden[n] = true;
    // With no texts the inner loop never runs and every slot stays false. An empty name would be
    // true as soon as there is one text, because contains finds the empty string in any text.
    return gefunden;
}

// Builds the search once for all names and then runs it over the texts one after another. The hits
// of all texts gather in the same vector, so a name counts as found if at least one text holds it,
// just as in schlicht.
std::vector<bool> gesucht(const std::vector<QString>& namen, const std::vector<QString>& texte)
{
    const Namenssuche suche(namen);
    std::vector<bool> gefunden(namen.size(), false);
    // Sized by the search's own count, not by the number of names. It is created once and handed
    // on from text to text without being reset, so the results must also be right when marks from
    // earlier texts are still set.
    std::vector<bool> besucht(suche.knoten(), false);
    for (const QString& t : texte)
        suche.suchen(t, gefunden, besucht);
    return gefunden;
}

// Lists the found names for a failure message, each followed by a blank. gefunden must have at
// least as many slots as namen, since it is read by the same index.
std::string welche(const std::vector<QString>& namen, const std::vector<bool>& gefunden)
{
    std::string s;
    for (std::size_t n = 0; n < namen.size(); ++n)
        if (gefunden[n])
            s += namen[n].toStdString() + " ";
    return s;
}

} // namespace

TEST(Namenssuche, Beispiele)
{
    // gefunden holds one expected value per entry of namen, in that order.
    struct Fall {
        const char* name;
        std::vector<QString> namen;
        std::vector<QString> texte;
        std::vector<bool> gefunden;
    };
    // The rows aim at the places where a search for many names at once can go wrong. In
    // SuffixUeberRueckfall the text abcx follows abcd for three letters and then breaks off at x,
    // yet bc and c, which end inside that stretch, and bcx, which goes on past it, must still be
    // found. NichtUeberDieTextgrenze has the name's two halves in two texts, so a match begun in
    // one text must not be carried into the next.
    const std::vector<Fall> faelle{
        {"NamenInNamen", {"Neubauer", "bauer", "Neu", "eub", "Bauer", "Auer", "r"}, {"Abrechnung Neubauer"},
         {true, true, true, true, false, false, true}},
        {"SuffixUeberRueckfall", {"abcd", "bc", "bcx", "c"}, {"abcx"}, {false, true, true, true}},
        {"Ueberlappend", {"aba", "bab"}, {"ababa"}, {true, true}},
        {"NichtUeberDieTextgrenze", {"AbrechnungAbrechnung"}, {"Abrechnung", "Abrechnung"}, {false}},
        {"GrossUndKlein", {"Müller", "müller"}, {"Abrechnung Müller"}, {true, false}},
        {"Umlaute", {"Weiß", "Weiss", "Özdemir"}, {"Weiß und Özdemir"}, {true, false, true}},
        {"LeererText", {"a"}, {""}, {false}},
        {"KeinText", {"a"}, {}, {false}},
        {"KeineNamen", {}, {"Abrechnung"}, {}},
        {"GanzerText", {"Abrechnung Krüger"}, {"Abrechnung Krüger"}, {true}},
        // Each entry of namen is a name of its own, the same text twice included.
        {"GleicherNameZweimal", {"Krüger", "Krug", "Krüger"}, {"Abrechnung Krüger"}, {true, false, true}},
    };
    for (const Fall& f : faelle) {
        // The row's name appears with each failure in this pass of the loop, since all rows share
        // the same two checks.
        SCOPED_TRACE(f.name);
        // The row is checked against contains before the search is judged. A wrong row ends the
        // whole test here, so a mistake in the table is not taken for one in the search.
        ASSERT_EQ(schlicht(f.namen, f.texte), f.gefunden) << "the table itself";
        // EXPECT lets the remaining rows run after a failure. The search in the message is only
        // run again when the comparison fails.
        EXPECT_EQ(gesucht(f.namen, f.texte), f.gefunden) << welche(f.namen, gesucht(f.namen, f.texte));
    }
}

// Random names and texts (fixed seed) over a small alphabet, so names overlap, nest, repeat and are
// prefixes and suffixes of each other; umlauts, other non-ASCII units and surrogate pairs included.
TEST(Namenssuche, WieContainsFuerZufaelligeNamenUndTexte)
{
    QRandomGenerator zufall(4711);
    const std::vector<QChar> zeichen{u'a', u'b', u'c', u'A', u'ä', u'Ä', u'ß', u' ', u'\u00FF', u'\u0100',
                                     u'\u4E2D', QChar(0xD83D), QChar(0xDE00), QChar(0xFFFF)};
    // laenge counts picks, not UTF-16 units: a pick of 0xD83D adds two units, so a text of 3 picks
    // can be up to 6 units long.
    const auto text = [&](int laenge) {
        QString t;
        for (int i = 0; i < laenge; ++i) {
            const QChar c = zeichen[static_cast<std::size_t>(zufall.bounded(static_cast<int>(zeichen.size())))];
            // The pair is D83D DE00, and DE00 is also in the alphabet by itself. A name made of
            // the lone DE00 must therefore be found inside the pair, because contains compares
            // single units and not whole characters.
            if (c == QChar(0xD83D)) // a whole surrogate pair, as a character beyond the BMP is stored
                t += QString::fromUtf8("\xF0\x9F\x98\x80");
            else
                t += c;
        }
        return t;
    };
    int gefundenGesamt = 0, nichtGefunden = 0;
    for (int lauf = 0; lauf < 3000; ++lauf) {
        std::vector<QString> namen;
        // The upper bound of bounded is exclusive, so a run has 1 to 11 names. The first one
        // always comes from the last branch, as the others need a name to draw from.
        for (int i = 0, n = zufall.bounded(1, 12); i < n; ++i) {
            // Values 0 to 2 derive a name from an earlier one and 3 to 5 make a fresh one, so
            // about half of the later names are related to another.
            const int art = zufall.bounded(6);
            if (art == 0 && !namen.empty()) // a name again
                namen.push_back(namen[static_cast<std::size_t>(zufall.bounded(static_cast<int>(namen.size())))]);
            else if (art == 1 && !namen.empty()) { // a prefix or suffix of another name
                // The reference points into namen and may dangle once push_back has grown the
                // vector. It is used only to build the new string, which is complete before
                // push_back runs.
                const QString& von = namen[static_cast<std::size_t>(zufall.bounded(static_cast<int>(namen.size())))];
                // k runs from 1 to the full length, so no name becomes empty, while a cut at full
                // length gives the same name again. The cut may also split a surrogate pair and
                // leave half of it as a name.
                const int k = zufall.bounded(1, static_cast<int>(von.size()) + 1);
                namen.push_back(zufall.bounded(2) ? von.left(k) : von.right(k));
            } else if (art == 2 && !namen.empty()) { // another name extended
                // As above, the extended string is finished before the vector can move its
                // elements.
                const QString& von = namen[static_cast<std::size_t>(zufall.bounded(static_cast<int>(namen.size())))];
                namen.push_back(zufall.bounded(2) ? von + text(1 + zufall.bounded(3)) : text(1 + zufall.bounded(3)) + von);
            } else {
                namen.push_back(text(1 + zufall.bounded(5)));
            }
        }
        std::vector<QString> texte;
        // A run has 0 to 4 texts, so runs without any text occur too.
        for (int i = 0, n = zufall.bounded(0, 5); i < n; ++i) {
            // About one text in five is a null QString, and a drawn length of 0 gives further
            // empty ones.
            QString t = zufall.bounded(5) == 0 ? QString() : text(zufall.bounded(0, 25));
            // Longer names would seldom turn up in random text by chance, so about half of the
            // non-empty texts get one put in. The position may be 0 up to the text's size, which
            // covers names at the very start and end.
            if (!t.isEmpty() && zufall.bounded(2)) // a name put into the text
                t.insert(zufall.bounded(static_cast<int>(t.size()) + 1),
                         namen[static_cast<std::size_t>(zufall.bounded(static_cast<int>(namen.size())))]);
            texte.push_back(t);
        }
        const std::vector<bool> erwartet = schlicht(namen, texte);
        const std::vector<bool> ergebnis = gesucht(namen, texte);
        // Stops at the first run that differs. The fixed seed makes the same run number fail
        // again, with the same names and texts.
        ASSERT_EQ(ergebnis, erwartet) << "run " << lauf << ": found " << welche(namen, ergebnis) << "| expected "
                                      << welche(namen, erwartet);
        // Counts each name of each run under its expected outcome. The conditional yields the
        // counter itself, not a copy, so the increment reaches it.
        for (const bool g : erwartet)
            ++(g ? gefundenGesamt : nichtGefunden);
    }
    // The runs test both outcomes often.
    EXPECT_GT(gefundenGesamt, 3000);
    // Without these two bounds a change to the generator could leave nearly all names found, or
    // nearly none, and the comparison above would pass while testing little.
    EXPECT_GT(nichtGefunden, 3000);
}

// ---- The paid marks ----

namespace {

Buchungen buchungen(const QStringList& zeilen) { return buchung::aus(zeilen); }

} // namespace

TEST(Zahlungsmarken, MarkierungDerAbrechnungen)
{
    // list4 holds member lines with the surname before the first comma. marken has one expected
    // mark per member line, in the same order.
    struct Fall {
        const char* name;
        QStringList list4, buchungen;
        std::vector<bool> marken;
    };
    // An empty surname is contained in every text, so ",Eva" is marked by any Vorgang with
    // "Abrechnung" but not by "Miete". "Abrechnung von" does not mark "von Berg", as the surname
    // runs to the comma, blanks included. Two fields are enough for a Vorgang, so
    // "01.12.2012;Abrechnung Fuchs" counts while "kurz" does not. The name "12" stands in both the
    // date and the amount of its row and still gets no mark.
    const std::vector<Fall> faelle{
        {"GebuchteAbrechnung", {"Müller,Hans", "Meier,Anna"}, {"01.12.2012;Abrechnung Müller;123,40;0,00"}, {true, false}},
        {"KleinGeschriebenZaehltNicht", {"Müller,Hans"}, {"01.12.2012;abrechnung Müller;123,40;0,00"}, {false}},
        {"NameKleinGeschriebenZaehltNicht", {"Müller,Hans"}, {"01.12.2012;Abrechnung müller;123,40;0,00"}, {false}},
        {"GanzerNachnameMitLeerzeichen", {"von Berg,Eva", "von Haller,Sophie"},
         {"01.12.2012;Abrechnung von;1,00;0,00", "02.12.2012;Abrechnung von Haller;1,00;0,00"}, {false, true}},
        {"LeererNachnameBeiJederAbrechnung", {",Eva", "Fuchs,Dieter"}, {"01.12.2012;Abrechnung Krüger;1,00;0,00"},
         {true, false}},
        {"LeererNachnameOhneAbrechnung", {",Eva"}, {"01.12.2012;Miete;1,00;0,00"}, {false}},
        {"KurzeZeilen", {"Fuchs,Dieter"}, {"kurz", "01.12.2012;Abrechnung Fuchs"}, {true}},
        {"NamenInNamen", {"Neubauer,B", "bauer,x", "Neu,E", "eub,y", "Bauer,A", "Auer,D", "r,z"},
         {"01.12.2012;Abrechnung Neubauer;1,00;0,00"}, {true, true, true, true, false, false, true}},
        {"NurDerLaengereName", {"Neubauer,B", "Bauer,A", "Bauersfeld,F"}, {"01.12.2012;Abrechnung Bauer;1,00;0,00"},
         {false, true, false}},
        {"GleicherNameZweimal", {"Krüger,Heinz", "Krüger,Eva", "Krug,Udo"}, {"01.12.2012;Abrechnung Krüger;1,00;0,00"},
         {true, true, false}},
        {"MehrereNamenInEinemText", {"Lehmann,P", "Fuchs,D", "Weiß,M"},
         {"01.12.2012;Abrechnung Lehmann und Weiß;1,00;0,00"}, {true, false, true}},
        {"NameNurImBetragZaehltNicht", {"12,x"}, {"01.12.2012;Abrechnung;12,00;0,00"}, {false}},
        {"NameVorAbrechnung", {"Özdemir,Ayse"}, {"01.12.2012;Özdemir Abrechnung 2012;1,00;0,00"}, {true}},
        {"NamenUeberDieTextgrenzeHinweg", {"AbrechnungAbrechnung,X"},
         {"01.12.2012;Abrechnung;1,00;0,00", "02.12.2012;Abrechnung;1,00;0,00"}, {false}},
        // Only the Vorgang counts: "Abrechnung" or the name in another field marks no one.
        {"NurDerVorgang", {"Fuchs,D", "Weiß,M"},
         {"Abrechnung Fuchs", "01.12.2012;Miete Fuchs;Abrechnung;0,00", "01.12.2012;Abrechnung;0,00;Weiß"}, {false, false}},
        {"OhneNamen", {}, {"01.12.2012;Abrechnung Fuchs;1,00;0,00"}, {}},
        {"LeeresKonto", {"Fuchs,D", ",Eva"}, {}, {false, false}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(zahlungsmarken::finden(f.list4, buchungen(f.buchungen)), f.marken);
        // Entry by entry from no marks: dazu adds what each entry gives.
        std::vector<bool> marken(static_cast<std::size_t>(f.list4.size()), false);
        // dazu changes marken in place, so a mark set by one entry has to survive the entries
        // after it.
        for (const Buchung& b : buchungen(f.buchungen))
            zahlungsmarken::dazu(f.list4, b, marken);
        EXPECT_EQ(marken, f.marken) << "one entry at a time";
    }
}

// Random member lists and ledgers (fixed seed): the marks after one more entry are those found anew
// for the ledger with it, and both ledgers together mark who either of them marks.
TEST(Zahlungsmarken, DazuUndBezahltWieFinden)
{
    QRandomGenerator zufall(1912);
    // The surnames are picked to contain one another: "Müll" lies in "Müller", "Berg" in "von
    // Berg", and "er" in several. "müller" differs from "Müller" only in case, and the empty one
    // matches every text.
    const QStringList nachnamen{"Müller", "Müll", "Meier", "Meierhof", "von Berg", "Berg", "Weiß", "Özdemir",
                                "müller", "er", "", "Krüger2", "Lehmann"};
    // Cases 0, 1 and 3 can mark the drawn names, with the name before or after the word or two
    // names in one text. Cases 2 and 4 lack "Abrechnung" in its exact spelling and mark no one.
    // The default has no name, so it marks only members with an empty surname.
    const auto vorgang = [&]() -> QString {
        const QString name = nachnamen[zufall.bounded(static_cast<int>(nachnamen.size()))];
        switch (zufall.bounded(6)) {
        case 0: return QStringLiteral("Abrechnung ") + name;
        case 1: return name + QStringLiteral(" Abrechnung 2012");
        case 2: return QStringLiteral("abrechnung ") + name;
        case 3: return QStringLiteral("Abrechnung ") + name + QStringLiteral(" und ") + nachnamen[zufall.bounded(static_cast<int>(nachnamen.size()))];
        case 4: return QStringLiteral("Miete ") + name;
        default: return QStringLiteral("Abrechnung");
        }
    };
    const auto eintrag = [&]() -> QString {
        if (zufall.bounded(10) == 0)
            return QStringLiteral("Abrechnung Müller"); // one field only: no Vorgang
        return QStringLiteral("05.12.2012;") + vorgang() + QStringLiteral(";1,00;0,00");
    };
    for (int lauf = 0; lauf < 300; ++lauf) {
        QStringList namen;
        // Surnames may repeat within a list. The running number in the first name keeps such
        // member lines apart.
        for (int i = 0, n = zufall.bounded(0, 10); i < n; ++i)
            namen << nachnamen[zufall.bounded(static_cast<int>(nachnamen.size()))] + QStringLiteral(",Vorname%1").arg(i);
        QStringList konto, kasse;
        for (int i = 0, n = zufall.bounded(0, 8); i < n; ++i)
            konto << eintrag();
        for (int i = 0, n = zufall.bounded(0, 4); i < n; ++i)
            kasse << eintrag();

        std::vector<bool> marken = zahlungsmarken::finden(namen, buchungen(konto));
        // marken is carried through all five steps and never computed anew, so an error in one
        // step would also show in the later ones. konto grows by the same entry each time to keep
        // both sides in step.
        for (int i = 0; i < 5; ++i) {
            const QString neu = eintrag();
            zahlungsmarken::dazu(namen, Buchung::aus(neu), marken);
            konto << neu;
            ASSERT_EQ(marken, zahlungsmarken::finden(namen, buchungen(konto))) << "run " << lauf << ": " << neu.toStdString();
        }

        // Both vectors come from the same namen, so they have equal length and can be joined index
        // by index.
        const std::vector<bool> inKasse = zahlungsmarken::finden(namen, buchungen(kasse));
        std::vector<bool> beide(marken.size());
        for (std::size_t i = 0; i < beide.size(); ++i)
            beide[i] = marken[i] || inKasse[i];
        // konto already includes the five added entries here, as does marken.
        ASSERT_EQ(zahlungsmarken::bezahlt(namen, buchungen(konto), buchungen(kasse)), beide) << "run " << lauf;
        // The plain rule, name by name.
        for (qsizetype i = 0; i < namen.size(); ++i) {
            // Up to here the functions were only compared with each other, and an error they share
            // would go unnoticed. This part works out the mark from the text alone.
            const QString name = namen[i].section(u',', 0, 0);
            bool bezahlt = false;
            for (const QString& z : konto + kasse) {
                const Buchung b = Buchung::aus(z);
                // The field count is tested first so that vorgang is read only where there is a
                // second field. An empty name passes the last test on any text, which leaves
                // "Abrechnung" as the only condition.
                bezahlt = bezahlt || (b.felder() > 1 && b.vorgang().contains(u"Abrechnung") && b.vorgang().contains(name));
            }
            ASSERT_EQ(beide[static_cast<std::size_t>(i)], bezahlt) << "run " << lauf << " " << namen[i].toStdString();
        }
    }
}

TEST(Zahlungsmarken, BezahltInKontoOderKasse)
{
    // One member is paid in konto, one in kasse and one in neither, so each call below shows which
    // ledger a mark came from. The empty braces stand for a ledger without entries.
    const QStringList namen{"Müller,Hans", "Meier,Anna", "Weiß,Monika"};
    const Buchungen konto = buchungen({"01.12.2012;Abrechnung Müller;123,40;0,00"});
    const Buchungen kasse = buchungen({"02.12.2012;Abrechnung Meier;50,00;0,00"});
    EXPECT_EQ(zahlungsmarken::bezahlt(namen, konto, kasse), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(zahlungsmarken::bezahlt(namen, konto, {}), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(zahlungsmarken::bezahlt(namen, {}, kasse), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(zahlungsmarken::bezahlt(namen, {}, {}), (std::vector<bool>{false, false, false}));
}
