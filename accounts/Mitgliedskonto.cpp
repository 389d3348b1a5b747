// Names are compared as whole words, case as written: "Schulze" never pays for "Schulz", nor "Großmann"
// for "Groß". A text that could mean several members is assigned to none of them.
#include "Mitgliedskonto.h"

#include "Kontoansicht.h"
#include "Zahlen.h"


namespace mitgliedskonto {
namespace {

const QString kAbrechnung = QStringLiteral("Abrechnung");


// Compares with '0' to '9' directly, so digits of other scripts do not count. "2012" passes, "12"
// and "2012/13" do not.
bool istJahr(QStringView wort)
{
    if (wort.size() != 4)
        return false;
    for (const QChar c : wort)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Whether teil stands in worte as consecutive words.
bool stehtIn(const QStringList& teil, const QStringList& worte)
{
    // An empty teil is never found; otherwise a member without a surname would match every text.
    if (teil.isEmpty() || teil.size() > worte.size())
        return false;
    for (qsizetype i = 0; i + teil.size() <= worte.size(); ++i) {
        qsizetype k = 0;
        while (k < teil.size() && worte[i + k] == teil[k])
            ++k;
        if (k == teil.size())
            return true;
    }
    return false;
}

// Unlike stehtIn, neither order nor adjacency matters: "Karl Heinz" is found in "Heinz Schulz
// Karl". An empty first name gives false, so such a member can be recognised from a text only by
// the surname standing alone.
bool alleIn(const QStringList& teil, const QStringList& worte)
{
    if (teil.isEmpty())
        return false;
    for (const QString& w : teil)
        if (!worte.contains(w))
            return false;
    return true;
}

} // namespace

QString zustandText(Zustand zustand)
{
    switch (zustand) {
    case Zustand::Bezahlt:
        return QStringLiteral("bezahlt");
    case Zustand::TeilweiseBezahlt:
        return QStringLiteral("teilweise bezahlt");
    case Zustand::Offen:
        return QStringLiteral("offen");
    case Zustand::Guthaben:
        return QStringLiteral("Guthaben");
    }
    return {};
}

Zustand Konto::zustand() const
{
    // Without a total offen() is 0, which would read as paid even when no payment exists, so here
    // the payments alone decide.
    if (!soll)
        return zahlungen.empty() ? Zustand::Offen : Zustand::Bezahlt;
    const qint64 o = offen();
    if (o == 0)
        return Zustand::Bezahlt;
    if (o < 0)
        return Zustand::Guthaben;
    // With 48532 due and 35000 paid, o is 13532 and the account is partly paid. If withdrawals
    // outweigh or equal deposits, bezahlt is not positive and the account stays open.
    return bezahlt > 0 ? Zustand::TeilweiseBezahlt : Zustand::Offen;
}

QString Konto::beschreibung() const
{
    const qint64 s = soll.value_or(0);
    if (!soll)
        return zahlungen.empty() ? QStringLiteral("ohne Abrechnungssumme")
                                 : QStringLiteral("bezahlt %1, ohne Abrechnungssumme").arg(zahlen::euro(bezahlt));
    switch (zustand()) {
    case Zustand::Bezahlt:
        if (zahlungen.empty())
            return s == 0 ? QStringLiteral("nichts zu zahlen") : QStringLiteral("bezahlt");
        // A negative total is settled by a withdrawal: soll -1200 and bezahlt -1200 leave 0 open.
        // The sign is turned so that the amount paid out reads as positive.
        if (s < 0)
            return QStringLiteral("Guthaben %1 ausgezahlt").arg(zahlen::euro(-s));
        return QStringLiteral("bezahlt %1").arg(zahlen::euro(bezahlt));
    case Zustand::TeilweiseBezahlt:
        return QStringLiteral("bezahlt %1 von %2").arg(zahlen::euro(bezahlt), zahlen::euro(s));
    case Zustand::Offen:
        return QStringLiteral("offen %1").arg(zahlen::euro(offen()));
    case Zustand::Guthaben:
        // offen() is negative here, so its sign is turned: 10000 due and 11200 paid give -1200,
        // shown as a credit of 12 euros.
        return zahlungen.empty() ? QStringLiteral("Guthaben %1").arg(zahlen::euro(-offen()))
                                 : QStringLiteral("Guthaben %1 (bezahlt %2 von %3)")
                                       .arg(zahlen::euro(-offen()), zahlen::euro(bezahlt), zahlen::euro(s));
    }
    return {};
}

// Credits are not set off against open amounts. One account with 5000 open and another at -2000
// give 5000 here and -2000 in summeGuthaben, not 3000.
qint64 Kontenstand::summeOffen() const
{
    qint64 summe = 0;
    for (const Konto& k : konten)
        if (k.offen() > 0)
            summe += k.offen();
    return summe;
}

qint64 Kontenstand::summeGuthaben() const
{
    qint64 summe = 0;
    for (const Konto& k : konten)
        if (k.offen() < 0)
            summe += k.offen();
    return summe;
}

QStringList worte(QStringView text)
{
    QStringList w;
    qsizetype anfang = -1;
    // Runs one step past the end so that a last word without a separator after it is closed too;
    // the size test comes first, so text[i] is not read there. In "Schulz, Karl" the comma at 6
    // closes the first word, the blank at 7 finds no open word and adds nothing, and "Karl", begun
    // at 8, is closed at i = 12.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool trenner = i == text.size() || text[i] == u',' || text[i].isSpace();
        if (trenner) {
            if (anfang >= 0)
                w << text.mid(anfang, i - anfang).toString();
            anfang = -1;
        } else if (anfang < 0) {
            anfang = i;
        }
    }
    return w;
}

std::optional<Textangabe> textLesen(QStringView vorgang, const QString& kontojahr)
{
    static const QStringList wiederkehrend = kontoansicht::wiederkehrendeVorgaenge();
    if (!vorgang.contains(kAbrechnung, Qt::CaseSensitive))
        return std::nullopt; // most entries: no words to split
    QStringList w = worte(vorgang);
    // The substring test above also lets "Abrechnungen" through; here the word has to stand alone,
    // or the text is no statement payment.
    const qsizetype stelle = w.indexOf(kAbrechnung);
    if (stelle < 0)
        return std::nullopt;
    // Looks in the whole text, not only after the word found, because the payee may stand before
    // it.
    for (const QString& payee : wiederkehrend)
        if (vorgang.contains(payee, Qt::CaseSensitive))
            return std::nullopt;
    Textangabe t;
    t.worte = w.mid(stelle + 1);
    t.abrechnungsjahr = kontojahr;
    // Only the last word can be the year. In a ledger of 2012, "Abrechnung Schulz 2011" gives the
    // word "Schulz" and the year 2011, while "Abrechnung Schulz" gives 2012. "Abrechnung 2011"
    // leaves no words, which ausWorten answers with -1.
    if (!t.worte.isEmpty() && istJahr(t.worte.last())) {
        t.abrechnungsjahr = t.worte.last();
        t.worte.removeLast();
    }
    return t;
}

namespace {

// A name's words joined by one blank; most names are that already.
QString wortform(const QString& name)
{
    // Since the first character is no blank, name[i - 1] in the loop is read only from i = 1 on. A
    // name with a comma, a doubled blank or a tab is split and joined again, so that it matches
    // the runs of words built in ausWorten.
    bool schlicht = !name.isEmpty() && !name.front().isSpace() && !name.back().isSpace();
    for (qsizetype i = 0; schlicht && i < name.size(); ++i)
        schlicht = name[i] != u',' && (!name[i].isSpace() || (name[i] == u' ' && !name[i - 1].isSpace()));
    return schlicht ? name : worte(name).join(u' ');
}

} // namespace

Mitgliederverzeichnis::Mitgliederverzeichnis(const std::vector<Mitglied>& mitglieder)
{
    m_personen.reserve(mitglieder.size());
    m_nachNachname.reserve(static_cast<qsizetype>(mitglieder.size()));
    // i is the member's position in the list and also in m_personen. The indexes that finden and
    // ausWorten return rest on this, so no member may be skipped here, not even one without a
    // name.
    for (qsizetype i = 0; i < static_cast<qsizetype>(mitglieder.size()); ++i) {
        const Mitglied& m = mitglieder[static_cast<std::size_t>(i)];
        Person p{Mitgliedskennung::von(m), {}};
        if (const QStringView gespeichert = m.name().trimmed(); gespeichert != p.kennung.name)
            p.gespeichert = gespeichert.toString();
        const QString gedruckt = wortform(p.kennung.name);
        m_nachNachname[gedruckt].push_back(i); // an empty surname too: an assignment may name it
        // The second key is added only where it differs, or the member would stand twice under one
        // surname and finden would take it for two people.
        if (const QString gespeichert = wortform(p.gespeichert); !gespeichert.isEmpty() && gespeichert != gedruckt)
            m_nachNachname[gespeichert].push_back(i);
        m_personen.push_back(std::move(p));
    }
}

qsizetype Mitgliederverzeichnis::finden(const Zahlungsbezug& bezug) const
{
    if (bezug.ohneMitglied())
        return -1;
    // The map is asked by the joined words, which can bring together surnames written with
    // different blanks; the loop below then insists on the exact surname and first name.
    const auto it = m_nachNachname.constFind(wortform(bezug.name));
    if (it == m_nachNachname.constEnd())
        return -1;
    std::vector<qsizetype> person; // the members with exactly this surname and first name
    for (const qsizetype i : *it) {
        const Mitgliedskennung& k = m_personen[static_cast<std::size_t>(i)].kennung;
        if (k.name == bezug.name && k.vorname == bezug.vorname)
            person.push_back(i);
    }
    // A single match counts even if its garden number differs from the assignment's, so an
    // assignment still holds after the member's number has changed.
    if (person.size() == 1)
        return person.front();
    qsizetype gefunden = -1;
    for (const qsizetype i : person) {
        if (m_personen[static_cast<std::size_t>(i)].kennung.gartennummer != bezug.gartennummer)
            continue;
        // Two members alike in surname, first name and garden number cannot be told apart, so
        // neither is taken. With gardens 12 and 40 under the same name, an assignment with 40
        // finds the second, and one with 7 finds nobody.
        if (gefunden >= 0)
            return -1;
        gefunden = i;
    }
    return gefunden;
}

qsizetype Mitgliederverzeichnis::ausWorten(const QStringList& w, std::vector<qsizetype>* kandidaten) const
{
    // The members whose surname stands in the words: every run of consecutive words looked up.
    std::vector<qsizetype> moegliche;
    // Surnames may have several words, so each start is tried with each length. "von der Heide"
    // gives six lookups: "von", "von der", "von der Heide", "der", "der Heide" and "Heide".
    for (qsizetype von = 0; von < w.size(); ++von) {
        QString lauf = w[von];
        for (qsizetype bis = von + 1; bis <= w.size(); ++bis) {
            if (bis > von + 1)
                lauf += u' ' + w[bis - 1];
            const auto it = m_nachNachname.constFind(lauf);
            if (it == m_nachNachname.constEnd())
                continue;
            // One member can be reached through the printed and the stored surname, or through a
            // name repeated in the text, but may count only once below.
            for (const qsizetype i : *it)
                if (std::find(moegliche.begin(), moegliche.end(), i) == moegliche.end())
                    moegliche.push_back(i);
        }
    }
    // Puts the candidates into the order of the member list, whichever run of words found them.
    std::sort(moegliche.begin(), moegliche.end());
    // Filled even when one member is returned in the end; a caller that wants them only for an
    // undecided text has to look at the result first.
    if (kandidaten)
        *kandidaten = moegliche;

    qsizetype nurName = -1;
    int mitNurName = 0;
    qsizetype mitVorname = -1;
    int mitVornamen = 0;
    for (const qsizetype i : moegliche) {
        const Person& p = m_personen[static_cast<std::size_t>(i)];
        const QStringList nachname = worte(p.kennung.name);
        const QStringList gespeichert = p.gespeichert.isEmpty() ? nachname : worte(p.gespeichert);
        // The words are the surname and nothing else. Anything added, even a first name, leaves
        // only the second test.
        if (w == nachname || w == gespeichert) {
            nurName = i;
            ++mitNurName;
        }
        if ((stehtIn(nachname, w) || stehtIn(gespeichert, w)) && alleIn(worte(p.kennung.vorname), w)) {
            mitVorname = i;
            ++mitVornamen;
        }
    }
    // The bare surname goes first. With Karl and Eva Schulz, "Schulz" counts two bare surnames and
    // no first name, so the result is -1 with both as candidates; "Karl Schulz" counts no bare
    // surname and one first name, so it is Karl.
    if (mitNurName == 1)
        return nurName;
    if (mitVornamen == 1)
        return mitVorname;
    return -1;
}

// i is not checked and must lie between 0 and anzahl() - 1.
Zahlungsbezug Mitgliederverzeichnis::bezug(qsizetype i, const QString& abrechnungsjahr) const
{
    return mitgliedskonto::bezug(m_personen[static_cast<std::size_t>(i)].kennung, abrechnungsjahr);
}

Zahlungsbezug bezug(const Mitgliedskennung& k, const QString& abrechnungsjahr)
{
    return {k.name, k.vorname, k.gartennummer, abrechnungsjahr};
}

bool namensvetter(const std::vector<Mitglied>& mitglieder, qsizetype i)
{
    if (i < 0 || i >= static_cast<qsizetype>(mitglieder.size()))
        return false;
    const QString name = Mitgliedskennung::von(mitglieder[static_cast<std::size_t>(i)]).name;
    // Members without a surname are not namesakes of one another.
    if (name.isEmpty())
        return false;
    for (qsizetype j = 0; j < static_cast<qsizetype>(mitglieder.size()); ++j)
        if (j != i && Mitgliedskennung::von(mitglieder[static_cast<std::size_t>(j)]).name == name)
            return true;
    return false;
}

Namensmarken namensmarken(const Kontenstand& stand)
{
    Namensmarken marken;
    marken.reserve(stand.konten.size());
    for (const Konto& k : stand.konten) {
        const Zustand z = k.zustand();
        // Zustand::Bezahlt alone is not enough for the tick: a total of 0 and a credit not yet
        // paid out also have nothing to pay, but no payment has been booked.
        const bool voll = !k.zahlungen.empty() && (z == Zustand::Bezahlt || z == Zustand::Guthaben);
        marken.push_back({voll ? Qt::Checked : z == Zustand::TeilweiseBezahlt ? Qt::PartiallyChecked : Qt::Unchecked,
                          k.beschreibung()});
    }
    return marken;
}

// Computes the accounts in two passes. The year's own ledgers come first: each entry recognised as
// a statement payment and having an amount goes to a member's account, to vorjahr or to
// unzugeordnet. Next year's ledgers then only add payments of this year's statements whose member
// is certain. The result holds positions and copies, no pointers into the input.
Kontenstand berechnen(const Eingaben& e)
{
    // Stand in for pointers left null, so that the code below can bind references without further
    // tests.
    static const std::vector<Mitglied> keine;
    static const Buchungen leer;
    const std::vector<Mitglied>& mitglieder = e.mitglieder ? *e.mitglieder : keine;
    const Mitgliederverzeichnis dieses(mitglieder);
    // Last year's members are looked up only for a payment of last year's statement.
    std::optional<Mitgliederverzeichnis> letztesVerzeichnis;
    auto letztes = [&]() -> const Mitgliederverzeichnis& {
        if (!letztesVerzeichnis)
            letztesVerzeichnis.emplace(e.vorjahr ? *e.vorjahr : keine);
        return *letztesVerzeichnis;
    };
    const QString vorjahr = zahlen::jahrPlus(e.jahr, -1);
    const QString folgejahr = zahlen::jahrPlus(e.jahr, 1);

    Kontenstand k;
    k.jahr = e.jahr;
    // One account per member at the member's own position; gutschreiben uses z.mitglied directly
    // as the index.
    k.konten.resize(mitglieder.size());
    for (std::size_t i = 0; i < mitglieder.size(); ++i) {
        k.konten[i].mitglied = static_cast<qsizetype>(i);
        // The totals may be fewer than the members. Accounts beyond them keep no soll and so have
        // nothing open.
        if (e.summen && i < e.summen->size())
            k.konten[i].soll = (*e.summen)[i].cent();
    }
    // The only place where payments enter an account, which keeps bezahlt equal to the sum of its
    // zahlungen. z.mitglied must be a valid position in this year's list, never -1 or a position
    // in last year's.
    auto gutschreiben = [&k](Zahlung z) {
        Konto& konto = k.konten[static_cast<std::size_t>(z.mitglied)];
        konto.bezahlt += z.cent;
        konto.zahlungen.push_back(std::move(z));
    };

    // An entry of the loaded year: this year's statement, last year's, or one nobody's yet.
    // What a text says, read once for the instalments and repeated payments that share it.
    struct Gelesen {
        QString vorgang;
        std::optional<Textangabe> angabe;
        qsizetype mitglied = -1;
        std::vector<qsizetype> kandidaten;
    };
    QHash<QStringView, Gelesen> gelesen;
    // Reads with e.jahr as the ledger's year, so it fits the loaded year's ledgers only. The
    // reference returned holds until the next insertion into the hash; eintragen calls this at
    // most once per entry and is done with the result before the next.
    auto lesen = [&](QStringView vorgang) -> const Gelesen& {
        const auto it = gelesen.constFind(vorgang);
        if (it != gelesen.constEnd())
            return *it;
        Gelesen g{vorgang.toString(), textLesen(vorgang, e.jahr), -1, {}};
        // A text for some other year is not looked up: it keeps -1 and no candidates and ends
        // among the unassigned payments.
        if (g.angabe && g.angabe->abrechnungsjahr == e.jahr)
            g.mitglied = dieses.ausWorten(g.angabe->worte, &g.kandidaten);
        else if (g.angabe && g.angabe->abrechnungsjahr == vorjahr)
            g.mitglied = letztes().ausWorten(g.angabe->worte, &g.kandidaten);
        // The key views the characters of g.vorgang itself. Moving a QString hands over its buffer
        // without copying, so the view stays valid inside the map.
        const QStringView schluessel = g.vorgang; // the entry's text may go before the map does
        return *gelesen.emplace(schluessel, std::move(g));
    };

    auto eintragen = [&](const Buchung& b, bool kasse, qsizetype eintrag) {
        const auto& bezug = b.bezug();
        // An assignment overrides the text. One that names no member takes the entry out
        // altogether, so it is not listed as unassigned even if its text has the word.
        if (bezug ? bezug->ohneMitglied() : !b.vorgang().contains(kAbrechnung, Qt::CaseSensitive))
            return;
        const Gelesen* text = bezug ? nullptr : &lesen(b.vorgang());
        if (text && !text->angabe)
            return;
        const auto cent = buchung::centSaldo(b);
        if (!cent)
            return;
        Zahlung z{kasse, e.jahr, eintrag, b.datum().toString(), text ? text->vorgang : b.vorgang().toString(), *cent, {}, -1,
                  Herkunft::Zugeordnet};
        std::vector<qsizetype> kandidaten;
        if (bezug) {
            z.abrechnungsjahr = bezug->abrechnungsjahr;
            // An assignment to a year that is neither this one nor the last has no list to search,
            // so the payment stays unassigned without candidates.
            const Mitgliederverzeichnis* v = z.abrechnungsjahr == e.jahr ? &dieses : z.abrechnungsjahr == vorjahr ? &letztes() : nullptr;
            if (v) {
                z.mitglied = v->finden(*bezug);
                // The assigned member is gone, renamed or ambiguous. If the first name changed
                // from "Karl" to "Carl", finden fails, but the surname still brings up the members
                // to choose from.
                if (z.mitglied < 0)
                    v->ausWorten(worte(bezug->name), &kandidaten);
            }
        } else {
            z.herkunft = Herkunft::Buchungstext;
            z.abrechnungsjahr = text->angabe->abrechnungsjahr;
            z.mitglied = text->mitglied;
            if (z.mitglied < 0)
                kandidaten = text->kandidaten;
        }
        // A member found for a year other than e.jahr is a position in last year's list, so that
        // payment goes to vorjahr; credited here it would land on an unrelated account.
        if (z.mitglied < 0)
            k.unzugeordnet.push_back({std::move(z), std::move(kandidaten)});
        else if (z.abrechnungsjahr == e.jahr)
            gutschreiben(std::move(z));
        else
            k.vorjahr.push_back(std::move(z));
    };
    // The bank account comes before the cash ledger, which gives each account's payments their
    // order. j is kept as the entry's position, by which an assignment later finds it again.
    for (const bool kasse : {false, true}) {
        const Buchungen& l = kasse ? (e.kasse ? *e.kasse : leer) : (e.konto ? *e.konto : leer);
        for (qsizetype j = 0; j < l.size(); ++j)
            eintragen(l[j], kasse, j);
    }

    // Next year's ledgers: what they pay of this year's statements (a January payment).
    for (const bool kasse : {false, true}) {
        const Buchungen* l = kasse ? e.folgeKasse : e.folgeKonto;
        if (!l)
            continue;
        for (const Buchung& b : *l) {
            qsizetype mitglied = -1;
            Herkunft herkunft = Herkunft::Zugeordnet;
            if (const auto& bezug = b.bezug()) {
                if (bezug->abrechnungsjahr != e.jahr)
                    continue;
                mitglied = dieses.finden(*bezug);
            } else {
                // A text without a year means the ledger's own year, here the next one. In the
                // ledger of 2013, "Abrechnung Schulz" is passed over, and "Abrechnung Schulz 2012"
                // counts for 2012.
                const auto t = textLesen(b.vorgang(), folgejahr);
                if (!t || t->abrechnungsjahr != e.jahr)
                    continue;
                herkunft = Herkunft::Buchungstext;
                mitglied = dieses.ausWorten(t->worte);
            }
            const auto cent = buchung::centSaldo(b);
            // An entry whose member is uncertain is dropped here, not listed as unassigned. The
            // position -1 marks a payment that cannot be assigned from the loaded year.
            if (mitglied >= 0 && cent)
                gutschreiben({kasse, folgejahr, -1, b.datum().toString(), b.vorgang().toString(), *cent, e.jahr, mitglied, herkunft});
        }
    }
    return k;
}

} // namespace mitgliedskonto
