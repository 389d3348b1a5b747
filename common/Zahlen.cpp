// Conversions between numbers and their German texts, exact to the digit for every amount we store.
#include "Zahlen.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zahlen {
namespace {

bool istLeer(QChar c) { return c == u' ' || c == u'\t'; }

// Digits as written by printf("%.NE"), split into sign, digit string and decimal exponent.
struct Dezimal {
    bool negativ = false;
    std::string ziffern; // without leading zeros unless the value is 0
    int exponent = 0;    // value = 0.d1d2d3... * 10^(exponent)
};

template <typename T>
Dezimal dezimal(T wert, int stellen)
{
    Dezimal d;
    char puffer[64];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, stellen - 1);
    std::string s(puffer, fehler == std::errc() ? ende : puffer);
    std::size_t pos = 0;
    if (!s.empty() && s[0] == '-') {
        d.negativ = true;
        pos = 1;
    }
    auto e = s.find('e');
    std::string mantisse = s.substr(pos, e - pos);
    for (char c : mantisse)
        if (c != '.')
            d.ziffern += c;
    int exp10 = std::stoi(s.substr(e + 1));
    d.exponent = exp10 + 1;
    while (d.ziffern.size() > 1 && d.ziffern.back() == '0')
        d.ziffern.pop_back();
    if (d.ziffern == "0")
        d.exponent = 1;
    return d;
}

// Plain text of the digits: no exponent within the range of amounts, else the exponent form "1,5E+20".
QString plain(const Dezimal& d, int stellen)
{
    if (d.ziffern == "0")
        return QStringLiteral("0");
    std::string out;
    if (d.negativ)
        out += '-';
    const int e = d.exponent;
    if (e > stellen || e < -3) {
        out += d.ziffern[0];
        if (d.ziffern.size() > 1)
            out += ',' + d.ziffern.substr(1);
        int x = e - 1;
        out += x < 0 ? "E-" : "E+";
        std::string xs = std::to_string(std::abs(x));
        if (xs.size() < 2)
            xs = "0" + xs;
        out += xs;
        return QString::fromStdString(out);
    }
    if (e <= 0) {
        out += "0," + std::string(-e, '0') + d.ziffern;
    } else if (static_cast<int>(d.ziffern.size()) <= e) {
        out += d.ziffern + std::string(e - d.ziffern.size(), '0');
    } else {
        out += d.ziffern.substr(0, e) + ',' + d.ziffern.substr(e);
    }
    return QString::fromStdString(out);
}

// Two decimals from the digit text, half away from zero.
QString zweiStellen(const Dezimal& d)
{
    // Integer of the value * 100 from the digits, rounded by the next digit.
    std::string ganz; // digits of round(|value| * 100)
    const int bis = d.exponent + 2; // number of digits before the cut
    for (int i = 0; i < bis; ++i)
        ganz += i >= 0 && i < static_cast<int>(d.ziffern.size()) ? d.ziffern[i] : '0';
    if (bis <= 0)
        ganz.clear();
    int naechste = 0;
    if (bis >= 0 && bis < static_cast<int>(d.ziffern.size()))
        naechste = d.ziffern[bis] - '0';
    if (naechste >= 5) {
        int i = static_cast<int>(ganz.size()) - 1;
        while (i >= 0 && ganz[i] == '9') {
            ganz[i] = '0';
            --i;
        }
        if (i >= 0)
            ++ganz[i];
        else
            ganz.insert(ganz.begin(), '1');
    }
    while (ganz.size() > 1 && ganz[0] == '0')
        ganz.erase(ganz.begin());
    while (ganz.size() < 3)
        ganz.insert(ganz.begin(), '0');
    std::string out;
    bool null = ganz.find_first_not_of('0') == std::string::npos;
    if (d.negativ && !null)
        out += '-';
    out += ganz.substr(0, ganz.size() - 2) + ',' + ganz.substr(ganz.size() - 2);
    return QString::fromStdString(out);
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

std::optional<double> leseDouble(const QString& text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && istLeer(text[a]))
        ++a;
    while (b > a && istLeer(text[b - 1]))
        --b;
    std::string s;
    bool ziffer = false, komma = false;
    qsizetype i = a;
    for (; i < b; ++i) {
        const QChar c = text[i];
        if ((c == u'-' || c == u'+') && i == a) {
            if (c == u'-')
                s += '-';
        } else if (c >= u'0' && c <= u'9') {
            s += static_cast<char>(c.unicode());
            ziffer = true;
        } else if (c == u'.') {
            continue;
        } else if (c == u',' && !komma) {
            s += '.';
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
        s += 'e';
        ++i;
        if (i < b && (text[i] == u'-' || text[i] == u'+')) {
            if (text[i] == u'-')
                s += '-';
            ++i;
        }
        if (i == b)
            return std::nullopt;
        for (; i < b; ++i) {
            const QChar c = text[i];
            if (c < u'0' || c > u'9')
                return std::nullopt;
            s += static_cast<char>(c.unicode());
        }
    }
    double wert = 0;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (fehler != std::errc() || ende != s.data() + s.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert == 0 ? 0.0 : wert;
}

std::optional<float> leseSingle(const QString& text)
{
    auto d = leseDouble(text);
    if (!d || std::fabs(*d) > 3.4028234663852886e38)
        return std::nullopt;
    return static_cast<float>(*d);
}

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

QString jahrPlus(const QString& jahr, int schritt)
{
    bool ok = false;
    const int j = jahr.trimmed().toInt(&ok);
    if (!ok)
        return QString();
    return QString::number(static_cast<qint64>(j) + schritt); // no overflow for any year text
}

} // namespace zahlen
