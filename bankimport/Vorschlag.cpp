// Proposals are plain values: the review dialog only shows them and hands the user's choices back.
#include "Vorschlag.h"

#include "Cp1252.h"
#include "Mitgliedskonto.h"
#include "Zahlen.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace kontoauszug {
namespace {

// Letters without a decomposition into a Windows-1252 letter and an accent.
QChar ersatz(char32_t c)
{
    switch (c) {
    case U'Ł': return u'L';
    case U'ł': return u'l';
    case U'Đ': return u'D';
    case U'đ': return u'd';
    case U'ı': return u'i';
    case U'Ħ': return u'H';
    case U'ħ': return u'h';
    case U'ŀ': return u'l';
    case U'Ŧ': return u'T';
    case U'ŧ': return u't';
    // The en dash and em dash are missing from this list because Windows-1252 has them;
    // zeichenFuer returns them unchanged before it asks here.
    case U'−': case U'‐': case U'‑': case U'‒': case U'―': return u'-';
    case U'′': return u'\'';
    case U'″': return u'"';
    // The null character tells zeichenFuer to go on to the decomposition.
    default: return {};
    }
}

// Tries the cheapest answer first: the character itself if Windows-1252 has it ("€" stays), then
// the table in ersatz ("ł" becomes "l"), then the decomposition. The result is never empty, but it
// can be longer than one character: the ligature "ﬁ" becomes "fi".
QString zeichenFuer(char32_t c)
{
    const QString einzeln = QString::fromUcs4(&c, 1);
    if (!cp1252::ersterFremder(einzeln))
        return einzeln;
    if (const QChar e = ersatz(c); !e.isNull())
        return QString(e);
    // The base letters of a decomposition, accents dropped ("ő" -> "o", "ș" -> "s").
    QString basis;
    for (QChar teil : einzeln.normalized(QString::NormalizationForm_KD)) {
        if (teil.category() == QChar::Mark_NonSpacing)
            continue;
        // One piece outside the code page gives up the whole character, so no half of it is kept.
        // An emoji, a surrogate pair here, ends as a single "?".
        if (cp1252::ersterFremder(QString(teil)))
            return QStringLiteral("?");
        basis += teil;
    }
    return basis.isEmpty() ? QStringLiteral("?") : basis;
}

// Turns an amount text into cents for comparing. Text that is no number, or is beyond 1e12, gives
// the smallest qint64, a value no real amount has; the limit also keeps the product within the
// range of llround. Rounding matters because 0.29 * 100.0 is slightly below 29 and would be cut to
// 28.
qint64 centAus(const QString& text)
{
    const auto wert = zahlen::leseDouble(text);
    if (!wert || !std::isfinite(*wert) || std::fabs(*wert) > 1e12)
        return std::numeric_limits<qint64>::min();
    return std::llround(*wert * 100.0);
}

// The key by which a transaction and a ledger entry count as the same: day, text without regard to
// case and repeated blanks, and both amounts in cents. "Abrechnung  Meier" on 05.03.2013 with
// 120,00 paid in gives "05.03.2013|abrechnung meier|12000|0".
QString schluessel(const QString& datum, const QString& text, qint64 ein, qint64 ab)
{
    return datum + u'|' + text.simplified().toCaseFolded() + u'|' + QString::number(ein) + u'|' + QString::number(ab);
}

// The text is passed separately because vorschlaegeBilden tries several wordings for one proposal.
QString schluessel(const Vorschlag& v, const QString& text)
{
    return schluessel(v.datum, text, centAus(v.einzahlung), centAus(v.abheben));
}

QString euro(qint64 cent) { return zahlen::centText(cent) + QStringLiteral(" €"); }

QString vorjahrVon(const Kontext& k) { return zahlen::jahrPlus(k.jahr, -1); }

bool gibt(const Kontext& k, int i) { return i >= 0 && i < static_cast<int>(k.mitglieder.size()); }

// The account of member i before the import; without one, the statement total is open.
mitgliedskonto::Konto kontoVon(const Kontext& k, int i)
{
    // i must be a valid index into k.mitglieder; callers pass a v.mitglied that mitgliedSetzen has
    // checked. k.konten may be shorter than that list. A member without a total keeps an empty
    // soll, which hinweiseSetzen counts as 0.
    if (i < static_cast<int>(k.konten.size()))
        return k.konten[std::size_t(i)];
    mitgliedskonto::Konto konto;
    konto.mitglied = i;
    if (const auto& summe = k.mitglieder[std::size_t(i)].summe)
        konto.soll = summe->cent();
    return konto;
}

// A proposal whose text names the member(s) of last year's statement.
bool fuerVorjahr(const Zuordnung& z, const Kontext& k)
{
    return z.art == Zuordnung::Art::AnderesAbrechnungsjahr && z.jahr == vorjahrVon(k);
}

bool zuWaehlen(const Zuordnung& z, const Kontext& k)
{
    // These rows wait for the user: vorschlaegeBilden leaves them unticked and without a member,
    // and hinweiseSetzen asks for a choice.
    return z.art == Zuordnung::Art::Mehrdeutig || (fuerVorjahr(z, k) && z.kandidaten.size() > 1);
}

// Sets everything that depends on the member in one place, for the first proposal as well as for a
// later choice. A negative i is remembered in ohneMitglied, which zahlungsbezug reads when the row
// is booked.
void mitgliedSetzen(Vorschlag& v, int i, const Kontext& k)
{
    v.ohneMitglied = i < 0;
    // Only incoming money can belong to a member; any other row falls back to the bank's text.
    if (!gibt(k, i) || v.umsatz.cent <= 0) {
        v.mitglied = -1;
        v.text = v.banktext;
        v.summe.clear();
        return;
    }
    const Schuldner& m = k.mitglieder[std::size_t(i)];
    v.mitglied = i;
    // Replaces whatever text the row had, so abrechnungsjahr must be set before.
    v.text = abrechnungstext(k, i, v.abrechnungsjahr);
    v.summe = m.summe ? zahlen::format(m.summe->wert, zahlen::Muster::ZweiStellen) : QStringLiteral("0,00");
    // Choosing a member ticks a new row, but not one that is already booked or belongs to another
    // year.
    if (v.status == Status::Neu)
        v.uebernehmen = true;
}

} // namespace

