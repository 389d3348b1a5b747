// Conversions between numbers and their German texts, exact to the digit for every amount we store.
#include "Zahlen.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zahlen {
namespace {

bool istLeer(QChar c) { return c == u' ' || c == u'\t'; }

// Digits as written by printf("%.NE"), split into sign, digit string and decimal exponent. Plain
// arrays: the totals of a club turn thousands of values into texts, and none of them needs the heap.
struct Dezimal {
    bool negativ = false;
    char ziffern[24] = {}; // without trailing zeros unless the value is 0; at most 17 digits
    int anzahl = 0;
    int exponent = 0; // value = 0.d1d2d3... * 10^(exponent)

    bool istNull() const { return anzahl == 1 && ziffern[0] == '0'; }
};

template <typename T>
Dezimal dezimal(T wert, int stellen)
{
    Dezimal d;
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, stellen - 1);
    if (fehler != std::errc()) { // never for a finite value and at most 17 digits
        d.ziffern[0] = '0';
        d.anzahl = 1;
        d.exponent = 1;
        return d;
    }
    const char* p = puffer;
    if (p < ende && *p == '-') {
        d.negativ = true;
        ++p;
    }
    for (; p < ende && *p != 'e'; ++p)
        if (*p != '.' && d.anzahl < static_cast<int>(sizeof d.ziffern))
            d.ziffern[d.anzahl++] = *p;
    int exp10 = 0;
    bool minus = false;
    if (p < ende) // 'e', a sign, at least two digits
        ++p;
    if (p < ende && (*p == '-' || *p == '+'))
        minus = *p++ == '-';
    for (; p < ende; ++p)
        exp10 = exp10 * 10 + (*p - '0');
    d.exponent = (minus ? -exp10 : exp10) + 1;
    while (d.anzahl > 1 && d.ziffern[d.anzahl - 1] == '0')
        --d.anzahl;
    if (d.istNull())
        d.exponent = 1;
    return d;
}

// An ASCII text built in place, then made a QString once.
class Ausgabe {
public:
    void zeichen(char c) { m_text[m_laenge++] = c; }
    void zeichen(char c, int anzahl)
    {
        for (int i = 0; i < anzahl; ++i)
            zeichen(c);
    }
    void ziffern(const char* von, int anzahl)
    {
        for (int i = 0; i < anzahl; ++i)
            zeichen(von[i]);
    }
    QString text() const { return QString::fromLatin1(m_text, m_laenge); }

private:
    char m_text[360]; // the longest: two decimals of the largest double, 309 digits before them
    int m_laenge = 0;
};

// Plain text of the digits: no exponent within the range of amounts, else the exponent form "1,5E+20".
QString plain(const Dezimal& d, int stellen)
{
    if (d.istNull())
        return QStringLiteral("0");
    Ausgabe out;
    if (d.negativ)
        out.zeichen('-');
    const int e = d.exponent;
    if (e > stellen || e < -3) {
        out.zeichen(d.ziffern[0]);
        if (d.anzahl > 1) {
            out.zeichen(',');
            out.ziffern(d.ziffern + 1, d.anzahl - 1);
        }
        const int x = e - 1;
        out.zeichen('E');
        out.zeichen(x < 0 ? '-' : '+');
        char puffer[8];
        const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::abs(x));
        const int n = fehler == std::errc() ? static_cast<int>(ende - puffer) : 0;
        if (n < 2)
            out.zeichen('0');
        out.ziffern(puffer, n);
        return out.text();
    }
    if (e <= 0) {
        out.zeichen('0');
        out.zeichen(',');
        out.zeichen('0', -e);
        out.ziffern(d.ziffern, d.anzahl);
    } else if (d.anzahl <= e) {
        out.ziffern(d.ziffern, d.anzahl);
        out.zeichen('0', e - d.anzahl);
    } else {
        out.ziffern(d.ziffern, e);
        out.zeichen(',');
        out.ziffern(d.ziffern + e, d.anzahl - e);
    }
    return out.text();
}

