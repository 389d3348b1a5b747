// The report figures are reckoned in cents from the amounts as the ledger view shows them; only the
// closing balance is taken from the ledger view's own single-precision sum, so any gap shows.
#include "Kassenbericht.h"

#include "Kontoansicht.h"
#include "Ordnung.h"
#include "Zahlen.h"
#include "Zahlungsmarken.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>

namespace kassenbericht {

QString euro(qint64 c) { return zahlen::euro(c); }

bool centBetraege(const Buchung& buchung, qint64& einzahlung, qint64& abheben)
{
    const auto& b = buchung.betraege();
    if (!b)
        return false;
    const auto e = zahlen::cent(b->einzahlung);
    const auto a = zahlen::cent(b->abheben);
    if (!e || !a)
        return false;
    einzahlung = *e;
    abheben = *a;
    return true;
}

namespace {

const QString kUebertrag = QStringLiteral("Übertrag Saldo");
const QString kAbrechnung = QStringLiteral("Abrechnung");

// The group of a Vorgang: kAbrechnungen, a List9 text, or the empty text for "Sonstige".
// A recurring payee comes first, so a supplier's bill ("Eon Avacon Abrechnung 2012") is not taken for a
// member's statement payment.
QString gruppe(QStringView vorgang, const QStringList& wiederkehrend)
{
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
    QStringList reihenfolge;
    reihenfolge << kAbrechnungen << wiederkehrend << QString();
    for (const QString& g : reihenfolge) {
        const auto it = gruppen.find(g);
        if (it == gruppen.end())
            continue;
        Posten p = it->second;
        p.text = g.isEmpty() ? sonstige : g;
        liste.push_back(p);
    }
    return liste;
}

} // namespace

Kontobericht kontoAuswerten(const Buchungen& buchungen)
{
    Kontobericht b;
    Buchungen geordnet_ = buchungen;
    ordnung::NachDatumOrdnen(geordnet_);
    b.saldo = buchung::saldo(geordnet_);
    b.endbestand = zahlen::cent(b.saldo).value_or(0);

    const QStringList wiederkehrend = kontoansicht::wiederkehrendeVorgaenge();
    std::map<QString, Posten> ein, aus;
    for (const Buchung& buchung : std::as_const(geordnet_)) {
        qint64 e = 0, a = 0;
        if (!centBetraege(buchung, e, a)) {
            ++b.unlesbar;
            continue;
        }
        ++b.buchungen;
        const QStringView vorgang = buchung.vorgang();
        if (vorgang.startsWith(kUebertrag)) {
            b.uebertrag += e - a;
            continue;
        }
        const QString g = gruppe(vorgang, wiederkehrend);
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

std::vector<bool> bezahlt(const std::vector<Mitglied>& mitglieder, const Buchungen& konto, const Buchungen& kasse)
{
    return zahlungsmarken::bezahlt(namenszeilen(mitglieder), konto, kasse);
}

Mitgliederbericht mitgliederAuswerten(const std::vector<Mitglied>& mitglieder, const std::vector<abrechnung::Gesamtsumme>& summen,
                                      const std::vector<bool>& bezahltListe)
{
    Mitgliederbericht m;
    for (std::size_t i = 0; i < mitglieder.size(); ++i) {
        const Mitglied& mitglied = mitglieder[i];
        const auto summe = i < summen.size() ? summen[i].cent() : std::nullopt;
        if (!summe) {
            ++m.ohneBetrag;
            continue;
        }
        Mitgliedsposten p{mitglied.gartennummer().toString(), (mitglied.vorname().toString() + u' ' + mitglied.gedruckterName()).trimmed(),
                           *summe};
        const bool markiert = i < bezahltListe.size() && bezahltListe[i];
        if (*summe >= 1 && !markiert) {
            m.summeOffen += *summe;
            m.offen.push_back(p);
        } else if (*summe < 0) {
            m.summeGuthaben += *summe;
            m.guthaben.push_back(p);
        }
    }
    return m;
}

Bericht auswerten(const Konten& konten, const std::vector<Mitglied>& mitglieder,
                  const std::vector<abrechnung::Gesamtsumme>& summen, const QString& vereinsname,
                  const Vereinsdaten& verein, QDate heute)
{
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
    b.mitglieder = mitgliederAuswerten(mitglieder, summen, bezahlt(mitglieder, konten.buchungen(false), konten.buchungen(true)));
    return b;
}

// ---- The pages ----

namespace {

constexpr int kBreite = 794; // A4 at 96 pixels per inch
constexpr int kHoehe = 1123;
constexpr float kLinks = 76;
constexpr float kRechts = 718;
constexpr float kAnzahlRechts = 560;
constexpr float kOben = 90;
constexpr float kUnten = 1040; // the last line ends above this; the foot stands below

// Width of a text in page pixels as the painter draws it: the page font at its size on a 96-dpi page.
float breite(const QString& text, quint8 groesse, bool fett)
{
    QImage flaeche(1, 1, QImage::Format_RGB32);
    flaeche.setDotsPerMeterX(3780);
    flaeche.setDotsPerMeterY(3780);
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), schriftname(Schrift::Arial)});
    f.setPointSizeF(groesse);
    f.setBold(fett);
    f.setKerning(false);
    return static_cast<float>(QFontMetricsF(f, &flaeche).horizontalAdvance(text));
}

QString anzahlText(int n) { return n == 1 ? QStringLiteral("1 Buchung") : QStringLiteral("%1 Buchungen").arg(n); }

// Lays lines out from the top of a page downwards and begins a new page where one is full.
class Satz {
public:
    explicit Satz(const Bericht& b) : m_bericht(b) { neueSeite(); }

