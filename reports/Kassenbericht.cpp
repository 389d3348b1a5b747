// The report figures are reckoned in cents from the amounts as the ledger view shows them; only the
// closing balance is taken from the ledger view's own single-precision sum, so any gap shows.
#include "Kassenbericht.h"

#include "Kontoansicht.h"
#include "Ordnung.h"
#include "Zahlen.h"
#include "Zeichnen.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kassenbericht {

QString euro(qint64 c) { return zahlen::euro(c); }

namespace {

// Markers looked for in a Vorgang, case-sensitively. The first two mark a carried balance at the
// start of the text, the third a statement payment anywhere in it.
const QString kUebertrag = QStringLiteral("Übertrag Saldo");
const QString kAnfangsbestand = QStringLiteral("Anfangsbestand");
const QString kAbrechnung = QStringLiteral("Abrechnung");

// The group of a Vorgang: kAbrechnungen, a List9 text, or the empty text for "Sonstige".
// A recurring payee comes first, so a supplier's bill ("Eon Avacon Abrechnung 2012") is not taken for a
// member's statement payment.
QString gruppe(QStringView vorgang, const QStringList& wiederkehrend)
{
    // The longest matching payee wins, whatever its place in the list. If the list held "Eon" and
    // "Eon Avacon", the bill "Eon Avacon Abrechnung 2012" would go to the latter, 10 characters
    // against 3. Of two matches of equal length the earlier stays, and an empty list entry never
    // matches because its size is not greater than 0.
    QString beste;
    for (const QString& w : wiederkehrend)
        if (w.size() > beste.size() && vorgang.contains(w, Qt::CaseSensitive))
            beste = w;
    if (beste.isEmpty() && vorgang.contains(kAbrechnung, Qt::CaseSensitive))
        return kAbrechnungen;
    return beste;
}

// Posts in the order: statement payments, List9 in its order, "Sonstige".
std::vector<Posten> geordnet(const std::map<QString, Posten>& gruppen, const QStringList& wiederkehrend,
                             const QString& sonstige)
{
    std::vector<Posten> liste;
    // The map sorts its keys by text, so the printed order comes from this list instead. The empty
    // key stands last for "Sonstige". Every key that gruppe can return is in the list, so no group
    // gets lost on the way.
    QStringList reihenfolge;
    reihenfolge << kAbrechnungen << wiederkehrend << QString();
    for (const QString& g : reihenfolge) {
        const auto it = gruppen.find(g);
        // A group without bookings has no entry in the map and leaves no line in the report.
        if (it == gruppen.end())
            continue;
        Posten p = it->second;
        // The text is set only here; while the sums are gathered the group is known by its map key
        // alone.
        p.text = g.isEmpty() ? sonstige : g;
        liste.push_back(p);
    }
    return liste;
}

} // namespace

Kontobericht kontoAuswerten(const Buchungen& buchungen)
{
    Kontobericht b;
    // Sorting needs a copy, as the ledger itself must stay as it is. It comes before the balance
    // because a single-precision sum can change in its last digits with the order of the
    // additions.
    Buchungen geordnet_ = buchungen;
    ordnung::NachDatumOrdnen(geordnet_);
    b.saldo = buchung::saldo(geordnet_);
    // A balance that cannot be expressed in cents counts as 0, and the check in pruefung then
    // shows the gap.
    b.endbestand = zahlen::cent(b.saldo).value_or(0);

    const QStringList wiederkehrend = kontoansicht::wiederkehrendeVorgaenge();
    std::map<QString, Posten> ein, aus;
    for (const Buchung& buchung : std::as_const(geordnet_)) {
        qint64 e = 0, a = 0;
        // A row whose amounts cannot be read goes into no sum; it is only counted, so that the
        // report can mention it.
        if (!buchung::centBetraege(buchung, e, a)) {
            ++b.unlesbar;
            continue;
        }
        ++b.buchungen;
        const QStringView vorgang = buchung.vorgang();
        // The first year's opening balance, booked as the ledger's first warning advises, is no income.
        if (vorgang.startsWith(kUebertrag) || vorgang.trimmed().startsWith(kAnfangsbestand)) {
            // Carried balances stay out of income and expenses. One booked as an expense lowers
            // the figure: 1.500,00 in and 200,00 out give 150000 - 20000 = 130000 cents. The row
            // has already been counted in buchungen, so a ledger holding nothing but its
            // carry-over is not reported as empty.
            b.uebertrag += e - a;
            continue;
        }
        const QString g = gruppe(vorgang, wiederkehrend);
        // Income and expense are handled independently, so a booking with both amounts appears in
        // a post on either side. The test against 0 also keeps the map access from creating an
        // empty post for the side that has no amount.
        if (e != 0) {
            Posten& p = ein[g];
            ++p.anzahl;
            p.summe += e;
            b.summeEinnahmen += e;
        }
        if (a != 0) {
            Posten& p = aus[g];
            ++p.anzahl;
            p.summe += a;
            b.summeAusgaben += a;
        }
    }
    b.einnahmen = geordnet(ein, wiederkehrend, kSonstigeEinnahmen);
    b.ausgaben = geordnet(aus, wiederkehrend, kSonstigeAusgaben);
    return b;
}

