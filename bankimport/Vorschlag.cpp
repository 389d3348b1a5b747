// Proposals are plain values: the review dialog only shows them and hands the user's choices back.
#include "Vorschlag.h"

#include "Cp1252.h"
#include "Zahlen.h"
#include "Zahlungsmarken.h"

#include <QHash>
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
    case U'−': case U'‐': case U'‑': case U'‒': case U'―': return u'-';
    case U'′': return u'\'';
    case U'″': return u'"';
    default: return {};
    }
}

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
        if (cp1252::ersterFremder(QString(teil)))
            return QStringLiteral("?");
        basis += teil;
    }
    return basis.isEmpty() ? QStringLiteral("?") : basis;
}

qint64 centAus(const QString& text)
{
    const auto wert = zahlen::leseDouble(text);
    if (!wert || !std::isfinite(*wert) || std::fabs(*wert) > 1e12)
        return std::numeric_limits<qint64>::min();
    return std::llround(*wert * 100.0);
}

// A text without member must not mark anyone as paid, by the rule the ledger marks with.
QString entschaerft(const QString& text, const std::vector<Schuldner>& mitglieder)
{
    for (const Schuldner& m : mitglieder)
        if (zahlungsmarken::markiert(text, zahlungsmarken::nachname(m.name)))
            return QString(text).replace(QStringLiteral("Abrechnung"), QStringLiteral("Abr."));
    return text;
}

QString schluessel(const QString& datum, const QString& text, qint64 ein, qint64 ab)
{
    return datum + u'|' + text.simplified().toCaseFolded() + u'|' + QString::number(ein) + u'|' + QString::number(ab);
}

QString schluessel(const Vorschlag& v, const QString& text)
{
    return schluessel(v.datum, text, centAus(v.einzahlung), centAus(v.abheben));
}

QString abrechnungstext(const Schuldner& m) { return QStringLiteral("Abrechnung ") + m.name; }

QString euro(qint64 cent) { return (cent < 0 ? QStringLiteral("-") : QString()) + betragText(cent) + QStringLiteral(" €"); }

void hinweisSetzen(Vorschlag& v, const Kontext& k)
{
    QStringList teile;
    if (v.status == Status::SchonGebucht)
        teile << QStringLiteral("schon gebucht");
    else if (v.status == Status::AnderesJahr)
        teile << QStringLiteral("anderes Jahr");
    if (v.mitglied >= 0) {
        if (v.differenzCent < 0)
            teile << QStringLiteral("Teilzahlung, Differenz %1").arg(euro(v.differenzCent));
        else if (v.differenzCent > 0)
            teile << QStringLiteral("Überzahlung, Differenz %1").arg(euro(v.differenzCent));
    } else if (v.zuordnung.art == Zuordnung::Art::Mehrdeutig) {
        teile << QStringLiteral("mehrere Mitglieder möglich – bitte wählen");
    } else if (v.zuordnung.art == Zuordnung::Art::AnderesAbrechnungsjahr) {
        teile << QStringLiteral("Zahlung für %1 – nicht als Abrechnung %2 gebucht").arg(v.zuordnung.jahr, k.jahr);
    }
    v.hinweis = teile.join(QStringLiteral("; "));
}

} // namespace

QString bereinigt(const QString& roh)
{
    QString text;
    text.reserve(roh.size());
    for (char32_t c : roh.toUcs4()) {
        if (c == U';') {
            text += u',';
        } else if (c == U'\r' || c == U'\n' || c == U'\t' || c == 0x2028 || c == 0x2029 || c == 0xA0) {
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
    if (text.size() > kTextlaenge)
        text = text.left(kTextlaenge).trimmed();
    return text;
}

QString banktext(const Umsatz& u)
{
    QString text = bereinigt(u.gegenName + u' ' + u.zweck);
    if (text.isEmpty())
        text = bereinigt(u.buchungstext);
    if (text.isEmpty())
        text = QStringLiteral("Umsatz laut Kontoauszug");
    return text;
}

QString betragText(qint64 cent)
{
    const qint64 betrag = cent < 0 ? -cent : cent;
    return QStringLiteral("%1,%2").arg(betrag / 100).arg(betrag % 100, 2, 10, QLatin1Char('0'));
}

QString mitgliedName(const Kontext& k, int i)
{
    if (i < 0 || i >= static_cast<int>(k.mitglieder.size()))
        return {};
    const Schuldner& m = k.mitglieder[std::size_t(i)];
    return m.vorname.isEmpty() ? m.name : m.name + QStringLiteral(", ") + m.vorname;
}

void mitgliedWaehlen(Vorschlag& v, int i, const Kontext& k)
{
    if (i < 0 || i >= static_cast<int>(k.mitglieder.size()) || v.umsatz.cent <= 0) {
        v.mitglied = -1;
        v.text = v.banktext;
        v.summe.clear();
        v.differenzCent = 0;
    } else {
        const Schuldner& m = k.mitglieder[std::size_t(i)];
        v.mitglied = i;
        v.text = bereinigt(abrechnungstext(m));
        v.summe = m.summe ? zahlen::format(m.summe->wert, zahlen::Muster::ZweiStellen) : QStringLiteral("0,00");
        const std::optional<qint64> summeCent = m.summe ? m.summe->cent() : std::optional<qint64>(0);
        v.differenzCent = summeCent ? v.umsatz.cent - *summeCent : 0;
        if (v.status == Status::Neu)
            v.uebernehmen = true;
    }
    hinweisSetzen(v, k);
}

std::vector<Vorschlag> vorschlaegeBilden(const std::vector<Umsatz>& umsaetze, const Kontext& k)
{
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
        v.banktext = entschaerft(banktext(u), k.mitglieder);
        v.text = v.banktext;
        v.einzahlung = u.cent > 0 ? betragText(u.cent) : QStringLiteral("0,00");
        v.abheben = u.cent < 0 ? betragText(u.cent) : QStringLiteral("0,00");
        v.zuordnung = zuordner.zuordnen(u);

        // Every text this transaction may stand in the ledger with.
        QStringList texte{v.banktext};
        for (int kandidat : v.zuordnung.kandidaten)
            texte << bereinigt(abrechnungstext(k.mitglieder[std::size_t(kandidat)]));
        for (const QString& text : texte) {
            auto it = imKonto.find(schluessel(v, text));
            if (it != imKonto.end() && *it > 0) {
                --*it;
                v.status = Status::SchonGebucht;
                break;
            }
        }
        if (v.status == Status::Neu && !u.referenz.isEmpty() && k.referenzen.contains(u.referenz))
            v.status = Status::SchonGebucht;
        if (v.status == Status::Neu && QString::number(u.buchungsdatum.year()) != k.jahr)
            v.status = Status::AnderesJahr;

        v.uebernehmen = v.status == Status::Neu && v.zuordnung.art != Zuordnung::Art::Mehrdeutig;
        if (v.zuordnung.art == Zuordnung::Art::Eindeutig)
            mitgliedWaehlen(v, v.zuordnung.kandidaten.front(), k);
        else
            hinweisSetzen(v, k);
        liste.push_back(std::move(v));
    }
    return liste;
}

QString zeile(const Vorschlag& v) { return v.datum + u';' + v.text + u';' + v.einzahlung + u';' + v.abheben; }

} // namespace kontoauszug