QString bereinigt(const QString& roh)
{
    QString text;
    text.reserve(roh.size());
    for (char32_t c : roh.toUcs4()) {
        if (c == U';') {
            // The semicolon separates the fields of an entry line, so it must not survive inside a
            // text.
            text += u',';
        } else if (c == U'\r' || c == U'\n' || c == U'\t' || c == 0x2028 || c == 0x2029 || c == 0xA0) {
            // Checked before the categories below: line breaks and tabs are control characters
            // too, and dropping them would join the words on either side.
            text += u' ';
        } else if (QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format ||
                   QChar::category(c) == QChar::Other_Surrogate || QChar::category(c) == QChar::Other_NotAssigned ||
                   QChar::category(c) == QChar::Other_PrivateUse) {
            continue;
        } else {
            text += zeichenFuer(c);
        }
    }
    text = text.simplified();
    // Cut only after replacing and collapsing, since both change the length. The cut may fall just
    // behind a blank, hence the second trim.
    if (text.size() > kTextlaenge)
        text = text.left(kTextlaenge).trimmed();
    return text;
}

// Falls back from name and remittance to the booking text and then to a fixed phrase, so the
// result is never empty. The wording is also part of the key for finding booked entries; after a
// change here, entries from earlier imports no longer match by text.
QString banktext(const Umsatz& u)
{
    QString text = bereinigt(u.gegenName + u' ' + u.zweck);
    if (text.isEmpty())
        text = bereinigt(u.buchungstext);
    if (text.isEmpty())
        text = QStringLiteral("Umsatz laut Kontoauszug");
    return text;
}

// The sign is dropped because the direction shows in which of einzahlung and abheben is filled.
QString betragText(qint64 cent) { return zahlen::centText(cent < 0 ? -cent : cent); }

QString mitgliedName(const Kontext& k, int i)
{
    if (!gibt(k, i))
        return {};
    const Schuldner& m = k.mitglieder[std::size_t(i)];
    return m.vorname.isEmpty() ? m.name : m.name + QStringLiteral(", ") + m.vorname;
}

QStringList abrechnungsjahre(const Kontext& k) { return {k.jahr, vorjahrVon(k)}; }

QString abrechnungstext(const Kontext& k, int i, const QString& jahr)
{
    if (!gibt(k, i))
        return {};
    const Schuldner& m = k.mitglieder[std::size_t(i)];
    QString text = QStringLiteral("Abrechnung ") + m.name;
    // Two of one surname: the first name keeps the text readable and names one member.
    if (mitgliedskonto::namensvetter(k.personen, i) && !m.vorname.trimmed().isEmpty())
        text += QStringLiteral(", ") + m.vorname;
    // With 2013 loaded, a payment for 2012 reads "Abrechnung Meier 2012" and one for 2013 just
    // "Abrechnung Meier".
    if (jahr != k.jahr)
        text += u' ' + jahr;
    return bereinigt(text);
}

void mitgliedWaehlen(std::vector<Vorschlag>& vorschlaege, std::size_t zeile, int i, const Kontext& k)
{
    if (zeile >= vorschlaege.size())
        return;
    mitgliedSetzen(vorschlaege[zeile], i, k);
    hinweiseSetzen(vorschlaege, k);
}