namespace {

Zahlungsposten zahlungsposten(const mitgliedskonto::Zahlung& z)
{
    // The last two fields, member and candidates, stay empty here; mitgliederAuswerten fills in
    // whichever applies.
    return {z.kasse, z.datum, z.vorgang, z.cent, {}, {}};
}

} // namespace

Mitgliederbericht mitgliederAuswerten(const mitgliedskonto::Kontenstand& stand, const std::vector<Mitglied>& mitglieder,
                                      const std::vector<Mitglied>& vorjahr)
{
    // Empty if no previous year can be reckoned from the year's text. The check in liste then
    // keeps a payment with an empty statement year from matching it and being looked up among last
    // year's members.
    const QString letztesJahr = zahlen::jahrPlus(stand.jahr, -1);
    // The member list a payment's member index refers to.
    const auto liste = [&](const QString& abrechnungsjahr) -> const std::vector<Mitglied>* {
        if (abrechnungsjahr == stand.jahr)
            return &mitglieder;
        if (!letztesJahr.isEmpty() && abrechnungsjahr == letztesJahr)
            return &vorjahr;
        return nullptr;
    };
    const auto mitglied = [](const std::vector<Mitglied>* l, qsizetype i) -> const Mitglied* {
        // A missing list, a negative index or one past the end gives a null pointer, so callers
        // test the result instead of the index. The pointer leads into the caller's vector and is
        // used only while this function runs.
        return l && i >= 0 && i < static_cast<qsizetype>(l->size()) ? &(*l)[static_cast<std::size_t>(i)] : nullptr;
    };

    Mitgliederbericht m;
    for (const mitgliedskonto::Konto& k : stand.konten) {
        const Mitglied* person = mitglied(&mitglieder, k.mitglied);
        if (!person)
            continue;
        // Without a statement amount nothing can be called open or paid. The member is only
        // counted, and any payments on the account are left out of the following-year figures
        // below.
        if (!k.soll) {
            ++m.ohneBetrag;
            continue;
        }
        for (const mitgliedskonto::Zahlung& z : k.zahlungen)
            if (z.kontojahr != stand.jahr) {
                // Counts payments booked in a ledger year other than the reported one. They feed
                // the note below the member tables that explains why Bezahlt can exceed what this
                // year's ledgers show.
                ++m.folgejahrAnzahl;
                m.summeFolgejahr += z.cent;
            }
        const Mitgliedsposten p{person->gartennummer().toString(), person->anzeigename(), *k.soll, k.bezahlt, k.offen(),
                                k.zustand()};
        // The sign decides the list: above 0 the member owes, below 0 the member has a credit, and
        // an account at exactly 0 appears in neither. Credits keep their minus sign, so
        // summeGuthaben is never above 0.
        if (p.offen > 0) {
            m.summeOffen += p.offen;
            m.offen.push_back(p);
        } else if (p.offen < 0) {
            m.summeGuthaben += p.offen;
            m.guthaben.push_back(p);
        }
    }
    for (const mitgliedskonto::OffeneZahlung& o : stand.unzugeordnet) {
        Zahlungsposten p = zahlungsposten(o.zahlung);
        // The candidates are positions in the member list of the payment's own statement year.
        // Looked up in the other year's list, the same index could name a different person. A
        // candidate that is not found is left out, but the payment stays listed and counted.
        const std::vector<Mitglied>* l = liste(o.zahlung.abrechnungsjahr);
        for (const qsizetype i : o.kandidaten)
            if (const Mitglied* k = mitglied(l, i))
                p.kandidaten << QStringLiteral("%1 (%2)").arg(k->anzeigename(), k->gartennummer().toString());
        m.summeUnzugeordnet += p.cent;
        m.unzugeordnet.push_back(std::move(p));
    }
    for (const mitgliedskonto::Zahlung& z : stand.vorjahr) {
        Zahlungsposten p = zahlungsposten(z);
        // If the member cannot be found the name stays empty, and the amount still counts towards
        // the sum.
        if (const Mitglied* k = mitglied(liste(z.abrechnungsjahr), z.mitglied))
            p.mitglied = k->anzeigename();
        m.summeVorjahr += p.cent;
        m.vorjahr.push_back(std::move(p));
    }
    return m;
}

