// Random small mutations of every file the program reads, against the whole window: it never stops on
// them and loads every line.
#include "Robustheit.h"

#include "Cp1252.h"

#include <QFile>
#include <QTreeView>

#include <memory>
#include <random>

using namespace robustheit;

// ===================================================================================================
// Random small mutations of sound files: the program never stops on them and loads every line.

namespace {

// Works on a copy and applies one to six random edits in a row, each on the result of the one
// before. The bytes depend on the state of z, which every draw advances, so the same sound file
// gives a different variant on each call.
QByteArray mutiert(const QByteArray& gesund, std::mt19937& z)
{
    // Characters are drawn by index, so the repeated semicolons and line breaks turn up more often
    // than the single ones. The literal has a NUL inside; building a QByteArray from a plain const
    // char* would end there.
    static const QByteArray kZeichen = roh(";;;;\r\n\r\n\r..,,0123456789=[] -e\0\x1A\t\"");
    // Both bounds are inclusive. The maximum with 0 keeps the range valid if bis is negative.
    const auto zahl = [&z](qsizetype bis) { return std::uniform_int_distribution<qsizetype>(0, std::max<qsizetype>(bis, 0))(z); };
    QByteArray b = gesund;
    const int schritte = 1 + static_cast<int>(zahl(5));
    for (int s = 0; s < schritte; ++s) {
        // pos may equal the size, one past the last byte: with 10 bytes it is 0 to 10. That lets
        // an insertion append, and it also works on an empty array.
        const qsizetype pos = zahl(b.size());
        switch (zahl(5)) {
        case 0: // insert a character that means something to a reader
            b.insert(pos, kZeichen[zahl(kZeichen.size() - 1)]);
            break;
        case 1: // insert a byte from the upper half
            b.insert(pos, static_cast<char>(0x80 + zahl(0x7F)));
            break;
        case 2: // delete a few bytes
            // Removes 1 to 13 bytes; QByteArray stops at the end if fewer are left.
            b.remove(pos, 1 + zahl(12));
            break;
        case 3: // cut the file
            b.truncate(pos);
            break;
        case 4: // repeat a piece
            // mid returns a copy, so the piece of up to 41 bytes stays intact while b changes.
            b.insert(pos, b.mid(zahl(b.size()), 1 + zahl(40)));
            break;
        default: // overwrite a byte
            // Needed because pos can be the size, where there is no byte to overwrite.
            if (pos < b.size())
                b[pos] = static_cast<char>(zahl(255));
        }
    }
    return b;
}

// One file to damage and how to check the load. pruefen gets the window and the mutated bytes and
// returns an empty string on success, otherwise the text for the failure.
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
    // The expected count comes from the mutated bytes, since an edit can add, join or remove
    // lines.
    const auto anzahl = [](const QByteArray& b) { return nichtLeer(b).size(); };
    const std::vector<Fuzzart> arten = {
        {"Mitgliedsdaten2013.jb", crlf(kMitglieder), false, nullptr,
         [&](Form1& f, const QByteArray& b) {
             return wennNicht(f.mitglieder().anzahl() == anzahl(b) && laenge(f.abrechnungen().summen()) == anzahl(b)
                                  && zeilenzahl(finde<QTreeView>(f, "ListView2")) == anzahl(b)
                                  && zeilenzahl(finde<QAbstractItemView>(f, "List4")) == anzahl(b),
                              "nicht jede Zeile ist geladen");
         }},
        {"Mitgliedsdaten2012.jb", crlf(kMitglieder), false, nullptr,
         [&](Form1& f, const QByteArray& b) {
             // Only the previous year is damaged here, so the sums must still match the unchanged
             // kMitglieder.
             return wennNicht(laenge(f.mitglieder().vorjahr()) == anzahl(b)
                                  && laenge(f.abrechnungen().summen()) == kMitglieder.size(),
                              "nicht jede Zeile ist geladen");
         }},
        {"Mitgliedsdaten2012.jb", crlf(kMitglieder), true, "Mitgliedsdaten2013.jb",
         [&](Form1& f, const QByteArray& b) {
             return wennNicht(f.mitglieder().anzahl() == anzahl(b), "nicht jedes Mitglied ist übernommen");
         }},
        {"Konto2013.jb", crlf(kBuchungen), false, nullptr,
         [&](Form1& f, const QByteArray& b) {
             return wennNicht(f.konten().buchungen(false).size() == anzahl(b)
                                  && finde<QTreeView>(f, "ListView1")->model()->rowCount() == anzahl(b),
                              "nicht jede Zeile ist geladen");
         }},
        {"HandKasse2013.jb", crlf(kBuchungen), false, nullptr,
         [&](Form1& f, const QByteArray& b) {
             return wennNicht(f.konten().buchungen(true).size() == anzahl(b), "nicht jede Zeile ist geladen");
         }},
        {"Konto2012.jb", crlf(kBuchungen), false, "Konto2013.jb",
         [](Form1& f, const QByteArray&) {
             const Buchungen& k = f.konten().buchungen(false);
             // The size is tested first, so k[0] is not touched on an empty list. The amount is
             // left out of the check.
             return wennNicht(k.size() == 1 && k[0].datum() == u"01.01.2013" && k[0].vorgang() == QString::fromUtf8("Übertrag Saldo 2012"),
                              "kein Übertrag");
         }},
        {"Config.ini", crlf(kPreise), false, nullptr,
         [](Form1& f, const QByteArray&) {
             return wennNicht(f.einstellungsstand().preise().stromkosten == feldtext(f, "Text4_0"), "Preis und Feld weichen ab");
         }},
        {"Config1.ini", crlf(kVereinsdaten), false, nullptr,
         [](Form1& f, const QByteArray&) {
             return wennNicht(f.einstellungsstand().verein().bankname == feldtext(f, "Text6_0"), "Bankname und Feld weichen ab");
         }},
        {"V.dat", crlf(kVerein), true, nullptr,
         [](Form1& f, const QByteArray& b) {
             return wennNicht(f.einstellungsstand().vereinsname() == cp1252::dekodieren(zeilen(b).value(0)), "falscher Vereinsname");
         }},
    };