void abrechnungsjahrWaehlen(std::vector<Vorschlag>& vorschlaege, std::size_t zeile, const QString& jahr, const Kontext& k)
{
    if (zeile >= vorschlaege.size() || !abrechnungsjahre(k).contains(jahr))
        return;
    Vorschlag& v = vorschlaege[zeile];
    v.abrechnungsjahr = jahr;
    // Without a member the text stays as it is; the year is then only stored.
    if (v.mitglied >= 0)
        v.text = abrechnungstext(k, v.mitglied, jahr);
    hinweiseSetzen(vorschlaege, k);
}

// Works from top to bottom with a running sum per member, so a note depends on the rows above it.
// It has to run over the whole list again after a change of member, year or tick.
void hinweiseSetzen(std::vector<Vorschlag>& vorschlaege, const Kontext& k)
{
    const QString vorjahr = vorjahrVon(k);
    const auto imVorjahr = vorjahrZuordnen(k.personen, k.vorjahr);
    QHash<int, qint64> imAuszug; // what the ticked rows above pay of a member's statement of the loaded year
    for (Vorschlag& v : vorschlaege) {
        QStringList teile;
        if (v.status == Status::SchonGebucht)
            teile << QStringLiteral("schon gebucht");
        else if (v.status == Status::AnderesJahr)
            teile << QStringLiteral("anderes Jahr");
        v.differenzCent = 0;
        if (v.mitglied >= 0) {
            if (v.abrechnungsjahr != k.jahr) {
                teile << QStringLiteral("Zahlung für die Abrechnung %1").arg(v.abrechnungsjahr);
                const auto i = std::size_t(v.mitglied);
                if (v.abrechnungsjahr == vorjahr && (i >= imVorjahr.size() || !imVorjahr[i]))
                    teile << QStringLiteral("im Jahr %1 kein Mitglied").arg(vorjahr);
            } else if (v.status != Status::SchonGebucht) {
                // A booked row is in the account already.
                const mitgliedskonto::Konto konto = kontoVon(k, v.mitglied);
                // With 120,00 € owed and ticked rows of 50,00 and 100,00, the first finds 120,00
                // open and is a part payment with -70,00; the second finds 70,00 open and overpays
                // by 30,00.
                const qint64 bezahlt = konto.bezahlt + imAuszug.value(v.mitglied);
                const qint64 offen = konto.soll.value_or(0) - bezahlt;
                v.differenzCent = v.umsatz.cent - offen;
                // Asked first, so a payment after the debt is settled is called already paid. If
                // nothing was owed and nothing paid before, the row is a plain overpayment.
                if (offen <= 0 && bezahlt > 0)
                    teile << QStringLiteral("schon bezahlt – Überzahlung, Differenz %1").arg(euro(v.differenzCent));
                else if (v.differenzCent < 0)
                    teile << QStringLiteral("Teilzahlung, Differenz %1").arg(euro(v.differenzCent));
                else if (v.differenzCent > 0)
                    teile << QStringLiteral("Überzahlung, Differenz %1").arg(euro(v.differenzCent));
            }
            // Added after the row's own note, otherwise the row would count itself as paid.
            // Unticked rows and those for last year leave the sum alone.
            if (v.uebernehmen && v.abrechnungsjahr == k.jahr)
                imAuszug[v.mitglied] += v.umsatz.cent;
        } else if (zuWaehlen(v.zuordnung, k)) {
            teile << QStringLiteral("mehrere Mitglieder möglich – bitte wählen");
        } else if (v.zuordnung.art == Zuordnung::Art::AnderesAbrechnungsjahr) {
            teile << QStringLiteral("Zahlung für %1 – nicht als Abrechnung %2 gebucht").arg(v.zuordnung.jahr, k.jahr);
        }
        v.hinweis = teile.join(QStringLiteral("; "));
    }
}

std::optional<Zahlungsbezug> zahlungsbezug(const Vorschlag& v, const Kontext& k)
{
    const QString vorjahr = vorjahrVon(k);
    // The index was chosen from k.mitglieder but is used on k.personen here, so both lists must
    // keep the same order.
    if (v.mitglied >= 0 && v.mitglied < static_cast<int>(k.personen.size())) {
        if (v.abrechnungsjahr == vorjahr) {
            // Last year's record of the member, by who they are.
            if (const auto j = vorjahrZuordnen(k.personen, k.vorjahr)[std::size_t(v.mitglied)])
                return mitgliedskonto::Mitgliederverzeichnis(k.vorjahr).bezug(*j, vorjahr);
        }
        // Also reached for last year when no record of the member is found there; the present
        // record then goes with last year's number.
        return mitgliedskonto::Mitgliederverzeichnis(k.personen).bezug(v.mitglied, v.abrechnungsjahr);
    }
    if (!v.ohneMitglied)
        return std::nullopt;
    const auto t = mitgliedskonto::textLesen(v.text, k.jahr);
    if (!t)
        return std::nullopt;
    const std::vector<Mitglied>* liste = t->abrechnungsjahr == k.jahr ? &k.personen : t->abrechnungsjahr == vorjahr ? &k.vorjahr : nullptr;
    // The user chose no member, yet the text still reads as a member's statement. The empty
    // Zahlungsbezug keeps this case apart from nullopt, which stands for nothing to state.
    if (liste && mitgliedskonto::Mitgliederverzeichnis(*liste).ausWorten(t->worte) >= 0)
        return Zahlungsbezug{};
    return std::nullopt;
}