Bericht auswerten(const Konten& konten, const mitgliedskonto::Kontenstand& stand, const std::vector<Mitglied>& mitglieder,
                  const std::vector<Mitglied>& vorjahr, const QString& vereinsname, const Vereinsdaten& verein, QDate heute)
{
    // Works on the ledgers as they are in memory, unsaved bookings included; ungespeichert makes
    // the report say so. The date heute is only passed on for printing and leaves out no booking.
    Bericht b;
    b.verein = vereinsname;
    b.jahr = konten.jahr();
    b.bankname = verein.bankname;
    b.kassenwart = verein.kassenwartName;
    b.stand = heute;
    b.ungespeichert = konten.KontoGeaendert();
    b.kontoUnlesbar = konten.stand().unlesbar(false);
    b.kasseUnlesbar = konten.stand().unlesbar(true);
    b.konto = kontoAuswerten(konten.buchungen(false));
    b.kasse = kontoAuswerten(konten.buchungen(true));
    b.mitglieder = mitgliederAuswerten(stand, mitglieder, vorjahr);
    return b;
}

// ---- The pages ----

namespace {

// 210 mm / 25.4 * 96 gives 793.7 and 297 mm gives 1122.5, both rounded up. The text runs from 76
// to 718, which leaves a margin of 76 on either side.
constexpr int kBreite = 794; // A4 at 96 pixels per inch
constexpr int kHoehe = 1123;
constexpr float kLinks = 76;
constexpr float kRechts = 718;
constexpr float kAnzahlRechts = 560;
constexpr float kOben = 90;
constexpr float kUnten = 1040; // the last line ends above this; the foot stands below

// Width of a text in page pixels as the painter draws it, so a right-aligned text ends on its edge.
float breite(const QString& text, quint8 groesse, bool fett)
{
    // Size and weight must be the ones the text is later drawn with; otherwise the right edge is
    // missed.
    Zeichenschritt schritt;
    schritt.text = text;
    schritt.groesse = groesse;
    schritt.fett = fett;
    return static_cast<float>(zeichnen::textbreite(schritt));
}

// The text, shortened with "…" where it is wider than maxBreite, so it keeps clear of the next column.
QString passend(const QString& text, float maxBreite, quint8 groesse, bool fett)
{
    if (breite(text, groesse, fett) <= maxBreite)
        return text;
    const QString ellipse = QStringLiteral("…");
    // Binary search for the longest beginning that still fits with the ellipse: passt is a length
    // that fits, zuviel one that does not. With 10 characters of which 6 fit, the tries are 5
    // (fits), 7 (too wide) and 6 (fits), and the loop stops at 6 and 7. If not even one character
    // fits, "…" stands alone.
    qsizetype passt = 0;
    qsizetype zuviel = text.size();
    while (zuviel - passt > 1) {
        const qsizetype mitte = (passt + zuviel) / 2;
        if (breite(text.left(mitte).trimmed() + ellipse, groesse, fett) <= maxBreite)
            passt = mitte;
        else
            zuviel = mitte;
    }
    return text.left(passt).trimmed() + ellipse;
}

QString anzahlText(int n) { return n == 1 ? QStringLiteral("1 Buchung") : QStringLiteral("%1 Buchungen").arg(n); }

// A column of a table: a left-aligned text begins at x and ends before bis; a right-aligned one ends at x.
struct Spalte {
    float x = 0;
    // Read only for left-aligned cells; the right-aligned columns below set it to 0.
    float bis = 0;
    bool rechts = false;
};

// Lays lines out from the top of a page downwards and begins a new page where one is full.
class Satz {
public:
    // The first page is opened at once, so m_seiten is never empty while lines are laid out and
    // seite() has a page to return. The report is held by reference and must outlive this object,
    // since every new page reads its head from it.
    explicit Satz(const Bericht& b) : m_bericht(b) { neueSeite(); }

