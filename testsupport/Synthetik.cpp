// Plausible members, readings and bookings: names and amounts vary, formats are those of real files.
#include "Synthetik.h"

#include "Textdatei.h"

#include <QStringList>
#include <random>

namespace {

// mitglieder indexes these tables with i % 16 and i % 10, so a change in their length must be
// matched there.
const char* const kNamen[] = {"Bäcker", "Schröder", "Özdemir", "Krüger", "Weiß", "Lehmann2", "von Haller", "Fuchs",
                              "Nowak", "Brandt", "Zimmermann", "Yilmaz", "Meier", "Schulz", "Hoffmann", "Koch"};
const char* const kVornamen[] = {"Anna", "Jürgen", "Ayse", "Heinz", "Monika", "Paul", "Sophie", "Dieter", "Ewa", "Günther"};

QString betrag(std::mt19937& z, int maxCent)
{
    // The amount is drawn in whole cents and split, with the cents padded to two digits: 1205
    // gives "12,05" and 5 gives "0,05". How the distribution maps the generator's numbers is up to
    // the standard library, so exact amounts may differ between platforms.
    const int c = std::uniform_int_distribution<int>(0, maxCent)(z);
    return QStringLiteral("%1,%2").arg(c / 100).arg(c % 100, 2, 10, QLatin1Char('0'));
}

QStringList mitglieder(int n, int jahr, bool vorjahr)
{
    // The seed depends on both size and year: 100 members in 2013 give 793913, and the year before
    // gives 793912, so the two member files draw different consumption.
    std::mt19937 z(static_cast<unsigned>(n * 7919 + jahr));
    QStringList zeilen;
    for (int i = 0; i < n; ++i) {
        // Start readings follow from i alone and not from the end reading drawn for the other
        // year. Member 0 starts at 1000 in the previous year and 1900 in the current one; 400 to
        // 1599 is then added for the end reading.
        const int strom0 = 1000 + i * 13 + (vorjahr ? 0 : 900);
        const int wasser0 = 100 + i % 50 + (vorjahr ? 0 : 40);
        QStringList f;
        // From index 16 on the surnames repeat, so the index is appended: member 16 becomes
        // "Bäcker16". The modulo terms below vary the optional fields in a fixed pattern, so that
        // zero and non-zero amounts both occur.
        f << QString::fromUtf8(kNamen[i % 16]) + (i >= 16 ? QString::number(i) : QString())
          << QString::fromUtf8(kVornamen[i % 10]) << QStringLiteral("Gartenweg %1").arg(i + 1)
          << (i % 3 == 0 ? QStringLiteral("12345 Gartenstadt/OT Süd") : QStringLiteral("12345 Gartenstadt"))
          << QStringLiteral("0123 %1").arg(4500 + i) << QString::number(i + 1)
          << QString::number(250 + (i % 7) * 25) << QString::number(i % 4) << QStringLiteral("12,50")
          << (i % 2 ? QStringLiteral("4,80") : QStringLiteral("0,00")) << QStringLiteral("0,00")
          << (i % 5 ? QStringLiteral("0,00") : QStringLiteral("8,20")) << QString::number(strom0)
          << QString::number(strom0 + 400 + static_cast<int>(z() % 1200)) << QString::number(wasser0)
          << QString::number(wasser0 + 5 + static_cast<int>(z() % 30));
        zeilen << f.join(u';');
    }
    return zeilen;
}

QStringList buchungen(int n, int jahr)
{
    std::mt19937 z(static_cast<unsigned>(n + jahr));
    const QStringList texte = {"Eon Avacon", "Steuern (Stadt)", "Gartenzeitung", "Abrechnung Meier", "Spende", "BV Pacht"};
    QStringList zeilen;
    // The opening balance counts as one of the n entries, so n = 1000 gives it plus 999 bookings.
    // It is written even when n is 0.
    zeilen << QStringLiteral("02.01.%1;Übertrag Saldo %2;1873,40;0,00").arg(jahr).arg(jahr - 1);
    for (int i = 1; i < n; ++i) {
        // Days stop at 28 so that the date exists in every month, February included. Dates are
        // drawn independently, so the entries are not in date order.
        const int tag = 1 + static_cast<int>(z() % 28), monat = 1 + static_cast<int>(z() % 12);
        const bool ein = z() % 2;
        // Each arg call fills the lowest-numbered marker left, so an entry in texte must not
        // contain one such as "%5". The unused amount column gets "0,00", and betrag is called
        // once per entry.
        zeilen << QStringLiteral("%1.%2.%3;%4 %5;%6;%7")
                      .arg(tag, 2, 10, QLatin1Char('0'))
                      .arg(monat, 2, 10, QLatin1Char('0'))
                      .arg(jahr)
                      .arg(texte[i % texte.size()])
                      .arg(i)
                      .arg(ein ? betrag(z, 60000) : QStringLiteral("0,00"))
                      .arg(ein ? QStringLiteral("0,00") : betrag(z, 60000));
    }
    return zeilen;
}

void schreibe(const QString& ordner, const QString& name, const QStringList& zeilen)
{
    textdatei::schreiben(ordner + u'/' + name, zeilen);
}

} // namespace

void synthetischenVereinSchreiben(const QString& ordner, const SynthetischerVerein& v)
{
    const QString j = QString::number(v.jahr), vj = QString::number(v.jahr - 1);
    schreibe(ordner, "V.dat", {QStringLiteral("Kleingartenverein Sonnenhang e.V.")});
    QStringList ini;
    // Each year gets its own section, the earlier one first: for 2013 these are [2012] and [2013],
    // each with dates in its own year.
    for (const QString& jahr : {vj, j})
        ini << u'[' + jahr + u']' << "Stromkosten=0,29" << "Wasserkosten=2,20" << "Energiepauschale=25" << "Beitrag=42,00"
            << "Pacht=0,21" << "Steuer=0,02" << QStringLiteral("Fläche=0,05") << "Abrechnungsdatum=15.11." + jahr
            << QStringLiteral("Überweisdatum=15.12.") + jahr << "Vorauszahlung Strom=1" << "Vorauszahlung Wasser=1";
    schreibe(ordner, "Config.ini", ini);
    schreibe(ordner, "Config1.ini",
             {"[Daten]", "Bankname=Sparkasse Gartenstadt", "BLZ=DE44 1234 5678 0000 1122 33", "Kontonummer=SOLADES1GTS",
              QStringLiteral("Name1=Bäcker,Anna"), QStringLiteral("Name2=Krüger,Heinz"), "Name=Dieter Fuchs", "Anrede=Herr"});
    schreibe(ordner, "Mitgliedsdaten" + j + ".jb", mitglieder(v.mitglieder, v.jahr, false));
    schreibe(ordner, "Mitgliedsdaten" + vj + ".jb", mitglieder(v.mitglieder, v.jahr - 1, true));
    schreibe(ordner, "Konto" + j + ".jb", buchungen(v.buchungen, v.jahr));
    schreibe(ordner, "Konto" + vj + ".jb", buchungen(v.buchungen, v.jahr - 1));
    // The cash book gets a tenth of the bank entries plus one, so 1000 gives 101 and fewer than 10
    // still gives the opening line.
    schreibe(ordner, "HandKasse" + j + ".jb", buchungen(v.buchungen / 10 + 1, v.jahr));
}