    // Begins a new page when hoehe no longer fits on this one; true when it did.
    bool platz(float hoehe)
    {
        if (m_y + hoehe <= kUnten)
            return false;
        neueSeite();
        return true;
    }
    void abstand(float h) { m_y += h; }
    void ueberschrift(const QString& text, quint8 groesse = 12)
    {
        platz(groesse * 2.0f + 40);
        m_y += 8;
        seite().text(kLinks, m_y, text, groesse, true);
        m_y += groesse * 1.33f + 8;
    }
    // A line with a label, an optional count and an optional amount, right-aligned in their columns.
    void zeile(const QString& text, const QString& anzahl, const QString& betrag, bool fett = false, float einzug = 0)
    {
        platz(kZeile);
        seite().text(kLinks + einzug, m_y, text, kGroesse, fett);
        if (!anzahl.isEmpty())
            seite().text(kAnzahlRechts - breite(anzahl, kGroesse, fett), m_y, anzahl, kGroesse, fett);
        if (!betrag.isEmpty())
            seite().text(kRechts - breite(betrag, kGroesse, fett), m_y, betrag, kGroesse, fett);
        m_y += kZeile;
    }
    // A thin line over the amount column, as under a column of figures before its sum.
    void summenstrich()
    {
        seite().linie(static_cast<int>(kRechts - 130), static_cast<int>(m_y + 1), static_cast<int>(kRechts),
                      static_cast<int>(m_y + 1));
        m_y += 4;
    }
    Seite& seite() { return m_seiten.back(); }
    float y() const { return m_y; }
    void setzeY(float y) { m_y = y; }

    // The pages with their head and foot: "Seite n von m".
    std::vector<Seite> fertig()
    {
        const int n = static_cast<int>(m_seiten.size());
        for (int i = 0; i < n; ++i) {
            Seite& s = m_seiten[static_cast<std::size_t>(i)];
            const QString fuss = QStringLiteral("Seite %1 von %2").arg(i + 1).arg(n);
            s.text(kRechts - breite(fuss, 8, false), kHoehe - 60, fuss, 8, false);
        }
        return std::move(m_seiten);
    }