    // The fixed seed makes runs repeatable with the same standard library. All entries share this
    // generator, so adding or moving one changes the files of those after it.
    std::mt19937 zufall(20131120);
    Testumgebung t(kHeute);
    vereinAnlegen(t.ordner());
    auto fenster = std::make_unique<Form1>(t.umgebung);
    fenster->starten();
    for (const Fuzzart& art : arten) {
        for (int i = 0; i < 80; ++i) {
            // Starts from the sound bytes each time, so damage does not pile up over the 80
            // rounds.
            const QByteArray bytes = mutiert(art.gesund, zufall);
            t.schreibe(art.datei, bytes);
            if (art.vorherLoeschen)
                QFile::remove(t.pfad(art.vorherLoeschen));
            t.meldungen.gezeigt.clear();
            if (art.neuStarten) {
                // A start begins with the state of a new window.
                fenster = std::make_unique<Form1>(t.umgebung);
                fenster->starten();
            } else {
                // The same window loads again, so data left over from the round before would show
                // up in the counts.
                fenster->JahrLaden();
            }
            const std::string fehler = art.pruefen(*fenster, bytes);
            if (!fehler.empty()) {
                // Does not end the test: the break leaves only this entry's rounds, and the next
                // entry still runs.
                ADD_FAILURE() << art.datei << " Nr. " << i << ": " << fehler << "\nDatei: " << kurz(bytes, 2000);
                break;
            }
        }
        // Sets the files up again, also after a break, so the next entry meets damage only in its
        // own file.
        vereinAnlegen(t.ordner());
    }
}