    // Begins a new page when hoehe no longer fits on this one; true when it did.
    bool platz(float hoehe)
    {
        // A line may end exactly on the limit: at 1022 a height of 18 still fits, at 1023 it moves
        // to the next page. The height is not checked again after the change, so a block must not
        // be taller than an empty page, 1040 - 90 = 950.
        if (m_y + hoehe <= kUnten)
            return false;
        neueSeite();
        return true;
    }
    // Moves down without looking at the page end; the next call that goes through platz takes care
    // of it.
    void abstand(float h) { m_y += h; }
    void ueberschrift(const QString& text, quint8 groesse = 12)
    {
        // Keeps a heading from standing alone at the foot of a page. At size 12 it asks for 64:
        // the heading takes 8 + 15.96 + 8 = 31.96, and the rest holds column heads (14) and one
        // row (18).
        platz(groesse * 2.0f + 40);
        m_y += 8;
        seite().text(kLinks, m_y, text, groesse, true);
        m_y += groesse * 1.33f + 8;
    }
    // A line with a label, an optional count and an optional amount, right-aligned in their columns.
    void zeile(const QString& text, const QString& anzahl, const QString& betrag, bool fett = false, float einzug = 0)
    {
        // The label is not shortened, unlike in zellen, so the caller has to keep it short enough
        // for the line. The indent moves the label only; count and amount keep their right edges.
        platz(kZeile);
        seite().text(kLinks + einzug, m_y, text, kGroesse, fett);
        if (!anzahl.isEmpty())
            seite().text(kAnzahlRechts - breite(anzahl, kGroesse, fett), m_y, anzahl, kGroesse, fett);
        if (!betrag.isEmpty())
            seite().text(kRechts - breite(betrag, kGroesse, fett), m_y, betrag, kGroesse, fett);
        m_y += kZeile;
    }
    // One line of a table: each cell in its column, a left-aligned one shortened to its column's width.
    void zellen(const std::vector<Spalte>& spalten, const QStringList& texte, quint8 groesse, bool fett, float hoehe)
    {
        platz(hoehe);
        // Stops at the shorter of the two lists, so a text without a column is not printed. An
        // empty cell draws nothing, yet its column keeps its place.
        for (qsizetype i = 0; i < texte.size() && i < static_cast<qsizetype>(spalten.size()); ++i) {
            const Spalte& sp = spalten[static_cast<std::size_t>(i)];
            const QString& t = texte[i];
            if (t.isEmpty())
                continue;
            if (sp.rechts)
                seite().text(sp.x - breite(t, groesse, fett), m_y, t, groesse, fett);
            else
                seite().text(sp.x, m_y, passend(t, sp.bis - sp.x, groesse, fett), groesse, fett);
        }
        m_y += hoehe;
    }
    // A thin line over the amount columns from von, as under a column of figures before its sum.
    void summenstrich(float von = kRechts - 130)
    {
        // There is no page check here: the line belongs to what stands above it. A caller that
        // wants line and sum together reserves 4 plus the height of the sum row beforehand, as
        // tabelle does.
        seite().linie(static_cast<int>(von), static_cast<int>(m_y + 1), static_cast<int>(kRechts), static_cast<int>(m_y + 1));
        m_y += 4;
    }
    // The reference points into m_seiten and can become invalid when a new page is added. Fetch it
    // afresh after anything that may call platz.
    Seite& seite() { return m_seiten.back(); }
    float y() const { return m_y; }
    void setzeY(float y) { m_y = y; }

    // The pages with their head and foot: "Seite n von m".
    std::vector<Seite> fertig()
    {
        // The total is known only now, so the feet are added at the end. They stand at 1123 - 60 =
        // 1063, below the limit for lines. The pages are moved out, which leaves this object
        // without any; nothing may be laid out after this call.
        const int n = static_cast<int>(m_seiten.size());
        for (int i = 0; i < n; ++i) {
            Seite& s = m_seiten[static_cast<std::size_t>(i)];
            const QString fuss = QStringLiteral("Seite %1 von %2").arg(i + 1).arg(n);
            s.text(kRechts - breite(fuss, 8, false), kHoehe - 60, fuss, 8, false);
        }
        return std::move(m_seiten);
    }

    // Public because tabelle reserves its rows with them. An empty page holds 52 lines of this
    // height, 950 / 18 rounded down.
    static constexpr quint8 kGroesse = 10;
    static constexpr float kZeile = 18;

private:
    void neueSeite()
    {
        // The head is drawn directly on the new page, above kOben, so it takes no room from the
        // lines. Resetting m_y belongs to the page change; without it the next line would ask for
        // yet another page.
        Seite s;
        s.breite = kBreite;
        s.hoehe = kHoehe;
        const QString kopf = QStringLiteral("Kassenbericht %1").arg(m_bericht.jahr) +
                             (m_bericht.verein.isEmpty() ? QString() : QStringLiteral(" – ") + m_bericht.verein);
        s.text(kLinks, 50, kopf, 8, false);
        const QString stand = QStringLiteral("Stand %1").arg(m_bericht.stand.toString(QStringLiteral("dd.MM.yyyy")));
        s.text(kRechts - breite(stand, 8, false), 50, stand, 8, false);
        s.linie(static_cast<int>(kLinks), 66, static_cast<int>(kRechts), 66);
        m_seiten.push_back(std::move(s));
        m_y = kOben;
    }

