// The statement is streamed; each entry (Ntry) is gathered into a small tree and read from there, so
// memory stays at one entry whatever the size of the file.
#include "Camt.h"

#include "Lesehilfen.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <deque>

namespace kontoauszug {
namespace {

using namespace lesehilfen;

// Turns an XML bank statement into a list of transactions plus hints about entries that were left
// out. lesenCamt walks the stream and recognises statements, balances and entries; einlesen copies
// a balance or an entry into a Knoten tree, and Leser reads the tree into Umsatz records. Leser
// keeps a running sum and two balances for the current statement, so auszugBeginnen must come
// before that statement's saldo and buchung calls, and auszugBeenden after them. Trouble in one
// entry costs that entry alone, while trouble with the XML or its namespace discards the whole
// result.
const QString kCamt053 = QStringLiteral("urn:iso:std:iso:20022:tech:xsd:camt.053.001.");

// One element of an entry: local name, its own text, its attributes that matter (Ccy), its children.
struct Knoten {
    QString name;
    QString text;
    QString waehrung;
    std::deque<Knoten> kinder;

    // The first child of that name wins; repeated elements need alle(). The pointer, like those
    // from pfad() and alle(), points into this tree and is valid while the tree lives unchanged.
    const Knoten* kind(QStringView n) const
    {
        for (const Knoten& k : kinder)
            if (k.name == n)
                return &k;
        return nullptr;
    }
    // The node at a path of child names, "RltdPties/Dbtr/Nm".
    const Knoten* pfad(QStringView p) const
    {
        const Knoten* k = this;
        for (QStringView teil : p.split(u'/')) {
            k = k->kind(teil);
            if (!k)
                return nullptr;
        }
        return k;
    }
    // A missing node and an empty one both give an empty string, so callers need one check.
    // Trimming matters because an element with children also collects the line breaks and
    // indentation between them as text.
    QString textBei(QStringView p) const
    {
        const Knoten* k = pfad(p);
        return k ? k->text.trimmed() : QString();
    }
    std::vector<const Knoten*> alle(QStringView n) const
    {
        std::vector<const Knoten*> liste;
        for (const Knoten& k : kinder)
            if (k.name == n)
                liste.push_back(&k);
        return liste;
    }
};

// Reads the element the reader stands on (a StartElement) with everything inside it. Elements of
// another namespace are skipped with their content. An entry nested deeper than any statement's is
// refused before it can exhaust the stack.
void einlesen(QXmlStreamReader& xml, Knoten& knoten, const QString& ns, int tiefe = 0)
{
    // The entry itself is depth 0, so the 41st level below it raises the error. It goes through
    // the reader, so each level of the recursion sees hasError() and returns, and lesenCamt then
    // refuses the file.
    if (tiefe > 40) {
        xml.raiseError(QStringLiteral("zu tief verschachtelt"));
        return;
    }
    knoten.name = xml.name().toString();
    knoten.waehrung = xml.attributes().value(QStringLiteral("Ccy")).toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.namespaceUri() != ns) {
                // Leaves the reader on the skipped element's end tag, so the loop goes on with the
                // next sibling and that end tag is not taken for the end of this element.
                xml.skipCurrentElement();
                continue;
            }
            knoten.kinder.emplace_back();
            einlesen(xml, knoten.kinder.back(), ns, tiefe + 1);
            if (xml.hasError())
                return;
        } else if (xml.isCharacters()) {
            // Appended, not assigned: the reader may deliver one text in several pieces, for
            // example around a comment or a CDATA section.
            knoten.text += xml.text();
        } else if (xml.isEndElement()) {
            // Nested elements consume their own end tags in the recursion, so an end tag seen here
            // belongs to this element.
            return;
        }
    }
}

// A party's name: "Nm" directly (up to 001.07) or below "Pty" (001.08).
QString name(const Knoten* partei)
{
    if (!partei)
        return {};
    QString n = partei->textBei(u"Nm");
    if (n.isEmpty())
        n = partei->textBei(u"Pty/Nm");
    return einfach(n);
}

