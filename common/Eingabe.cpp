// Typed amounts are checked by their shape first and only then read by the file rule, so both agree
// on every value that passes.
#include "Eingabe.h"

#include "Zahlen.h"

#include <QRegularExpression>

namespace eingabe {
namespace {

// Integer part without points, or with thousands points in German grouping; an optional decimal part.
const QRegularExpression kDeutsch(QStringLiteral(R"(^[+-]?(?:(?:[0-9]+|[1-9][0-9]{0,2}(?:\.[0-9]{3})+)(?:,[0-9]*)?|,[0-9]+)$)"));
// The same number written with a decimal point, with or without "," as thousands mark ("12.50",
// "1,234.50"): the user meant the value, so the message can show it in the right form.
const QRegularExpression kEnglisch(QStringLiteral(R"(^[+-]?(?:[0-9]+|[1-9][0-9]{0,2}(?:,[0-9]{3})+)\.[0-9]+$)"));

QString richtigeForm(const QString& text)
{
    if (!kEnglisch.match(text).hasMatch())
        return QStringLiteral("12,50");
    QString s = text;
    s.remove(u',');
    s.replace(u'.', u',');
    return s;
}

} // namespace

std::optional<double> betrag(const QString& text)
{
    const QString s = text.trimmed();
    if (!kDeutsch.match(s).hasMatch())
        return std::nullopt;
    return zahlen::leseDouble(s);
}

std::optional<QString> pruefeBetrag(const QString& text, const QString& feld, bool leerErlaubt)
{
    const QString s = text.trimmed();
    if ((s.isEmpty() && leerErlaubt) || betrag(s))
        return std::nullopt;
    return QStringLiteral("Im Feld \"%1\" steht \"%2\"; das ist keine Zahl in der Form, die das Programm liest. "
                          "Bitte geben Sie sie mit Dezimalkomma ein, zum Beispiel %3 (ein Punkt steht nur als "
                          "Tausenderpunkt vor genau drei Ziffern, wie in 1.234,50).")
        .arg(feld, text, richtigeForm(s));
}

} // namespace eingabe