    static constexpr quint8 kGroesse = 10;
    static constexpr float kZeile = 18;

private:
    void neueSeite()
    {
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

const QString kErklaerung =
    QStringLiteral("Die Kontoführung rechnet ihren Kontostand auf etwa 7 Stellen genau, die Rechnung jede Buchung auf den Cent.");

void pruefung(Satz& s, qint64 rechnerisch, qint64 endbestand)
{
    s.zeile(QStringLiteral("Übertrag + Einnahmen − Ausgaben = Endbestand"), QString(), euro(rechnerisch));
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
    s.ueberschrift(titel);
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

void mitgliederteil(Satz& s, const QString& titel, const std::vector<Mitgliedsposten>& posten, qint64 summe,
                    const QString& leer, const QString& summentext)
{
    s.ueberschrift(titel);
    if (posten.empty()) {
        s.zeile(leer, QString(), QString(), false, 12);
        return;
    }
    // A list that runs on to the next page says there what it is, so no page holds names and amounts
    // (or their sum) without their heading.
    const QString fortsetzung = titel + QStringLiteral(" (Fortsetzung)");
    for (const Mitgliedsposten& p : posten) {
        if (s.platz(Satz::kZeile))
            s.ueberschrift(fortsetzung);
        const float y = s.y();
        s.seite().text(kLinks + 12, y, p.gartennummer, Satz::kGroesse, false);
        s.zeile(p.name, QString(), euro(p.summe), false, 70);
    }
    if (s.platz(Satz::kZeile + 4))
        s.ueberschrift(fortsetzung);
    s.summenstrich();
    const QString anzahl = posten.size() == 1 ? QStringLiteral("1 Mitglied") : QStringLiteral("%1 Mitglieder").arg(posten.size());
    s.zeile(summentext.arg(anzahl), QString(), euro(summe), true);
}

void unterschriften(Satz& s, const Bericht& b)
{
    constexpr float kBlock = 74;
    s.platz(40 + 3 * kBlock);
    s.ueberschrift(QStringLiteral("Unterschriften"));
    const QStringList rollen = {QStringLiteral("Kassenwart"), QStringLiteral("Kassenprüfer"), QStringLiteral("Kassenprüfer")};
    for (int i = 0; i < rollen.size(); ++i) {
        const float linie = s.y() + 36;
        s.seite().linie(static_cast<int>(kLinks), static_cast<int>(linie), 320, static_cast<int>(linie));
        s.seite().linie(360, static_cast<int>(linie), static_cast<int>(kRechts), static_cast<int>(linie));
        s.seite().text(kLinks, linie + 4, QStringLiteral("Ort, Datum"), 8, false);
        QString rolle = rollen[i];
        if (i == 0 && !b.kassenwart.trimmed().isEmpty())
            rolle += QStringLiteral(" (") + b.kassenwart.trimmed() + u')';
        s.seite().text(360, linie + 4, rolle, 8, false);
        s.setzeY(s.y() + kBlock);
    }
}

} // namespace

std::vector<Seite> seiten(const Bericht& b)
{
    Satz s(b);
    const QString vorjahr = zahlen::jahrPlus(b.jahr, -1).isEmpty() ? QStringLiteral("dem Vorjahr") : zahlen::jahrPlus(b.jahr, -1);
    s.seite().text(kLinks, s.y(), QStringLiteral("Kassenbericht %1").arg(b.jahr), 18, true);
    s.abstand(34);
    if (!b.verein.isEmpty()) {
        s.seite().text(kLinks, s.y(), b.verein, 12, false);
        s.abstand(24);
    }
    s.zeile(QStringLiteral("Stand der Kontoführung am %1").arg(b.stand.toString(QStringLiteral("dd.MM.yyyy"))),
            QString(), QString());
    if (b.ungespeichert)
        s.zeile(QStringLiteral("Die Kontoführung enthält Buchungen, die noch nicht gespeichert sind."), QString(),
                QString(), true);

    kontoteil(s, b.bankname.trimmed().isEmpty() ? QStringLiteral("Bankkonto")
                                                : QStringLiteral("Bankkonto (%1)").arg(b.bankname.trimmed()),
              b.konto, vorjahr, b.kontoUnlesbar, b.kontoFehlt);
    kontoteil(s, QStringLiteral("Handkasse"), b.kasse, vorjahr, b.kasseUnlesbar, b.kasseFehlt);

    s.ueberschrift(QStringLiteral("Bankkonto und Handkasse zusammen"));
    const qint64 uebertrag = b.konto.uebertrag + b.kasse.uebertrag;
    const qint64 einnahmen = b.konto.summeEinnahmen + b.kasse.summeEinnahmen;
    const qint64 ausgaben = b.konto.summeAusgaben + b.kasse.summeAusgaben;
    const qint64 endbestand = b.konto.endbestand + b.kasse.endbestand;
    s.zeile(QStringLiteral("Übertrag aus %1").arg(vorjahr), QString(), euro(uebertrag));
    s.zeile(QStringLiteral("Einnahmen"), QString(), euro(einnahmen));
    s.zeile(QStringLiteral("Ausgaben"), QString(), euro(ausgaben));
    s.zeile(QStringLiteral("Endbestand"), QString(), euro(endbestand), true);
    pruefung(s, uebertrag + einnahmen - ausgaben, endbestand);

    const Mitgliederbericht& m = b.mitglieder;
    mitgliederteil(s, QStringLiteral("Offene Posten"), m.offen, m.summeOffen,
                   QStringLiteral("Keine offenen Posten."),
                   QStringLiteral("Summe offene Posten (%1)"));
    mitgliederteil(s, QStringLiteral("Guthaben der Mitglieder"), m.guthaben, m.summeGuthaben,
                   QStringLiteral("Keine Guthaben."), QStringLiteral("Summe Guthaben (%1)"));
    if (m.ohneBetrag > 0)
        s.zeile(QStringLiteral("Für %1 Mitglied(er) liegt kein Abrechnungsbetrag vor.").arg(m.ohneBetrag), QString(),
                QString(), false, 12);

    unterschriften(s, b);
    return s.fertig();
}

} // namespace kassenbericht