// Two decimals from the digit text, half away from zero.
QString zweiStellen(const Dezimal& d)
{
    // The digits of round(|value| * 100), rounded by the next digit; one place kept free in front for
    // a carry out of the first digit.
    char ganz[340];
    char* const anfang = ganz + 1;
    const int bis = d.exponent + 2; // number of digits before the cut; none below 0,001
    for (int i = 0; i < bis; ++i)
        anfang[i] = i < d.anzahl ? d.ziffern[i] : '0';
    const char* von = anfang;
    int laenge = std::max(bis, 0);
    const int naechste = bis >= 0 && bis < d.anzahl ? d.ziffern[bis] - '0' : 0;
    if (naechste >= 5) {
        int i = laenge - 1;
        while (i >= 0 && anfang[i] == '9') {
            anfang[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++anfang[i];
        } else {
            ganz[0] = '1';
            von = ganz;
            ++laenge;
        }
    }
    while (laenge > 1 && von[0] == '0') {
        ++von;
        --laenge;
    }
    bool null = true;
    for (int i = 0; i < laenge; ++i)
        null = null && von[i] == '0';
    Ausgabe out;
    if (d.negativ && !null)
        out.zeichen('-');
    // The digits with zeros in front up to three places, the last two of them after the comma.
    const int fehlend = std::max(3 - laenge, 0);
    const int alle = laenge + fehlend;
    for (int i = 0; i < alle; ++i) {
        if (i == alle - 2)
            out.zeichen(',');
        out.zeichen(i < fehlend ? '0' : von[i - fehlend]);
    }
    return out.text();
}

QString mitMuster(const QString& zahl, Muster muster)
{
    switch (muster) {
    case Muster::ZweiStellen: return zahl;
    case Muster::MinusZweiStellen: return u'-' + zahl;
    case Muster::EuroEinLeer: return zahl + QStringLiteral(" €");
    case Muster::EuroZweiLeer: return zahl + QStringLiteral("  €");
    }
    return zahl;
}

} // namespace

std::optional<double> leseDouble(QStringView text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && istLeer(text[a]))
        ++a;
    while (b > a && istLeer(text[b - 1]))
        --b;
    QVarLengthArray<char, 64> s; // the text for from_chars: a number text fits without the heap
    bool ziffer = false, komma = false;
    qsizetype i = a;
    for (; i < b; ++i) {
        const QChar c = text[i];
        if ((c == u'-' || c == u'+') && i == a) {
            if (c == u'-')
                s.append('-');
        } else if (c >= u'0' && c <= u'9') {
            s.append(static_cast<char>(c.unicode()));
            ziffer = true;
        } else if (c == u'.') {
            continue;
        } else if (c == u',' && !komma) {
            s.append('.');
            komma = true;
        } else if ((c == u'E' || c == u'e') && ziffer) {
            break;
        } else {
            return std::nullopt;
        }
    }
    if (!ziffer)
        return std::nullopt;
    // The exponent form text() writes for very small and very large values ("-7,629395E-06",
    // "1,234568E+07"): "E", an optional sign and at least one digit, nothing after them.
    if (i < b) {
        s.append('e');
        ++i;
        if (i < b && (text[i] == u'-' || text[i] == u'+')) {
            if (text[i] == u'-')
                s.append('-');
            ++i;
        }
        if (i == b)
            return std::nullopt;
        for (; i < b; ++i) {
            const QChar c = text[i];
            if (c < u'0' || c > u'9')
                return std::nullopt;
            s.append(static_cast<char>(c.unicode()));
        }
    }
    double wert = 0;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (fehler != std::errc() || ende != s.data() + s.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert == 0 ? 0.0 : wert;
}

std::optional<double> leseDouble(const QString& text) { return leseDouble(QStringView(text)); }

