// Building the payment code of a statement: the payload from the club data and the member's total,
// libqrencode for the modules, filled squares for the page.
#include "GiroCode.h"

#include "Iban.h"
#include "Zahlen.h"

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace girocode {
namespace {

// Width of "Bezahlen mit Code" in Arial 8 at 96 dpi (the face's advance widths, 90.1 pixels), to centre
// the caption under the code without measuring on a device.
constexpr int kBeschriftungBreite = 90;
constexpr double kHoechstbetrag = 999999999.99;

// A line break or other control character inside an element would shift every later line of the
// payload; it becomes a blank.
QString ohneSteuerzeichen(const QString& t)
{
    QString r = t;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
            c = u' ';
    }
    return r;
}

// The first n characters (code points, so a pair of surrogates is never split).
QString links(const QString& t, qsizetype n)
{
    qsizetype i = 0;
    for (qsizetype zeichen = 0; i < t.size() && zeichen < n; ++zeichen)
        i += t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate() ? 2 : 1;
    return t.left(i);
}

// The text one code point shorter.
QString ohneLetztes(const QString& t)
{
    if (t.size() >= 2 && t[t.size() - 1].isLowSurrogate() && t[t.size() - 2].isHighSurrogate())
        return t.chopped(2);
    return t.chopped(1);
}

// "EUR" and the total as the statement prints it in row 18, or nullopt when nothing is to be paid.
std::optional<QString> betrag(const QString& summe)
{
    if (!zahlen::leseDouble(summe))
        return std::nullopt;
    QString gedruckt = zahlen::format(summe, zahlen::Muster::ZweiStellen);
    const auto wert = zahlen::leseDouble(gedruckt);
    if (!wert || !(*wert >= 0.01) || *wert > kHoechstbetrag)
        return std::nullopt;
    return QStringLiteral("EUR") + gedruckt.replace(u',', u'.');
}

} // namespace

std::optional<QStringList> nutzdatenzeilen(const Zahlung& z)
{
    if (!z.eingeschaltet || !iban::ibanGueltig(z.iban))
        return std::nullopt;
    const auto summe = betrag(z.summe);
    if (!summe)
        return std::nullopt;
    const QString empfaenger = links(ohneSteuerzeichen(z.empfaenger).trimmed(), kEmpfaengerZeichen);
    if (empfaenger.isEmpty())
        return std::nullopt;

    QStringList zeilen = {
        QStringLiteral("BCD"),
        QStringLiteral("002"),
        QStringLiteral("1"),
        QStringLiteral("SCT"),
        iban::bicGueltig(z.bic) ? iban::normalform(z.bic) : QString(),
        empfaenger,
        iban::normalform(z.iban),
        *summe,
        QString(),
        QString(),
        links(ohneSteuerzeichen(QStringLiteral("Abrechnung ") + z.name + u' ' + z.jahr), kTextZeichen),
    };
    // Only a very long club name full of umlauts and a long surname come near the limit; the text gives way.
    QString& text = zeilen.last();
    while (nutzdaten(zeilen).size() > kGrenzeBytes && !text.isEmpty())
        text = ohneLetztes(text);
    if (nutzdaten(zeilen).size() > kGrenzeBytes)
        return std::nullopt;
    return zeilen;
}

QByteArray nutzdaten(const QStringList& zeilen) { return zeilen.join(u'\n').toUtf8(); }

std::optional<Codebild> kodieren(const QByteArray& daten)
{
    if (daten.isEmpty() || daten.size() > kGrenzeBytes)
        return std::nullopt;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeData(static_cast<int>(daten.size()), reinterpret_cast<const unsigned char*>(daten.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!qr || qr->version < 1 || qr->version > kHoechsteVersion || qr->width <= 0)
        return std::nullopt;
    Codebild c;
    c.version = qr->version;
    c.breite = qr->width;
    const std::size_t n = static_cast<std::size_t>(qr->width) * static_cast<std::size_t>(qr->width);
    c.module.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        c.module[i] = (qr->data[i] & 1) != 0;
    return c;
}

int modulgroesse(int breite)
{
    if (breite <= 0)
        return 0;
    return (kMindestbreite + breite - 1) / breite;
}

void zeichnen(Seite& seite, const Codebild& code)
{
    const int m = modulgroesse(code.breite);
    const int seitenlaenge = m * code.breite;
    const int links0 = kRechts - seitenlaenge;
    const int oben0 = kUnten - seitenlaenge;
    // One step per dark run: counted first, so the page's list grows once.
    std::size_t laeufe = 0;
    for (int y = 0; y < code.breite; ++y)
        for (int x = 0; x < code.breite; ++x)
            laeufe += code.dunkel(x, y) && (x == 0 || !code.dunkel(x - 1, y));
    seite.schritte.reserve(seite.schritte.size() + laeufe + 1);
    for (int y = 0; y < code.breite; ++y) {
        for (int x = 0; x < code.breite;) {
            if (!code.dunkel(x, y)) {
                ++x;
                continue;
            }
            const int anfang = x;
            while (x < code.breite && code.dunkel(x, y))
                ++x;
            seite.flaeche(links0 + anfang * m, oben0 + y * m, links0 + x * m, oben0 + (y + 1) * m);
        }
    }
    const float mitte = static_cast<float>(links0) + static_cast<float>(seitenlaenge) / 2.0f;
    seite.text(std::round(mitte - kBeschriftungBreite / 2.0f), kBeschriftungY, kBeschriftung, 8, false);
}

void aufSeite(Seite& seite, const Zahlung& zahlung)
{
    const auto zeilen = nutzdatenzeilen(zahlung);
    if (!zeilen)
        return;
    if (const auto code = kodieren(nutzdaten(*zeilen)))
        zeichnen(seite, *code);
}

Zahlung zahlungFuer(const abrechnung::Eingaben& e, qsizetype i, const abrechnung::Gesamtsumme& summe)
{
    Zahlung z;
    z.eingeschaltet = e.verein.giroCode;
    z.iban = e.verein.iban;
    z.bic = e.verein.bic;
    z.empfaenger = e.vereinsname;
    z.name = e.mitglieder[static_cast<std::size_t>(i)].name().toString();
    z.jahr = e.jahr;
    z.summe = summe.text();
    return z;
}

} // namespace girocode
