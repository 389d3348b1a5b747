// Encodings, amounts and references of statement files; strict, since a misread amount would be booked.
#include "Lesehilfen.h"

#include "Cp1252.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace kontoauszug::lesehilfen {

// Turns the bytes and text pieces of a statement into checked values: text, amounts in cents,
// dates and references. Input that does not fit gives nullopt or an invalid QDate instead of a
// guess, so callers have to test the result. The single readers are independent of each other.
// referenzenVergeben, however, belongs at the end, because its fingerprints use the finished
// fields and its numbering depends on the complete list.
QString dekodieren(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    bool nurAscii = true;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            nurAscii = false;
            break;
        }
    }
    // One byte 0xFC, "ü" in Windows-1252, does not occur in valid UTF-8 and is enough to send the
    // whole text to the Windows-1252 reading below.
    if (!nurAscii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return cp1252::dekodieren(bytes);
}

// Example with "," and grouping: "-1.234,5" loses its sign, splits into "1.234" and "5", becomes
// 1234 euro and 50 cents and returns -123450.
std::optional<qint64> cent(const QString& roh, QChar dezimal, bool gruppierung)
{
    QString text = roh.trimmed();
    bool negativ = false;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negativ = text.startsWith(u'-');
        text = text.mid(1).trimmed();
    }
    const qsizetype komma = text.indexOf(dezimal);
    if (komma >= 0 && text.indexOf(dezimal, komma + 1) >= 0)
        return std::nullopt;
    QString ganz = komma >= 0 ? text.left(komma) : text;
    const QString bruch = komma >= 0 ? text.mid(komma + 1) : QString();
    if (gruppierung && (ganz.contains(u'.') || ganz.contains(u' '))) {
        // Groups of exactly three digits after the first group.
        static const QRegularExpression gruppen(QStringLiteral("^\\d{1,3}([. ]\\d{3})+$"));
        // Refuses "1.23" and "12.3456", where the point may have been meant as a decimal mark.
        if (!gruppen.match(ganz).hasMatch())
            return std::nullopt;
        ganz.remove(u'.');
        ganz.remove(u' ');
    }
    // One side may be missing, so "5," is 500 and ",5" is 50, but a lone "," is refused.
    if (ganz.isEmpty() && bruch.isEmpty())
        return std::nullopt;
    // Nine digits keep euro * 100 far inside qint64. Leading zeros count as digits too.
    if (ganz.size() > 9 || bruch.size() > 2)
        return std::nullopt;
    // Also catches a second sign, and a grouping mark when gruppierung is off.
    for (QChar c : ganz + bruch)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qint64 euro = ganz.isEmpty() ? 0 : ganz.toLongLong();
    const qint64 rest = bruch.isEmpty() ? 0 : (bruch.size() == 1 ? bruch.toLongLong() * 10 : bruch.toLongLong());
    const qint64 wert = euro * 100 + rest;
    return negativ ? -wert : wert;
}

// An impossible day such as "2024-02-30" fits the pattern but still yields an invalid QDate.
QDate isoDatum(const QString& roh)
{
    const QString text = roh.trimmed();
    static const QRegularExpression muster(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(T.*)?$"));
    const auto m = muster.match(text);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

QDate deutschesDatum(const QString& roh)
{
    const QString text = roh.trimmed();
    static const QRegularExpression muster(QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{2}|\\d{4})$"));
    const auto m = muster.match(text);
    if (!m.hasMatch())
        return {};
    int jahr = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        jahr += 2000;
    return QDate(jahr, m.captured(2).toInt(), m.captured(1).toInt());
}

QString einfach(const QString& text) { return text.simplified(); }

QString referenzText(const QString& roh)
{
    QString text;
    // Line breaks and tabs are control characters and go before simplified() could turn them into
    // blanks: "AB", a line break and "CD" become "ABCD".
    for (QChar c : roh)
        if (c != u';' && c.category() != QChar::Other_Control)
            text.append(c);
    text = text.simplified().left(80);
    if (text.compare(QLatin1String("NOTPROVIDED"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("NONREF"), Qt::CaseInsensitive) == 0)
        return {};
    return text;
}

void referenzenVergeben(std::vector<Umsatz>& umsaetze)
{
    for (Umsatz& u : umsaetze) {
        if (!u.referenz.isEmpty())
            continue;
        // Case and blanks are taken out so that the same transaction keeps its fingerprint when a
        // text is wrapped differently.
        QString inhalt = u.gegenName + u'|' + u.gegenIban + u'|' + u.verwendungszweck.join(QString());
        inhalt = inhalt.toCaseFolded();
        inhalt.remove(QRegularExpression(QStringLiteral("\\s")));
        const QByteArray hash = QCryptographicHash::hash(inhalt.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
        // A debit of 12.50 on 5 March 2024 gives "FP:20240305:-1250:" followed by the first 16 hex
        // digits of the hash.
        u.referenz = QStringLiteral("FP:%1:%2:%3")
                         .arg(u.buchungsdatum.toString(QStringLiteral("yyyyMMdd")))
                         .arg(u.cent)
                         .arg(QString::fromLatin1(hash));
    }
    // Counts the references as they were before a suffix is added: three times X becomes X, X#2,
    // X#3. Another statement listing the same repeats in full gets the same suffixes, so
    // zusammenfuehren can match them.
    QHash<QString, int> gesehen;
    for (Umsatz& u : umsaetze) {
        const int n = ++gesehen[u.referenz];
        if (n > 1)
            u.referenz += QStringLiteral("#%1").arg(n);
    }
}

QString zusammensetzen(const QStringList& teile, int volleBreite)
{
    QString text;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        text += teile[i];
        // The width is measured on the untrimmed piece, so one that fills it with a trailing blank
        // counts as full and keeps that blank.
        if (i + 1 < teile.size() && teile[i].size() < volleBreite)
            text += u' ';
    }
    return einfach(text);
}

} // namespace kontoauszug::lesehilfen