std::optional<float> leseSingle(QStringView text)
{
    auto d = leseDouble(text);
    if (!d || std::fabs(*d) > 3.4028234663852886e38)
        return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<float> leseSingle(const QString& text) { return leseSingle(QStringView(text)); }

std::optional<int> leseInt16(const QString& text)
{
    const auto d = leseDouble(text);
    if (!d)
        return std::nullopt;
    const double r = std::nearbyint(*d);
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int>(r);
}

QString text(float wert)
{
    if (!std::isfinite(wert))
        return QString();
    return plain(dezimal(wert, 7), 7);
}

QString text(double wert)
{
    if (!std::isfinite(wert))
        return QString();
    return plain(dezimal(wert, 15), 15);
}

QString format(double wert, Muster muster)
{
    if (!std::isfinite(wert))
        return QString();
    return mitMuster(zweiStellen(dezimal(wert, 15)), muster);
}

QString format(float wert, Muster muster)
{
    if (!std::isfinite(wert))
        return QString();
    return mitMuster(zweiStellen(dezimal(wert, 7)), muster);
}

QString format(const QString& text, Muster muster)
{
    auto wert = leseDouble(text);
    if (!wert)
        return text;
    return format(*wert, muster);
}

float round0(float wert) { return std::nearbyint(wert); }
double round0(double wert) { return std::nearbyint(wert); }

// The products below are exact (24 or 53 mantissa bits times 100 fit in double or long double), so the
// half-to-even decision is made on the true binary value.
float round2(float wert)
{
    const double r = std::nearbyint(static_cast<double>(wert) * 100.0) / 100.0;
    return std::isfinite(r) && std::fabs(r) <= static_cast<double>(std::numeric_limits<float>::max()) ? static_cast<float>(r)
                                                                                                      : wert;
}

double round2(double wert)
{
    const long double r = std::nearbyint(static_cast<long double>(wert) * 100.0L) / 100.0L;
    return std::isfinite(static_cast<double>(r)) ? static_cast<double>(r) : wert;
}

namespace {

std::optional<qint64> centAusMuster(const QString& muster)
{
    QString t = muster;
    const bool negativ = t.startsWith(u'-');
    t.remove(u'-');
    t.remove(u',');
    bool ok = false;
    const qint64 c = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return negativ ? -c : c;
}

} // namespace

std::optional<qint64> cent(double wert)
{
    if (wert == 0.0)
        return 0; // the other side of nearly every entry
    if (!std::isfinite(wert) || std::fabs(wert) >= 1e13)
        return std::nullopt;
    return centAusMuster(format(wert, Muster::ZweiStellen));
}

std::optional<qint64> cent(float wert)
{
    if (wert == 0.0f)
        return 0;
    if (!std::isfinite(wert) || std::fabs(wert) >= 1e13f)
        return std::nullopt;
    return centAusMuster(format(wert, Muster::ZweiStellen));
}

QString centText(qint64 c)
{
    const bool negativ = c < 0;
    const quint64 betrag = negativ ? static_cast<quint64>(-(c + 1)) + 1 : static_cast<quint64>(c);
    return (negativ ? QStringLiteral("-") : QString()) + QString::number(betrag / 100) + u','
           + QStringLiteral("%1").arg(betrag % 100, 2, 10, QLatin1Char('0'));
}

QString euro(qint64 c)
{
    const bool negativ = c < 0;
    const quint64 betrag = negativ ? static_cast<quint64>(-(c + 1)) + 1 : static_cast<quint64>(c);
    QString ganz = QString::number(betrag / 100);
    for (qsizetype i = ganz.size() - 3; i > 0; i -= 3)
        ganz.insert(i, u'.');
    return (negativ ? QStringLiteral("-") : QString()) + ganz + u',' +
           QStringLiteral("%1").arg(betrag % 100, 2, 10, QLatin1Char('0')) + QStringLiteral(" €");
}

QString jahrPlus(const QString& jahr, int schritt)
{
    bool ok = false;
    const int j = jahr.trimmed().toInt(&ok);
    if (!ok)
        return QString();
    return QString::number(static_cast<qint64>(j) + schritt); // no overflow for any year text
}

} // namespace zahlen
