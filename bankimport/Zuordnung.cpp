// Names are compared as sequences of whole words, so "Roth" does not find "Rothenburg".
#include "Zuordnung.h"

#include "Zahlen.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace kontoauszug {
namespace {

// Reduces names and remittance texts to one comparable form, lower case words between blanks, and
// looks the members' names up in it. A Zuordner makes the forms of all its members once; zuordnen
// then makes those of one payment and collects candidates, first by the payment code, else by
// surname. First name and amount only narrow a list that still holds several. A member is known by
// its index throughout, so m_formen and m_mitglieder must stay parallel.
QString umlauteAus(QString s, bool schlicht)
{
    s = s.toLower();
    s.replace(QStringLiteral("ä"), schlicht ? QStringLiteral("a") : QStringLiteral("ae"));
    s.replace(QStringLiteral("ö"), schlicht ? QStringLiteral("o") : QStringLiteral("oe"));
    s.replace(QStringLiteral("ü"), schlicht ? QStringLiteral("u") : QStringLiteral("ue"));
    s.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    return s;
}

// Gives the text as " word word "; the outer blanks let a plain substring search match whole words
// only. Umlauts are replaced before the decomposition, which would otherwise split "ö" into "o"
// and a mark and lose the "oe". "Schröder2013;" becomes " schroeder 2013 ", and a text without
// letters or digits a single blank.
QString form(const QString& text, bool schlicht)
{
    const QString zerlegt = umlauteAus(text, schlicht).normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(zerlegt.size() + 2);
    out += u' ';
    QChar vorher = u' ';
    for (QChar c : zerlegt) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // "ł" has no decomposition into a letter and a mark, so dropping marks does not reach it.
        if (c == u'ł')
            c = u'l';
        const bool buchstabe = c.isLetter();
        const bool ziffer = c.isDigit();
        if (!buchstabe && !ziffer) {
            if (vorher != u' ')
                out += u' ';
            vorher = u' ';
            continue;
        }
        // A blank goes between a letter and a digit, so "Müller2" and "Müller 2" compare equal and
        // a year glued to a name still stands as a word.
        if (vorher != u' ' && (vorher.isDigit() != ziffer))
            out += u' ';
        out += c;
        vorher = c;
    }
    if (!out.endsWith(u' '))
        out += u' ';
    return out;
}

// Whole words: both texts in the " word word " form that form() gives.
bool steht(const QString& heuhaufen, const QString& wort)
{
    return wort.size() > 3 && heuhaufen.contains(wort); // at least two letters between the blanks
}

struct Texte {
    QStringList formen; // every text to look in, in vergleichsform with blanks around
    QString alle;       // all of them joined, for the first name
    QStringList jahre;  // years (19xx, 20xx) the remittance names
};

// The remittance pieces are looked at joined with a blank and without: "Schrö" and "der" give the
// name only in the second. Years are taken from the blank-joined text, because digits of two
// pieces run together could form a year nobody wrote. The order of formen is the order the payment
// code is looked for.
Texte texteVon(const Umsatz& u)
{
    Texte t;
    const QStringList quellen = {u.gegenName, u.zweck, u.verwendungszweck.join(u' '), u.verwendungszweck.join(QString())};
    for (const QString& q : quellen) {
        if (q.trimmed().isEmpty())
            continue;
        t.formen << form(q, false);
    }
    // Each form brings its own blanks, so words of neighbouring texts do not merge.
    t.alle = t.formen.join(QString());
    static const QRegularExpression jahr(QStringLiteral(" ((?:19|20)\\d\\d) "));
    for (const QString& q : {u.zweck, u.verwendungszweck.join(u' ')}) {
        const QString f = form(q, false);
        // Matches overlap at the blanks between them; step one character at a time.
        for (qsizetype i = 0; (i = f.indexOf(jahr, i)) >= 0; ++i) {
            const QString j = f.mid(i + 1, 4);
            if (!t.jahre.contains(j))
                t.jahre << j;
        }
    }
    return t;
}

// The forms a member's name is looked for in: "ö" as "oe" and as plain "o".
QStringList namensformen(const QString& name)
{
    QStringList f{form(name, false)};
    // A name without umlauts gives the same form twice and is kept once. The "oe" form stays in
    // front, which the comparison of surnames in zuordnen relies on.
    const QString schlicht = form(name, true);
    if (schlicht != f.front())
        f << schlicht;
    return f;
}

bool gefunden(const QStringList& formen, const QStringList& texte)
{
    for (const QString& text : texte)
        for (const QString& n : formen)
            if (steht(text, n))
                return true;
    return false;
}

// Without a usable total the result is the smallest qint64. zuordnen compares only amounts above 0
// with it, so such a member does not match by amount.
qint64 centVon(const std::optional<abrechnung::Gesamtsumme>& summe)
{
    const auto cent = summe ? summe->cent() : std::nullopt;
    return cent ? *cent : std::numeric_limits<qint64>::min();
}

// A preference, not a filter: where no candidate passes, all of them stay. With two Müllers and no
// first name in the texts, both remain for the next criterion.
std::vector<int> vorziehen(const std::vector<int>& kandidaten, auto&& passt)
{
    std::vector<int> besser;
    std::copy_if(kandidaten.begin(), kandidaten.end(), std::back_inserter(besser), passt);
    return besser.empty() ? kandidaten : besser;
}

} // namespace

std::vector<Schuldner> schuldnerAus(const std::vector<Mitglied>& mitglieder, const std::vector<abrechnung::Gesamtsumme>& summen)
{
    std::vector<Schuldner> s;
    s.reserve(mitglieder.size());
    for (std::size_t i = 0; i < mitglieder.size(); ++i)
        s.push_back({mitglieder[i].name().toString(), mitglieder[i].vorname().toString(),
                     i < summen.size() ? std::optional(summen[i]) : std::nullopt});
    return s;
}

