// INI reading and writing on whole files: the file is split into its lines with their own line ends,
// so a write can put back every line it does not own byte for byte.
#include "modINI.h"

#include "Cp1252.h"
#include "Textdatei.h"

#include <QStringView>

#include <optional>

namespace {

constexpr qsizetype kMaxWert = 254; // the classic read buffer: 255 characters including the terminator

// One line of the file: its bytes and its own line end ("\r\n", "\r", "\n" or none on the last line).
struct Rohzeile {
    QByteArray inhalt;
    QByteArray ende;
};

QList<Rohzeile> rohzeilen(const QByteArray& bytes)
{
    QList<Rohzeile> zeilen;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        const qsizetype endeLaenge = (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ? 2 : 1;
        zeilen.append({bytes.mid(start, i - start), bytes.mid(i, endeLaenge)});
        i += endeLaenge - 1;
        start = i + 1;
    }
    if (start < n)
        zeilen.append({bytes.mid(start), QByteArray()});
    return zeilen;
}

QByteArray zusammen(const QList<Rohzeile>& zeilen)
{
    QByteArray out;
    for (const Rohzeile& z : zeilen) {
        out += z.inhalt;
        out += z.ende;
    }
    return out;
}

bool istRand(QChar c) { return c == u' ' || c == u'\t'; }

QStringView ohneRand(QStringView t)
{
    qsizetype a = 0;
    qsizetype b = t.size();
    while (a < b && istRand(t[a]))
        ++a;
    while (b > a && istRand(t[b - 1]))
        --b;
    return t.sliced(a, b - a);
}

// The small letter of a capital of Windows-1252, as the system's profile functions fold names: A-Z,
// À-Þ (without ×), Š, Œ, Ž and Ÿ. Every other character stays as it is.
char16_t klein(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7'))
        return char16_t(c + 0x20);
    switch (c) {
    case u'\u0160': return u'\u0161'; // Š
    case u'\u0152': return u'\u0153'; // Œ
    case u'\u017D': return u'\u017E'; // Ž
    case u'\u0178': return u'\u00FF'; // Ÿ
    default: return c;
    }
}

// Names match without regard to the case of the letters of Windows-1252.
bool gleicherName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (klein(a[i].unicode()) != klein(b[i].unicode()))
            return false;
    return true;
}

enum class Art { Leer, Kommentar, Abschnitt, Schluessel, Sonstiges };

struct Zeile {
    Art art = Art::Sonstiges;
    QString name; // section name or key as spelled in the file, without blanks around it
    QString wert; // value without blanks and quotes around it
};

Zeile deuten(const QByteArray& inhalt)
{
    const QString text = cp1252::dekodieren(inhalt);
    const QStringView t = ohneRand(text);
    Zeile z;
    if (t.isEmpty()) {
        z.art = Art::Leer;
    } else if (t.front() == u';') {
        z.art = Art::Kommentar;
    } else if (t.front() == u'[' && t.lastIndexOf(u']') > 0) {
        z.art = Art::Abschnitt;
        z.name = ohneRand(t.sliced(1, t.lastIndexOf(u']') - 1)).toString();
    } else if (const qsizetype gl = t.indexOf(u'='); gl >= 0) {
        z.art = Art::Schluessel;
        z.name = ohneRand(t.first(gl)).toString();
        QStringView w = ohneRand(t.sliced(gl + 1));
        if (w.size() >= 2 && (w.front() == u'"' || w.front() == u'\'') && w.back() == w.front())
            w = w.sliced(1, w.size() - 2);
        z.wert = w.toString();
    }
    return z;
}

// Index of the header line of the first section named abschnitt, or -1.
qsizetype abschnittSuchen(const QList<Rohzeile>& zeilen, const QString& abschnitt)
{
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const Zeile z = deuten(zeilen[i].inhalt);
        if (z.art == Art::Abschnitt && gleicherName(z.name, abschnitt))
            return i;
    }
    return -1;
}

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

QByteArray schluesselzeile(const QString& schluessel, const QString& wert)
{
    return cp1252::kodieren(schluessel) + '=' + cp1252::kodieren(wert);
}