std::vector<Vorschlag> vorschlaegeBilden(const std::vector<Umsatz>& umsaetze, const Kontext& k)
{
    // Counts entries per key instead of only noting them. If the ledger holds one such entry and
    // the statement two equal transactions, the first is already booked and the second stays new.
    QHash<QString, int> imKonto;
    for (const Buchung& b : k.buchungen) {
        if (b.felder() < buchung::kFelder)
            continue;
        ++imKonto[schluessel(b.datum().toString(), b.vorgang().toString(), centAus(b.einzahlung().toString()),
                             centAus(b.abheben().toString()))];
    }

    const Zuordner zuordner(k.mitglieder, k.jahr);
    std::vector<Vorschlag> liste;
    liste.reserve(umsaetze.size());
    for (const Umsatz& u : umsaetze) {
        Vorschlag v;
        v.umsatz = u;
        v.datum = u.buchungsdatum.toString(QStringLiteral("dd.MM.yyyy"));
        v.banktext = banktext(u);
        v.text = v.banktext;
        v.einzahlung = u.cent > 0 ? betragText(u.cent) : QStringLiteral("0,00");
        v.abheben = u.cent < 0 ? betragText(u.cent) : QStringLiteral("0,00");
        // Comes before the texts below, because the candidates and the statement year decide which
        // wordings are tried.
        v.zuordnung = zuordner.zuordnen(u);
        v.abrechnungsjahr = fuerVorjahr(v.zuordnung, k) ? v.zuordnung.jahr : k.jahr;

        // Every text this transaction may stand in the ledger with, also as earlier imports booked it:
        // "Abr." for "Abrechnung" in a text without member, the surname alone.
        QStringList texte{v.banktext};
        if (const QString abgekuerzt = QString(v.banktext).replace(QStringLiteral("Abrechnung"), QStringLiteral("Abr."));
            abgekuerzt != v.banktext)
            texte << abgekuerzt;
        for (int kandidat : v.zuordnung.kandidaten)
            texte << abrechnungstext(k, kandidat, v.abrechnungsjahr)
                  << bereinigt(QStringLiteral("Abrechnung ") + k.mitglieder[std::size_t(kandidat)].name);
        for (const QString& text : texte) {
            auto it = imKonto.find(schluessel(v, text));
            if (it != imKonto.end() && *it > 0) {
                // Uses the entry up, and the break makes one transaction use only one, even if
                // several wordings match.
                --*it;
                v.status = Status::SchonGebucht;
                break;
            }
        }
        // Finds entries whose text was changed in the ledger. It comes after the text search so
        // that a matching entry is used up first; otherwise a later look-alike would be taken for
        // booked.
        if (v.status == Status::Neu && !u.referenz.isEmpty() && k.referenzen.contains(u.referenz))
            v.status = Status::SchonGebucht;
        // Tested last, so a row already booked keeps that status. The booking day counts, not the
        // value date; an invalid day has year 0 and lands here too.
        if (v.status == Status::Neu && QString::number(u.buchungsdatum.year()) != k.jahr)
            v.status = Status::AnderesJahr;

        v.uebernehmen = v.status == Status::Neu && !zuWaehlen(v.zuordnung, k);
        // Status and abrechnungsjahr must be final by now, as mitgliedSetzen reads both for the
        // tick and the text.
        if (v.zuordnung.art == Zuordnung::Art::Eindeutig || (fuerVorjahr(v.zuordnung, k) && v.zuordnung.kandidaten.size() == 1))
            mitgliedSetzen(v, v.zuordnung.kandidaten.front(), k);
        liste.push_back(std::move(v));
    }
    // Runs once the list is complete, because the notes depend on the order and ticks of all rows.
    hinweiseSetzen(liste, k);
    return liste;
}

QString zeile(const Vorschlag& v) { return v.datum + u';' + v.text + u';' + v.einzahlung + u';' + v.abheben; }

} // namespace kontoauszug
