// Test helpers for statement pages.
#include "Abrechnungshilfen.h"

#include "Messung.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

// Gives the statement tests their inputs and reads back what a run put on the pages. Records and
// prices are built as texts, amounts with a decimal comma; alleSeiten turns them into pages and
// totals, and the finders search the drawing steps of one page by position. The fields go out by
// position too, so their order here has to stay the one Mitglied::ausFeldern takes. Pointers from
// the finders point into the page and last no longer than it.
Mitglied::Felder Mitgliedssatz::felder() const
{
    return {Name,        Vorname,     Strasse, PlzOrt,   Telefon,     Gartennummer, Groesse,      Ratenanzahl,
            Haftpflicht, Rechtschutz, Unfall,  Gebaeude, StromAnfang, StromEnde,    WasserAnfang, WasserEnde};
}

Mitglied mitgliedNamens(const QString& name)
{
    Mitgliedssatz m;
    m.Name = name;
    return m.mitglied();
}

abrechnung::Eingaben einfacheEingaben()
{
    abrechnung::Eingaben e;
    // 2012 lies before the water advance payments, so those stay at zero although their flag below
    // is on; a test that wants them sets 2014 or later.
    e.jahr = QStringLiteral("2012");
    e.vereinsname = QStringLiteral("KGV Test e.V.");
    e.heute = QDate(2012, 11, 20);
    // Together with the default record the prices give round amounts: 400 kWh x 0,25 = 100,00, and
    // 300 x 0,20 = 60,00 for the lease.
    e.preise.stromkosten = QStringLiteral("0,25");
    e.preise.wasserkosten = QStringLiteral("2,00");
    e.preise.energiepauschale = QStringLiteral("25,00");
    e.preise.beitrag = QStringLiteral("40,00");
    e.preise.pacht = QStringLiteral("0,20");
    e.preise.steuer = QStringLiteral("0,02");
    e.preise.flaeche = QStringLiteral("0,05");
    e.preise.ueberweisdatum = QStringLiteral("15.12.2012");
    e.preise.stromkostenVorjahr = QStringLiteral("0,20");
    e.preise.wasserkostenVorjahr = QStringLiteral("2,00");
    e.preise.vorauszahlungStrom = true;
    e.preise.vorauszahlungWasser = true;
    e.verein.bankname = QStringLiteral("Sparkasse");
    e.verein.iban = QStringLiteral("DE00 1111");
    e.verein.bic = QStringLiteral("SPKADE");
    e.verein.kassenwartName = QStringLiteral("Dieter Fuchs");
    e.verein.kassenwartAnrede = QStringLiteral("Herr");
    return e;
}

QStringList summentexte(const std::vector<abrechnung::Gesamtsumme>& summen)
{
    QStringList t;
    for (const auto& s : summen)
        t << s.text();
    return t;
}

QString ausForm(const QString& form)
{
    QString t = form;
    static const QRegularExpression lauf(QStringLiteral("\\[(\\d+)\\]"));
    QRegularExpressionMatch m;
    // The search restarts at the front after each replacement and ends because every pass uses up
    // one pair of brackets. "[5]" becomes five blanks, "[0]" vanishes.
    while ((m = lauf.match(t)).hasMatch())
        t.replace(m.capturedStart(), m.capturedLength(), QString(m.captured(1).toInt(), u' '));
    return t;
}

QString formVon(const QString& text)
{
    QString out;
    // The loop head does not move i, so both branches have to. A single blank becomes "[1]" as
    // well; ausForm gets the same text back unless it holds a bracketed number of its own.
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u' ') {
            qsizetype j = i;
            while (j < text.size() && text[j] == u' ')
                ++j;
            out += u'[' + QString::number(j - i) + u']';
            i = j;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::vector<const Zeichenschritt*> texteBei(const Seite& seite, float x, float y)
{
    std::vector<const Zeichenschritt*> r;
    for (const auto& s : seite.schritte)
        if (s.art == Zeichenschritt::Art::Text && std::fabs(s.x - x) < 1e-3f && s.y == y)
            r.push_back(&s);
    return r;
}

const Zeichenschritt* textBei(const Seite& seite, float x, float y)
{
    const auto r = texteBei(seite, x, y);
    // Two texts on the same spot give nullptr just like none, so a text drawn twice is noticed.
    return r.size() == 1 ? r.front() : nullptr;
}

QString zelle(const Seite& seite, float rand, float y)
{
    QStringList treffer;
    // Amounts are right-aligned, so start plus measured width has to meet rand: "100,00" is 33
    // pixels wide, starts at 505 and ends at 538.
    for (const auto& s : seite.schritte)
        if (s.art == Zeichenschritt::Art::Text && s.y == y
            && std::fabs(s.x + static_cast<float>(messung::breitePixel(s.text)) - rand) < 1e-3f)
            treffer << s.text;
    EXPECT_LE(treffer.size(), 1) << "two texts end at " << rand << "," << y << ": "
                                 << treffer.join(u'|').toStdString();
    return treffer.value(0);
}

namespace {
bool hatStrich(const Seite& seite, Zeichenschritt::Art art, int x1, int y1, int x2, int y2)
{
    // The ends are compared in the order drawn: a line recorded from right to left is not found by
    // its left end first.
    for (const auto& s : seite.schritte)
        if (s.art == art && s.x == x1 && s.y == y1 && s.x2 == x2 && s.y2 == y2)
            return true;
    return false;
}
} // namespace

bool hatRahmen(const Seite& seite, int x1, int y1, int x2, int y2)
{
    return hatStrich(seite, Zeichenschritt::Art::Rahmen, x1, y1, x2, y2);
}

bool hatLinie(const Seite& seite, int x1, int y1, int x2, int y2)
{
    return hatStrich(seite, Zeichenschritt::Art::Linie, x1, y1, x2, y2);
}

std::string alleTexte(const Seite& seite)
{
    std::string out;
    // Appended piece by piece: no temporary strings to join, and nothing for GCC 12's overlap check at -O3
    // to misjudge.
    for (const auto& s : seite.schritte) {
        if (s.art != Zeichenschritt::Art::Text)
            continue;
        out += '(';
        out += std::to_string(s.x);
        out += ',';
        out += std::to_string(s.y);
        out += ") '";
        out += s.text.toStdString();
        out += "'\n";
    }
    return out;
}

GanzerLauf alleSeiten(const abrechnung::Eingaben& e)
{
    const abrechnung::Seitenlauf lauf(e);
    GanzerLauf g;
    for (qsizetype i = 0; i < lauf.anzahl(); ++i)
        g.seiten.push_back(lauf.seite(i));
    g.summen = lauf.summen();
    return g;
}