    const Bericht& m_bericht;
    std::vector<Seite> m_seiten;
    float m_y = kOben;
};

// A worked case: between 131.072 and 262.144 a single moves in steps of 1/64, about 1.6 cents, so
// not every cent amount can be held there.
const QString kErklaerung =
    QStringLiteral("Die Kontoführung rechnet ihren Kontostand auf etwa 7 Stellen genau, die Rechnung jede Buchung auf den Cent.");

void pruefung(Satz& s, qint64 rechnerisch, qint64 endbestand)
{
    s.zeile(QStringLiteral("Übertrag + Einnahmen − Ausgaben = Endbestand"), QString(), euro(rechnerisch));
    // Compared to the cent, without tolerance. A reckoning of 1234567 against a closing balance of
    // 1234570 prints a difference of 3 cents; it is positive when the ledger's balance is the
    // higher one.
    if (rechnerisch == endbestand)
        s.zeile(QStringLiteral("Die Rechnung stimmt mit dem Kontostand der Kontoführung überein."), QString(), QString(),
                false, 12);
    else {
        s.zeile(QStringLiteral("Differenz (Kontostand der Kontoführung − Rechnung)"), QString(),
                euro(endbestand - rechnerisch), true, 12);
        // The auditor learns where the cents come from: the ledger view's running balance is a single
        // (about seven digits), the reckoning adds the printed amounts exactly.
        s.zeile(kErklaerung, QString(), QString(), false, 12);
    }
}

void seite(Satz& s, const Posten& p) { s.zeile(p.text, anzahlText(p.anzahl), euro(p.summe), false, 12); }

void kontoteil(Satz& s, const QString& titel, const Kontobericht& k, const QString& vorjahr, const QString& unlesbar,
               const QString& fehlt)
{
    // The sums are printed even for an account without bookings, so bank and cash have the same
    // layout and can be compared line by line.
    s.ueberschrift(titel);
    // A missing file is mentioned only if there are no rows either. Bookings that have been
    // entered but not yet saved can exist before the file does, and the sentence would then
    // mislead.
    if (!fehlt.isEmpty() && k.buchungen == 0 && k.unlesbar == 0)
        s.zeile(QStringLiteral("Die Datei \"%1\" ist noch nicht angelegt; ein Übertrag aus %2 ist darum nicht enthalten.")
                    .arg(fehlt, vorjahr),
                QString(), QString(), true, 12);
    if (!unlesbar.isEmpty())
        s.zeile(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden; ihre Buchungen fehlen hier.").arg(unlesbar),
                QString(), QString(), true, 12);
    if (k.buchungen == 0 && k.unlesbar == 0)
        s.zeile(QStringLiteral("Keine Buchungen in diesem Jahr."), QString(), QString(), false, 12);
    s.zeile(QStringLiteral("Übertrag aus %1").arg(vorjahr), QString(), euro(k.uebertrag), true);
    // Set only where the ledger reports a deviation. With a carry-over of 500,00 and a previous
    // closing balance of 480,00 the line names 20,00. The single arg() call fills both places of
    // %1.
    if (k.vorjahresendbestand)
        s.zeile(QStringLiteral("Kontostand Ende %1 laut Kontoführung %1: %2 – der Übertrag weicht um %3 ab.")
                    .arg(vorjahr, euro(*k.vorjahresendbestand), euro(k.uebertrag - *k.vorjahresendbestand)),
                QString(), QString(), true, 12);
    s.abstand(4);
    s.zeile(QStringLiteral("Einnahmen"), QString(), QString(), true);
    for (const Posten& p : k.einnahmen)
        seite(s, p);
    if (!k.einnahmen.empty())
        s.summenstrich();
    s.zeile(QStringLiteral("Summe Einnahmen"), QString(), euro(k.summeEinnahmen), true);
    s.abstand(4);
    s.zeile(QStringLiteral("Ausgaben"), QString(), QString(), true);
    for (const Posten& p : k.ausgaben)
        seite(s, p);
    if (!k.ausgaben.empty())
        s.summenstrich();
    s.zeile(QStringLiteral("Summe Ausgaben"), QString(), euro(k.summeAusgaben), true);
    s.abstand(4);
    s.zeile(QStringLiteral("Endbestand (Kontostand der Kontoführung)"), QString(), euro(k.endbestand), true);
    pruefung(s, k.rechnerisch(), k.endbestand);
    if (k.unlesbar > 0)
        s.zeile(QStringLiteral("%1 Zeile(n) sind keine lesbare Buchung und zählen nicht mit, wie in der Kontoführung.")
                    .arg(k.unlesbar),
                QString(), QString(), false, 12);
}

// The columns of the member tables: garden number, name, state, then due, paid and open on the right.
constexpr float kNummer = kLinks + 12;
constexpr float kName = kLinks + 48;
// The columns are reckoned from the right edge: due ends at 718 - 192 = 526, paid at 622, the
// amounts begin at 430 and the state at 326. That leaves the name 124 to 318; a wider amount
// column takes its room from the names, three times over.
constexpr float kBetragsbreite = 96; // room of an amount column ("1.234.567,89 €"), a gap before it included
constexpr float kSollRechts = kRechts - 2 * kBetragsbreite;
constexpr float kBezahltRechts = kRechts - kBetragsbreite;
constexpr float kBetraege = kSollRechts - kBetragsbreite; // where the amount columns begin
constexpr float kZustand = kBetraege - 104;               // "teilweise bezahlt" and a gap
const std::vector<Spalte> kMitgliedsspalten = {
    {kNummer, kName - 6, false}, {kName, kZustand - 8, false}, {kZustand, kBetraege, false},
    {kSollRechts, 0, true},      {kBezahltRechts, 0, true},    {kRechts, 0, true}};

// The columns of the entries listed by themselves: date, ledger, member or Vorgang, Vorgang, amount.
constexpr float kBuch = kLinks + 88;
constexpr float kVorgang = kLinks + 156;
constexpr float kVorjahrVorgang = kLinks + 320;
// The same 588 as the default start of summenstrich.
constexpr float kBetragLinks = kRechts - 130;
const std::vector<Spalte> kZahlungsspalten = {
    {kNummer, kBuch - 6, false}, {kBuch, kVorgang - 8, false}, {kVorgang, kBetragLinks, false}, {kRechts, 0, true}};
// Here the member takes the place at kVorgang, 232 to 388, and the Vorgang moves right to 396,
// where it has 192 left instead of 356.
const std::vector<Spalte> kVorjahrsspalten = {{kNummer, kBuch - 6, false},
                                              {kBuch, kVorgang - 8, false},
                                              {kVorgang, kVorjahrVorgang - 8, false},
                                              {kVorjahrVorgang, kBetragLinks, false},
                                              {kRechts, 0, true}};

constexpr quint8 kKopfgroesse = 8;
constexpr float kKopfzeile = 14;

struct Tabellenzeile {
    QStringList zellen;
    QString zusatz; // a line of its own under the third column, kept on the page with its row
};

// A table under its heading, its column heads repeated where it runs on to the next page, closed by a
// sum line whose label stands left of the first amount column.
void tabelle(Satz& s, const QString& titel, const std::vector<Spalte>& spalten, const QStringList& kopf,
             const std::vector<Tabellenzeile>& zeilen, const QStringList& summe, float betraegeAb)
{
    // A list that runs on to the next page says there what it is, so no page holds names and amounts
    // (or their sum) without their heading.
    const QString fortsetzung = titel + QStringLiteral(" (Fortsetzung)");
    // Has to run before each row and before the sum, with the full height of what follows. If the
    // page change were left to the platz call inside zellen, the rows would go on without heading
    // and column heads.
    const auto weiter = [&](float hoehe) {
        if (s.platz(hoehe)) {
            s.ueberschrift(fortsetzung);
            s.zellen(spalten, kopf, kKopfgroesse, false, kKopfzeile);
        }
    };
    s.ueberschrift(titel);
    s.zellen(spalten, kopf, kKopfgroesse, false, kKopfzeile);
    // Needs at least three columns. The extra line may run across the amount columns up to the
    // right edge, as it carries no amount itself.
    const std::vector<Spalte> zusatzspalte = {{spalten[2].x, kRechts, false}};
    for (const Tabellenzeile& z : zeilen) {
        // A row with an extra line asks for 36 at once, so the two are not torn apart.
        weiter(z.zusatz.isEmpty() ? Satz::kZeile : 2 * Satz::kZeile);
        s.zellen(spalten, z.zellen, Satz::kGroesse, false, Satz::kZeile);
        if (!z.zusatz.isEmpty())
            s.zellen(zusatzspalte, {z.zusatz}, Satz::kGroesse, false, Satz::kZeile);
    }
    // 4 for the line and 18 for the sum, so that both land on the same page.
    weiter(Satz::kZeile + 4);
    s.summenstrich(betraegeAb);
    // The label gets everything left of the amounts, followed by the right-aligned columns in
    // their order. summe must therefore hold one label and then one amount for each right-aligned
    // column: three for the member tables, one for the payments.
    std::vector<Spalte> summenspalten = {{kLinks, betraegeAb - 8, false}};
    for (const Spalte& sp : spalten)
        if (sp.rechts)
            summenspalten.push_back(sp);
    s.zellen(summenspalten, summe, Satz::kGroesse, true, Satz::kZeile);
}

QString mitgliederText(std::size_t n) { return n == 1 ? QStringLiteral("1 Mitglied") : QStringLiteral("%1 Mitglieder").arg(n); }
QString buchungenText(std::size_t n) { return anzahlText(static_cast<int>(n)); }
QString buch(bool kasse) { return kasse ? QStringLiteral("Kasse") : QStringLiteral("Bank"); }

void mitgliederteil(Satz& s, const QString& titel, const std::vector<Mitgliedsposten>& posten, bool mitZustand,
                    const QString& letzteSpalte, const QString& leer, const QString& summentext)
{
    if (posten.empty()) {
        s.ueberschrift(titel);
        s.zeile(leer, QString(), QString(), false, 12);
        return;
    }
    std::vector<Tabellenzeile> zeilen;
    // Added up from the listed rows only, so due and paid in the sum line cover the members of
    // this table and not the whole club.
    qint64 soll = 0, bezahlt = 0, offen = 0;
    for (const Mitgliedsposten& p : posten) {
        // Without mitZustand the cell and its column head are empty, but the column stays, so the
        // amounts stand at the same place in both member tables.
        zeilen.push_back({{p.gartennummer, p.name, mitZustand ? mitgliedskonto::zustandText(p.zustand) : QString(),
                           euro(p.soll), euro(p.bezahlt), euro(p.offen)},
                          {}});
        soll += p.soll;
        bezahlt += p.bezahlt;
        offen += p.offen;
    }
    tabelle(s, titel, kMitgliedsspalten,
            {QStringLiteral("Nr."), QStringLiteral("Mitglied"), mitZustand ? QStringLiteral("Stand") : QString(),
             QStringLiteral("Abrechnung"), QStringLiteral("Bezahlt"), letzteSpalte},
            zeilen, {summentext.arg(mitgliederText(posten.size())), euro(soll), euro(bezahlt), euro(offen)}, kBetraege);
}

// The entries that read as statement payments but count for nobody: the auditors see each of them.
void unzugeordnetTeil(Satz& s, const Mitgliederbericht& m)
{
    const QString titel = QStringLiteral("Nicht zugeordnete Zahlungen");
    // The empty case is stated in words, so the reader can tell that there was nothing to list.
    if (m.unzugeordnet.empty()) {
        s.ueberschrift(titel);
        s.zeile(QStringLiteral("Jede Zahlung einer Abrechnung ist einem Mitglied zugeordnet."), QString(), QString(), false, 12);
        return;
    }
    std::vector<Tabellenzeile> zeilen;
    for (const Zahlungsposten& p : m.unzugeordnet)
        zeilen.push_back({{p.datum, buch(p.kasse), p.vorgang, euro(p.cent)},
                          p.kandidaten.isEmpty() ? QString()
                                                 : QStringLiteral("Möglich: ") + p.kandidaten.join(QStringLiteral(", "))});
    tabelle(s, titel, kZahlungsspalten,
            {QStringLiteral("Datum"), QStringLiteral("Bank/Kasse"), QStringLiteral("Vorgang"), QStringLiteral("Betrag")},
            zeilen,
            {QStringLiteral("Summe nicht zugeordnete Zahlungen (%1)").arg(buchungenText(m.unzugeordnet.size())),
             euro(m.summeUnzugeordnet)},
            kBetragLinks);
}

// This year's income that pays last year's statements.
void vorjahrTeil(Satz& s, const Mitgliederbericht& m, const QString& vorjahr)
{
    // Unlike the unassigned payments, this section disappears entirely when it has no entries.
    if (m.vorjahr.empty())
        return;
    std::vector<Tabellenzeile> zeilen;
    for (const Zahlungsposten& p : m.vorjahr)
        zeilen.push_back({{p.datum, buch(p.kasse), p.mitglied, p.vorgang, euro(p.cent)}, {}});
    tabelle(s, QStringLiteral("Zahlungen für Abrechnungen %1").arg(vorjahr), kVorjahrsspalten,
            {QStringLiteral("Datum"), QStringLiteral("Bank/Kasse"), QStringLiteral("Mitglied"), QStringLiteral("Vorgang"),
             QStringLiteral("Betrag")},
            zeilen, {QStringLiteral("Summe für %1 (%2)").arg(vorjahr, buchungenText(m.vorjahr.size())), euro(m.summeVorjahr)},
            kBetragLinks);
}

void unterschriften(Satz& s, const Bericht& b)
{
    constexpr float kBlock = 74;
    // Reserves the whole block of 40 + 3 * 74 = 262, so the signatures are not split over two
    // pages. The heading uses about 32 of it and the three rows 222.
    s.platz(40 + 3 * kBlock);
    s.ueberschrift(QStringLiteral("Unterschriften"));
    const QStringList rollen = {QStringLiteral("Kassenwart"), QStringLiteral("Kassenprüfer"), QStringLiteral("Kassenprüfer")};
    for (int i = 0; i < rollen.size(); ++i) {
        // The signing line lies 36 below the start of the row, which leaves room to write; the
        // small captions follow 4 below it.
        const float linie = s.y() + 36;
        s.seite().linie(static_cast<int>(kLinks), static_cast<int>(linie), 320, static_cast<int>(linie));
        s.seite().linie(360, static_cast<int>(linie), static_cast<int>(kRechts), static_cast<int>(linie));
        s.seite().text(kLinks, linie + 4, QStringLiteral("Ort, Datum"), 8, false);
        QString rolle = rollen[i];
        // Only the first row, the Kassenwart, gets a name from the club data, and only if it is
        // more than blanks.
        if (i == 0 && !b.kassenwart.trimmed().isEmpty())
            rolle += QStringLiteral(" (") + b.kassenwart.trimmed() + u')';
        s.seite().text(360, linie + 4, rolle, 8, false);
        // Advances without a page check and relies on the room reserved above; another role in the
        // list needs a larger reservation.
        s.setzeY(s.y() + kBlock);
    }
}

} // namespace