QString iban(const Knoten* konto) { return konto ? konto->textBei(u"Id/IBAN").remove(u' ') : QString(); }

std::optional<qint64> betrag(const Knoten* amt)
{
    if (!amt)
        return std::nullopt;
    return cent(amt->text, u'.', false);
}

// Takes the plain date first and the date with time second; if neither can be read the result is
// an invalid QDate, which the caller has to check.
QDate tag(const Knoten& ntry, QStringView feld)
{
    const Knoten* k = ntry.kind(feld);
    if (!k)
        return {};
    QDate d = isoDatum(k->textBei(u"Dt"));
    if (!d.isValid())
        d = isoDatum(k->textBei(u"DtTm"));
    return d;
}

// Fills in what a transaction detail says about the other party and the purpose.
void details(const Knoten& tx, bool eingang, Umsatz& u)
{
    const Knoten* parteien = tx.kind(u"RltdPties");
    if (parteien) {
        // The other party is the debtor when money comes in and the creditor when it goes out. The
        // ultimate party below is a fallback for the name; the IBAN is read from the direct
        // party's account, "DbtrAcct" or "CdtrAcct".
        const QString partei = eingang ? QStringLiteral("Dbtr") : QStringLiteral("Cdtr");
        u.gegenName = name(parteien->kind(partei));
        if (u.gegenName.isEmpty())
            u.gegenName = name(parteien->kind(eingang ? u"UltmtDbtr" : u"UltmtCdtr"));
        u.gegenIban = iban(parteien->kind(partei + QStringLiteral("Acct")));
    }
    if (const Knoten* rmt = tx.kind(u"RmtInf")) {
        for (const Knoten* ustrd : rmt->alle(u"Ustrd"))
            if (!einfach(ustrd->text).isEmpty())
                u.verwendungszweck << einfach(ustrd->text);
        for (const Knoten* strd : rmt->alle(u"Strd")) {
            const QString ref = einfach(strd->textBei(u"CdtrRefInf/Ref"));
            if (!ref.isEmpty())
                u.verwendungszweck << ref;
            for (const Knoten* zusatz : strd->alle(u"AddtlRmtInf"))
                if (!einfach(zusatz->text).isEmpty())
                    u.verwendungszweck << einfach(zusatz->text);
        }
    }
    u.zweck = u.verwendungszweck.join(u' ');
    // Text and reference replace what the caller has put into u from the entry, but only when the
    // detail has its own. Callers must therefore set the entry's values before calling details().
    const QString zusatz = einfach(tx.textBei(u"AddtlTxInf"));
    if (!zusatz.isEmpty())
        u.buchungstext = zusatz;
    const QString ref = referenzText(tx.textBei(u"Refs/AcctSvcrRef"));
    if (!ref.isEmpty())
        u.referenz = ref;
}

class Leser {
public:
    Leser(const QString& dateiname, Leseergebnis& ergebnis) : m_datei(dateiname), m_e(ergebnis) {}

    void auszugBeginnen()
    {
        // Counts from 1 for the hint text. The entry counter m_buchung is not reset here, so entry
        // numbers run on through the whole file.
        ++m_auszug;
        m_summeAuszug = 0;
        m_eroeffnung.reset();
        m_schluss.reset();
    }

    // Opening and closing balance of the statement, to check its entries against.
    void saldo(const Knoten& bal)
    {
        const QString art = bal.textBei(u"Tp/CdOrPrtry/Cd");
        auto wert = betrag(bal.kind(u"Amt"));
        if (!wert)
            return;
        // Amounts carry no sign of their own; a debit balance is an overdrawn account and becomes
        // negative.
        if (bal.textBei(u"CdtDbtInd") == QLatin1String("DBIT"))
            *wert = -*wert;
        // Either code can supply the opening balance; if a statement has both, the later one in
        // the file stands. Other balance types are ignored.
        if (art == QLatin1String("OPBD") || art == QLatin1String("PRCD"))
            m_eroeffnung = *wert;
        else if (art == QLatin1String("CLBD"))
            m_schluss = *wert;
    }

