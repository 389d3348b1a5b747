// Content, not the file name, decides the format: banks name their exports freely (".txt", ".sta").
#include "Kontoauszug.h"

#include "Camt.h"
#include "CsvCamt.h"
#include "Lesehilfen.h"
#include "Mt940.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

namespace kontoauszug {

// Determines from the raw bytes which of three statement formats a file has, lets the matching
// reader parse it and merges the results of several files. dateiLesen checks the file and its
// size, then gives the bytes to lesen, which follows the verdict of erkennen. Failures travel as
// text in fehler instead of exceptions, and zusammenfuehren treats a result with that text as a
// refused file. Its check for duplicates compares referenz, so the readers must have filled that
// field beforehand.
QString formatName(Format format)
{
    switch (format) {
    case Format::Camt053: return QStringLiteral("CAMT.053");
    case Format::Mt940: return QStringLiteral("MT940");
    case Format::CsvCamt: return QStringLiteral("CSV-CAMT");
    case Format::Unbekannt: break;
    }
    return QStringLiteral("unbekannt");
}

Format erkennen(const QByteArray& bytes)
{
    // UTF-16 text with ASCII characters contains NUL bytes too, so it ends here even when it is
    // XML.
    if (bytes.contains('\0'))
        return Format::Unbekannt;
    QByteArray anfang = bytes.left(4096);
    // trimmed() strips white space but not a byte order mark, which would otherwise hide the "<"
    // from the test below.
    if (anfang.startsWith("\xEF\xBB\xBF"))
        anfang = anfang.mid(3);
    if (anfang.trimmed().startsWith('<'))
        return Format::Camt053;
    // The sample is cut by bytes and may split a multi-byte character. That can only affect how
    // non-ASCII characters decode; the tags istMt940 searches for are plain ASCII.
    const QString text = lesehilfen::dekodieren(bytes.left(256 * 1024));
    if (istMt940(text))
        return Format::Mt940;
    if (istCsvCamt(text))
        return Format::CsvCamt;
    return Format::Unbekannt;
}

Leseergebnis lesen(const QByteArray& bytes, const QString& dateiname)
{
    switch (erkennen(bytes)) {
    case Format::Camt053: return lesenCamt(bytes, dateiname);
    case Format::Mt940: return lesenMt940(bytes, dateiname);
    case Format::CsvCamt: return lesenCsvCamt(bytes, dateiname);
    case Format::Unbekannt: break;
    }
    Leseergebnis e;
    // Online banking often hands CAMT statements out packed in a ZIP archive.
    if (bytes.startsWith("PK\x03\x04"))
        e.fehler = QStringLiteral("Die Datei \"%1\" ist ein ZIP-Archiv. Bitte entpacken Sie es und wählen Sie die "
                                  "Kontoauszüge darin (XML-Dateien) aus.")
                       .arg(dateiname);
    else
        e.fehler = QStringLiteral("Die Datei \"%1\" ist kein Kontoauszug in einem lesbaren Format "
                                  "(CAMT.053, MT940 oder CSV-CAMT der Sparkassen).")
                       .arg(dateiname);
    return e;
}

Leseergebnis dateiLesen(const QString& pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    Leseergebnis e;
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly)) {
        e.fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(name, datei.errorString());
        return e;
    }
    const qint64 groesse = datei.size();
    if (groesse > kHoechstgroesse) {
        // Sizes are given in units of 1024 * 1024 bytes: 20971520 bytes appear as "20,0" against
        // the limit of 16.
        e.fehler = QStringLiteral("Die Datei \"%1\" ist mit %2 MB zu groß für einen Kontoauszug (höchstens %3 MB). "
                                  "Sie wird nicht gelesen.")
                       .arg(name, QLocale(QLocale::German).toString(double(groesse) / (1024.0 * 1024.0), 'f', 1))
                       .arg(kHoechstgroesse / (1024 * 1024));
        return e;
    }
    // Read at most one byte past the limit, in case the file grows while it is read.
    const QByteArray bytes = datei.read(kHoechstgroesse + 1);
    if (bytes.size() > kHoechstgroesse) {
        e.fehler = QStringLiteral("Die Datei \"%1\" ist zu groß für einen Kontoauszug. Sie wird nicht gelesen.").arg(name);
        return e;
    }
    // A file of nothing but blanks and line breaks counts as empty as well.
    if (bytes.trimmed().isEmpty()) {
        e.fehler = QStringLiteral("Die Datei \"%1\" ist leer.").arg(name);
        return e;
    }
    return lesen(bytes, name);
}

Sammlung zusammenfuehren(const std::vector<Leseergebnis>& ergebnisse)
{
    Sammlung s;
    // gesehen holds the references of earlier files, dieseDatei those of the current one. They are
    // united only after the file is done, so equal references inside one file are all kept.
    // Example: A, B followed by B, C gives A, B, C with doppelt 1.
    QSet<QString> gesehen;
    for (const Leseergebnis& e : ergebnisse) {
        if (!e.fehler.isEmpty()) {
            s.fehler << e.fehler;
            continue;
        }
        s.hinweise.insert(s.hinweise.end(), e.hinweise.begin(), e.hinweise.end());
        QSet<QString> dieseDatei;
        for (const Umsatz& u : e.umsaetze) {
            if (gesehen.contains(u.referenz)) {
                ++s.doppelt;
                continue;
            }
            dieseDatei.insert(u.referenz);
            s.umsaetze.push_back(u);
        }
        gesehen.unite(dieseDatei);
    }
    return s;
}

} // namespace kontoauszug