void setzen(QList<Rohzeile>& zeilen, const QString& abschnitt, const IniEintrag& e)
{
    const qsizetype kopf = abschnittSuchen(zeilen, abschnitt);
    if (kopf < 0) {
        if (!zeilen.isEmpty() && zeilen.back().ende.isEmpty())
            zeilen.back().ende = kCrLf;
        zeilen.append({'[' + cp1252::kodieren(abschnitt) + ']', kCrLf});
        zeilen.append({schluesselzeile(e.schluessel, e.wert), kCrLf});
        return;
    }
    qsizetype letzteBelegte = kopf;
    for (qsizetype i = kopf + 1; i < zeilen.size(); ++i) {
        const Zeile z = deuten(zeilen[i].inhalt);
        if (z.art == Art::Abschnitt)
            break;
        if (z.art == Art::Schluessel && gleicherName(z.name, e.schluessel)) {
            zeilen[i] = {schluesselzeile(z.name, e.wert), kCrLf};
            return;
        }
        if (z.art != Art::Leer)
            letzteBelegte = i;
    }
    if (zeilen[letzteBelegte].ende.isEmpty())
        zeilen[letzteBelegte].ende = kCrLf;
    zeilen.insert(letzteBelegte + 1, {schluesselzeile(e.schluessel, e.wert), kCrLf});
}

std::optional<QString> unschreibbar(const QString& text, const QString& feld)
{
    if (auto fremd = cp1252::pruefeFeld(text, feld))
        return fremd;
    if (text.contains(u'\r') || text.contains(u'\n'))
        return QStringLiteral("Der Text im Feld \"%1\" enthält einen Zeilenumbruch und kann nicht gespeichert werden.")
            .arg(feld);
    return std::nullopt;
}

} // namespace

namespace modini {

QString wertAus(const QByteArray& inhalt, const QString& abschnitt, const QString& schluessel)
{
    const QList<Rohzeile> zeilen = rohzeilen(inhalt);
    const qsizetype kopf = abschnittSuchen(zeilen, abschnitt);
    if (kopf < 0)
        return {};
    for (qsizetype i = kopf + 1; i < zeilen.size(); ++i) {
        const Zeile z = deuten(zeilen[i].inhalt);
        if (z.art == Art::Abschnitt)
            break;
        if (z.art == Art::Schluessel && gleicherName(z.name, schluessel))
            return z.wert.left(kMaxWert);
    }
    return {};
}

QByteArray gesetzt(const QByteArray& inhalt, const QString& abschnitt, const QList<IniEintrag>& eintraege)
{
    QList<Rohzeile> zeilen = rohzeilen(inhalt);
    for (const IniEintrag& e : eintraege)
        setzen(zeilen, abschnitt, e);
    return zusammen(zeilen);
}

Ergebnis pruefen(const QString& abschnitt, const QList<IniEintrag>& eintraege)
{
    if (auto m = unschreibbar(abschnitt, QStringLiteral("Abschnitt")))
        return Ergebnis::fehler(*m);
    for (const IniEintrag& e : eintraege) {
        if (e.schluessel.isEmpty() || e.schluessel.contains(u'='))
            return Ergebnis::fehler(QStringLiteral("Der Schlüssel \"%1\" kann nicht gespeichert werden.").arg(e.schluessel));
        if (auto m = unschreibbar(e.schluessel, e.schluessel))
            return Ergebnis::fehler(*m);
        if (auto m = unschreibbar(e.wert, e.schluessel))
            return Ergebnis::fehler(*m);
    }
    return Ergebnis::erfolg();
}

} // namespace modini

QString IniLesen(const QString& abschnitt, const QString& schluessel, const QString& pfad)
{
    if (!textdatei::existiert(pfad))
        return {};
    QByteArray bytes;
    if (!textdatei::lesenBytes(pfad, bytes))
        return {};
    return modini::wertAus(bytes, abschnitt, schluessel);
}

Ergebnis IniSchreibenMehrere(const QString& abschnitt, const QList<IniEintrag>& eintraege, const QString& pfad)
{
    if (Ergebnis p = modini::pruefen(abschnitt, eintraege); !p)
        return p;
    QByteArray bytes;
    if (textdatei::existiert(pfad)) {
        // Writing without the old contents would throw away every other key: refuse instead.
        if (Ergebnis gelesen = textdatei::lesenBytes(pfad, bytes); !gelesen)
            return Ergebnis::fehler(gelesen.meldung + QStringLiteral(" Es wurde nichts gespeichert."));
    }
    return textdatei::schreibenBytes(pfad, modini::gesetzt(bytes, abschnitt, eintraege));
}

Ergebnis IniSchreiben(const QString& abschnitt, const QString& schluessel, const QString& wert, const QString& pfad)
{
    return IniSchreibenMehrere(abschnitt, {{schluessel, wert}}, pfad);
}