    void auszugBeenden()
    {
        // Checked only when both balances were found. Opening 10000, entries +5000 and -2000 must
        // close at 13000. Refused entries are not in the sum, so a refused booked entry can cause
        // this hint as well. The transactions already taken stay in the result.
        if (m_eroeffnung && m_schluss && *m_eroeffnung + m_summeAuszug != *m_schluss)
            m_e.hinweise.push_back({QStringLiteral("%1, Auszug %2").arg(m_datei).arg(m_auszug),
                                    QStringLiteral("Die Umsätze ergeben nicht den Schlusssaldo des Auszugs; "
                                                   "bitte prüfen Sie, ob Buchungen fehlen.")});
    }

    // Runs the checks that can refuse the entry first, then takes it as one transaction or as a
    // batch. Whatever is added to umsaetze must also be added to m_summeAuszug, or the check in
    // auszugBeenden fails.
    void buchung(const Knoten& ntry, qint64 zeile)
    {
        // Counted before any check, so the number in a hint is the entry's place in the file even
        // when earlier entries were refused.
        ++m_buchung;
        const QString position = QStringLiteral("%1, Buchung %2 (Zeile %3)").arg(m_datei).arg(m_buchung).arg(zeile);
        auto fehler = [&](const QString& text) { m_e.hinweise.push_back({position, text}); };

        // The status is either direct text or a child "Cd". In the second form the direct text is
        // just white space, which textBei trims to empty. An entry with no status at all counts as
        // booked.
        QString status = ntry.textBei(u"Sts");
        if (status.isEmpty())
            status = ntry.textBei(u"Sts/Cd");
        if (!status.isEmpty() && status != QLatin1String("BOOK")) {
            fehler(QStringLiteral("Die Buchung ist noch nicht gebucht (Status %1) und wird nicht übernommen.").arg(status));
            return;
        }
        const Knoten* amt = ntry.kind(u"Amt");
        const auto betragCent = betrag(amt);
        // The sign comes from CdtDbtInd, so a negative amount would be ambiguous and is refused. A
        // missing element also ends here, which is why amt can be dereferenced below.
        if (!betragCent || *betragCent < 0) {
            fehler(QStringLiteral("Der Betrag fehlt oder ist unlesbar; die Buchung wird nicht übernommen."));
            return;
        }
        if (amt->waehrung != QLatin1String("EUR")) {
            fehler(QStringLiteral("Der Betrag ist nicht in Euro (%1); die Buchung wird nicht übernommen.")
                       .arg(amt->waehrung.isEmpty() ? QStringLiteral("keine Währung") : amt->waehrung));
            return;
        }
        const QString richtung = ntry.textBei(u"CdtDbtInd");
        if (richtung != QLatin1String("CRDT") && richtung != QLatin1String("DBIT")) {
            fehler(QStringLiteral("Es fehlt, ob Gutschrift oder Belastung; die Buchung wird nicht übernommen."));
            return;
        }
        const bool eingang = richtung == QLatin1String("CRDT");
        Umsatz basis;
        basis.buchungsdatum = tag(ntry, u"BookgDt");
        basis.valuta = tag(ntry, u"ValDt");
        // The value date stands in for a missing booking date; an unreadable value date alone does
        // not refuse the entry.
        if (!basis.buchungsdatum.isValid())
            basis.buchungsdatum = basis.valuta;
        if (!basis.buchungsdatum.isValid()) {
            fehler(QStringLiteral("Das Buchungsdatum fehlt oder ist unlesbar; die Buchung wird nicht übernommen."));
            return;
        }
        // From here on the sign carries the direction: a debit of 1250 cents is stored as -1250.
        basis.cent = eingang ? *betragCent : -*betragCent;
        basis.buchungstext = einfach(ntry.textBei(u"AddtlNtryInf"));
        const QString eintragsRef = referenzText(ntry.textBei(u"AcctSvcrRef"));
        basis.position = position;

        // Details are gathered across all NtryDtls blocks, so two blocks with one detail each also
        // count as a batch. The pointers refer to nodes inside ntry.
        std::vector<const Knoten*> txs;
        for (const Knoten* dtls : ntry.alle(u"NtryDtls"))
            for (const Knoten* tx : dtls->alle(u"TxDtls"))
                txs.push_back(tx);

        // With one detail or none, the entry's amount is used and the detail's own amount is not
        // looked at; the detail adds party, purpose, text and reference.
        if (txs.size() <= 1) {
            Umsatz u = basis;
            u.referenz = eintragsRef;
            if (!txs.empty())
                details(*txs.front(), eingang, u);
            m_e.umsaetze.push_back(u);
            m_summeAuszug += u.cent;
            return;
        }

        // A batch: one transaction per detail, when every detail has its amount and they add up.
        std::vector<Umsatz> teile;
        qint64 summe = 0;
        bool ganz = true;
        for (std::size_t i = 0; i < txs.size(); ++i) {
            const Knoten& tx = *txs[i];
            // The detail's own amount: since 001.04 "Amt", before that only in the amount details.
            const Knoten* txAmt = tx.kind(u"Amt");
            // Each path is tried only while no amount element has been found, so the transaction
            // amount goes before the instructed one.
            for (QStringView pfad : {u"AmtDtls/TxAmt/Amt", u"AmtDtls/InstdAmt/Amt"})
                if (!txAmt)
                    txAmt = tx.pfad(pfad);
            const auto txCent = betrag(txAmt);
            // A readable txCent implies that txAmt is not null. Unlike the entry, a detail may
            // lack a currency, since the entry's has already been checked to be EUR.
            if (!txCent || *txCent < 0 || (!txAmt->waehrung.isEmpty() && txAmt->waehrung != QLatin1String("EUR"))) {
                ganz = false;
                break;
            }
            const QString txRichtung = tx.textBei(u"CdtDbtInd");
            // A detail without a direction follows the entry. One with its own may run against it:
            // in a credit batch of 8000, details of 10000 CRDT and 2000 DBIT add up to +8000.
            const bool txEingang = txRichtung.isEmpty() ? eingang : txRichtung == QLatin1String("CRDT");
            Umsatz u = basis;
            u.cent = txEingang ? *txCent : -*txCent;
            u.position = QStringLiteral("%1, Buchung %2, Posten %3 (Zeile %4)").arg(m_datei).arg(m_buchung).arg(i + 1).arg(zeile);
            // The suffix keeps the parts of one batch apart: the second detail of entry "ABC" gets
            // "ABC/2", unless details() finds a reference of its own.
            if (!eintragsRef.isEmpty())
                u.referenz = eintragsRef + QStringLiteral("/%1").arg(i + 1);
            details(tx, txEingang, u);
            summe += u.cent;
            teile.push_back(u);
        }
        // Parts gathered before the break are dropped with teile; the batch becomes one
        // transaction with the entry's full amount and without a party or purpose.
        if (!ganz) {
            // Without the single amounts the batch can only be taken as the bank booked it.
            Umsatz u = basis;
            u.referenz = eintragsRef;
            if (u.buchungstext.isEmpty())
                u.buchungstext = QStringLiteral("Sammelbuchung");
            m_e.umsaetze.push_back(u);
            m_summeAuszug += u.cent;
            return;
        }
        // Both sides are signed. An entry of 10000 with details of 6000 and 3000 gives 9000 and is
        // refused whole.
        if (summe != basis.cent) {
            fehler(QStringLiteral("Die Einzelbeträge der Sammelbuchung ergeben nicht ihren Betrag; "
                                  "die Buchung wird nicht übernommen."));
            return;
        }
        for (Umsatz& u : teile)
            m_e.umsaetze.push_back(std::move(u));
        m_summeAuszug += summe;
    }