std::vector<Seite> seiten(const Bericht& b)
{
    Satz s(b);
    // If the previous year cannot be reckoned, the wording changes so that "Übertrag aus dem
    // Vorjahr" still reads as a sentence.
    const QString vorjahr = zahlen::jahrPlus(b.jahr, -1).isEmpty() ? QStringLiteral("dem Vorjahr") : zahlen::jahrPlus(b.jahr, -1);
    // Drawn directly because zeile knows only one text size. The page is still empty here, so no
    // room has to be checked.
    s.seite().text(kLinks, s.y(), QStringLiteral("Kassenbericht %1").arg(b.jahr), 18, true);
    s.abstand(34);
    if (!b.verein.isEmpty()) {
        s.seite().text(kLinks, s.y(), b.verein, 12, false);
        s.abstand(24);
    }
    s.zeile(QStringLiteral("Stand der Kontoführung am %1").arg(b.stand.toString(QStringLiteral("dd.MM.yyyy"))),
            QString(), QString());
    if (!b.abgeschlossenAm.isEmpty())
        s.zeile(QStringLiteral("Das Jahr ist abgeschlossen am %1.").arg(b.abgeschlossenAm), QString(), QString(), true);
    if (b.ungespeichert)
        s.zeile(QStringLiteral("Die Kontoführung enthält Buchungen, die noch nicht gespeichert sind."), QString(),
                QString(), true);

    kontoteil(s, b.bankname.trimmed().isEmpty() ? QStringLiteral("Bankkonto")
                                                : QStringLiteral("Bankkonto (%1)").arg(b.bankname.trimmed()),
              b.konto, vorjahr, b.kontoUnlesbar, b.kontoFehlt);
    kontoteil(s, QStringLiteral("Handkasse"), b.kasse, vorjahr, b.kasseUnlesbar, b.kasseFehlt);

    s.ueberschrift(QStringLiteral("Bankkonto und Handkasse zusammen"));
    // The accounts are added as booked, without netting: 100,00 booked out of the bank and into
    // the cash box raises income and expenses by 100,00 each and leaves the closing balance
    // unchanged.
    const qint64 uebertrag = b.konto.uebertrag + b.kasse.uebertrag;
    const qint64 einnahmen = b.konto.summeEinnahmen + b.kasse.summeEinnahmen;
    const qint64 ausgaben = b.konto.summeAusgaben + b.kasse.summeAusgaben;
    const qint64 endbestand = b.konto.endbestand + b.kasse.endbestand;
    s.zeile(QStringLiteral("Übertrag aus %1").arg(vorjahr), QString(), euro(uebertrag));
    s.zeile(QStringLiteral("Einnahmen"), QString(), euro(einnahmen));
    s.zeile(QStringLiteral("Ausgaben"), QString(), euro(ausgaben));
    s.zeile(QStringLiteral("Endbestand"), QString(), euro(endbestand), true);
    // Gaps of opposite sign cancel here: +2 cents at the bank and -2 in the cash box read as
    // agreement, so the checks within the two accounts remain the finer ones.
    pruefung(s, uebertrag + einnahmen - ausgaben, endbestand);

    const Mitgliederbericht& m = b.mitglieder;
    mitgliederteil(s, QStringLiteral("Offene Posten"), m.offen, true, QStringLiteral("Offen"),
                   QStringLiteral("Keine offenen Posten."), QStringLiteral("Summe offene Posten (%1)"));
    mitgliederteil(s, QStringLiteral("Guthaben der Mitglieder"), m.guthaben, false, QStringLiteral("Guthaben"),
                   QStringLiteral("Keine Guthaben."), QStringLiteral("Summe Guthaben (%1)"));
    // Stands after both member tables because these members appear in neither of them.
    if (m.ohneBetrag > 0)
        s.zeile(QStringLiteral("Für %1 Mitglied(er) liegt kein Abrechnungsbetrag vor.").arg(m.ohneBetrag), QString(),
                QString(), false, 12);
    if (m.folgejahrAnzahl > 0)
        s.zeile(QStringLiteral("Bezahlt enthält %1 aus Bankkonto und Handkasse %2: %3.")
                    .arg(m.folgejahrAnzahl == 1 ? QStringLiteral("1 Zahlung") : QStringLiteral("%1 Zahlungen").arg(m.folgejahrAnzahl),
                         zahlen::jahrPlus(b.jahr, 1), euro(m.summeFolgejahr)),
                QString(), QString(), false, 12);
    unzugeordnetTeil(s, m);
    vorjahrTeil(s, m, vorjahr);

    unterschriften(s, b);
    // Must stay the last step, as the page numbers need the final count.
    return s.fertig();
}

} // namespace kassenbericht