// The outer blanks are gone here, so the result does not fit steht(), which needs them.
QString vergleichsform(const QString& text) { return form(text, false).trimmed(); }

Zuordner::Zuordner(std::vector<Schuldner> mitglieder, QString jahr) : m_mitglieder(std::move(mitglieder)), m_jahr(std::move(jahr))
{
    // Every form of every name once, not once per payment.
    m_formen.reserve(m_mitglieder.size());
    for (const Schuldner& m : m_mitglieder) {
        Formen f;
        // A blank name leaves its lists empty, and an empty list finds nothing.
        if (!m.name.trimmed().isEmpty()) {
            f.gedruckt = namensformen(gedruckterName(m.name));
            f.code = namensformen(m.name) + f.gedruckt;
        }
        if (!m.vorname.trimmed().isEmpty())
            f.vorname = namensformen(m.vorname);
        // Added for a member without name too, so that item i still belongs to member i.
        m_formen.push_back(std::move(f));
    }
}

Zuordnung zuordnen(const Umsatz& umsatz, const std::vector<Schuldner>& mitglieder, const QString& jahr)
{
    return Zuordner(mitglieder, jahr).zuordnen(umsatz);
}

Zuordnung Zuordner::zuordnen(const Umsatz& umsatz) const
{
    const std::vector<Schuldner>& mitglieder = m_mitglieder;
    const QString& jahr = m_jahr;
    Zuordnung z;
    if (umsatz.cent <= 0 || mitglieder.empty())
        return z;
    const Texte t = texteVon(umsatz);
    if (t.formen.isEmpty())
        return z;

    // 1. The payment code of the statement: "Abrechnung <surname as stored> <year>".
    std::vector<int> kandidaten;
    QString genanntesJahr;
    // The lazy group ends at the first year after the word. "Abrechnung Müller, Eva 2012" yields
    // "mueller eva", which is no surname form of a member named Müller, so the surname search
    // below takes over and finds the year through t.jahre.
    static const QRegularExpression code(QStringLiteral(" abrechnung (.+?) ((?:19|20)\\d\\d) "));
    for (const QString& text : t.formen) {
        if (!text.contains(QLatin1String(" abrechnung ")))
            continue;
        for (auto it = code.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            const QString genannt = u' ' + m.captured(1) + u' ';
            for (int i = 0; i < static_cast<int>(mitglieder.size()); ++i) {
                // The captured name must equal a whole form, so "berg" does not select "von Berg".
                // The same code can stand in several texts; the search in kandidaten keeps a
                // member from entering twice.
                if (m_formen[std::size_t(i)].code.contains(genannt) && std::find(kandidaten.begin(), kandidaten.end(), i) == kandidaten.end()) {
                    kandidaten.push_back(i);
                    genanntesJahr = m.captured(2);
                }
            }
        }
        if (!kandidaten.empty())
            break;
    }

    // 2. Surnames standing in the texts.
    if (kandidaten.empty()) {
        for (int i = 0; i < static_cast<int>(mitglieder.size()); ++i) {
            const QStringList& formen = m_formen[std::size_t(i)].gedruckt;
            // Only members with at least one printed form become candidates, which makes the
            // front() calls below valid.
            if (!formen.isEmpty() && gefunden(formen, t.formen))
                kandidaten.push_back(i);
        }
        // A surname inside another found one gives way ("Berg" in "von Berg").
        std::vector<int> laengste;
        for (int a : kandidaten) {
            const QString& fa = m_formen[std::size_t(a)].gedruckt.front();
            // Equal surnames do not displace each other, hence fb != fa. The blanks belong to the
            // comparison: " berg " is in " von berg " but not in " bergmann ".
            const bool teil = std::any_of(kandidaten.begin(), kandidaten.end(), [&](int b) {
                const QString& fb = m_formen[std::size_t(b)].gedruckt.front();
                return fb != fa && fb.contains(fa);
            });
            if (!teil)
                laengste.push_back(a);
        }
        kandidaten = laengste;
        // The loaded year wins wherever it is named: with 2013 loaded, "2012 und 2013" counts as
        // 2013, while "2011 2012" counts as 2011, the first named. A text without a year counts as
        // the loaded year.
        if (!t.jahre.isEmpty() && !t.jahre.contains(jahr))
            genanntesJahr = t.jahre.front();
        else
            genanntesJahr = jahr;
    }
    if (kandidaten.empty())
        return z;

    if (kandidaten.size() > 1) {
        kandidaten = vorziehen(kandidaten, [&](int i) {
            const QStringList& vorname = m_formen[std::size_t(i)].vorname;
            return !vorname.isEmpty() && gefunden(vorname, {t.alle});
        });
    }
    // The totals are those of the loaded year, so the amount says nothing about a payment for
    // another one. With totals of 300,50 and 250,00, a payment of 25000 cents leaves the second
    // member; two equal totals leave both.
    if (kandidaten.size() > 1 && genanntesJahr == jahr) {
        kandidaten = vorziehen(kandidaten, [&](int i) { return centVon(mitglieder[std::size_t(i)].summe) == umsatz.cent; });
    }
    z.kandidaten = kandidaten;
    // This kind is set for several candidates as well, so a caller has to look at the size of
    // kandidaten before taking one.
    if (genanntesJahr != jahr) {
        z.art = Zuordnung::Art::AnderesAbrechnungsjahr;
        z.jahr = genanntesJahr;
    } else {
        z.art = kandidaten.size() == 1 ? Zuordnung::Art::Eindeutig : Zuordnung::Art::Mehrdeutig;
    }
    return z;
}

} // namespace kontoauszug