    int auszuege() const { return m_auszug; }

private:
    QString m_datei;
    // A reference to the caller's result, which must outlive this object.
    Leseergebnis& m_e;
    int m_auszug = 0;
    int m_buchung = 0;
    qint64 m_summeAuszug = 0;
    std::optional<qint64> m_eroeffnung, m_schluss;
};

} // namespace

Leseergebnis lesenCamt(const QByteArray& bytes, const QString& dateiname)
{
    Leseergebnis e;
    e.format = Format::Camt053;
    // Builds a fresh result instead of returning e, so transactions and hints collected before the
    // failure do not reach the caller.
    auto refusal = [&](const QString& text) {
        Leseergebnis f;
        f.format = Format::Camt053;
        f.fehler = text;
        return f;
    };

    QXmlStreamReader xml(bytes);
    QString ns;
    Leser leser(dateiname, e);
    bool imAuszug = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return refusal(QStringLiteral("Die Datei \"%1\" enthält eine Dokumenttyp-Definition (DTD). Ein Kontoauszug "
                                          "im Format CAMT.053 enthält keine; die Datei wird nicht gelesen.").arg(dateiname));
        if (xml.isStartElement()) {
            // ns is empty only until the root element has been seen. A root without a namespace
            // fails the pattern below and is refused, so ns is never empty afterwards.
            if (ns.isEmpty()) {
                ns = xml.namespaceUri().toString();
                static const QRegularExpression version(QStringLiteral("^urn:iso:std:iso:20022:tech:xsd:camt\\.053\\.001\\.0[2-8]$"));
                if (xml.name() != QLatin1String("Document") || !version.match(ns).hasMatch())
                    return refusal(QStringLiteral("Die Datei \"%1\" ist kein Kontoauszug im Format CAMT.053 in den Versionen "
                                                  "001.02 bis 001.08 (Namensraum \"%2\").")
                                       .arg(dateiname, ns.isEmpty() ? QStringLiteral("keiner") : ns));
                continue;
            }
            if (xml.namespaceUri() != ns) {
                xml.skipCurrentElement();
                continue;
            }
            if (xml.name() == QLatin1String("Stmt")) {
                imAuszug = true;
                leser.auszugBeginnen();
            } else if (imAuszug && xml.name() == QLatin1String("Ntry")) {
                // Taken before einlesen moves the reader to the entry's end, so that hints point
                // to where the entry begins.
                const qint64 zeile = xml.lineNumber();
                Knoten ntry;
                einlesen(xml, ntry, ns);
                // Leaves the loop before a half-read entry can reach leser; the check after the
                // loop then refuses the file.
                if (xml.hasError())
                    break;
                leser.buchung(ntry, zeile);
            } else if (imAuszug && xml.name() == QLatin1String("Bal")) {
                Knoten bal;
                einlesen(xml, bal, ns);
                if (xml.hasError())
                    break;
                leser.saldo(bal);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("Stmt") && xml.namespaceUri() == ns) {
            imAuszug = false;
            leser.auszugBeenden();
        }
    }
    // atEnd() is also true after an error, so a truncated file ends the loop just like a complete
    // one. This check must come before the result is used.
    if (xml.hasError())
        return refusal(QStringLiteral("Die Datei \"%1\" ist beschädigt oder unvollständig (Zeile %2, Spalte %3: %4). "
                                      "Es wird nichts aus ihr übernommen.")
                           .arg(dateiname)
                           .arg(xml.lineNumber())
                           .arg(xml.columnNumber())
                           .arg(xml.errorString()));
    if (leser.auszuege() == 0)
        return refusal(QStringLiteral("Die Datei \"%1\" enthält keinen Kontoauszug (kein Element \"Stmt\").").arg(dateiname));
    // Runs once over the complete list, after the last statement has been read.
    referenzenVergeben(e.umsaetze);
    return e;
}

} // namespace kontoauszug
