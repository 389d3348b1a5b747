// Printing statement pages: range and selection rules, orientation, scaling, one sheet per page.
#include "Drucken.h"

#include "Zahlen.h"
#include "Zeichnen.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <cmath>
#include <optional>

namespace druck {
namespace {

// The name shown in the messages: a set output file name wins over the printer name, and its
// folder is cut off, so "C:/x/a.pdf" reads "a.pdf".
QString druckername(const QPrinter& drucker)
{
    if (!drucker.outputFileName().isEmpty())
        return QFileInfo(drucker.outputFileName()).fileName();
    return drucker.printerName();
}

QString beginnFehler(const QPrinter& drucker)
{
    if (!drucker.outputFileName().isEmpty())
        return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden. Bitte wählen Sie einen anderen "
                              "Speicherort. Es wurde nichts gedruckt.")
            .arg(druckername(drucker));
    return QStringLiteral("Der Drucker \"%1\" ist nicht bereit. Bitte prüfen Sie, ob er eingeschaltet und "
                          "angeschlossen ist. Es wurde nichts gedruckt.")
        .arg(druckername(drucker));
}

QString abbruchFehler(const QPrinter& drucker)
{
    return QStringLiteral("Beim Drucken auf \"%1\" ist ein Fehler aufgetreten. Der Druck wurde abgebrochen; bitte "
                          "prüfen Sie den Drucker und drucken Sie die Seiten erneut.")
        .arg(druckername(drucker));
}

} // namespace

QSize druckgroesse(QSizeF bild, QSizeF bereich, double skala)
{
    // Keeps the divisions below from a zero divisor. The result is Qt's default QSize, which is -1
    // by -1 and thus invalid, not 0 by 0.
    if (bild.width() <= 0 || bild.height() <= 0 || bereich.width() <= 0 || bereich.height() <= 0)
        return {};
    // A picture of 649 x 893 (r = 0.727) on an area of 4000 x 6000 (q = 0.667) is relatively
    // wider, so it takes the width: 4000 x 5503. With skala 0.5, w is 2000 and the second factor
    // makes it 1000 x 1375, a quarter of the width.
    const double r = bild.width() / bild.height();
    const double w = bereich.width() * skala;
    const double h = bereich.height() * skala;
    const double q = w / h;
    if (r >= q)
        return {static_cast<int>(std::trunc(skala * w)), static_cast<int>(std::trunc(skala * (w / r)))};
    return {static_cast<int>(std::trunc(skala * (h * r))), static_cast<int>(std::trunc(skala * h))};
}

Druckergebnis SeitenDrucken(QPrinter& drucker, const Seite& bild, const std::vector<Seite>& seiten, qint16 erste,
                            qint16 letzte, const QString& auswahl, double skala, double x, double y)
{
    Druckergebnis ergebnis;
    // Splitting an empty text would give one empty entry instead of none, and the loop below would
    // take that for a selection.
    const QStringList liste = auswahl.isEmpty() ? QStringList() : auswahl.split(u';');
    if (bild.breite == 0 || bild.hoehe == 0)
        return ergebnis;
    if (skala > 1.0)
        skala = 1.0;

    // Which sheets, and what is on each; any index error is found here, before the printer starts.
    std::vector<const Seite*> blaetter; // nullptr: an empty sheet
    if (letzte == 0) {
        blaetter.push_back(&bild);
    } else {
        // p is an int, so ++p after a letzte of 32767 ends the loop instead of wrapping around.
        // With erste 0, letzte 2 and auswahl "1;0;1" the sheets become page 0, an empty one and
        // page 2.
        for (int p = erste; p <= letzte; ++p) {
            bool gewaehlt = true;
            if (!liste.isEmpty()) {
                const auto eintrag = p >= 0 && p < liste.size() ? zahlen::leseInt16(liste[p]) : std::nullopt;
                if (!eintrag) {
                    ergebnis.status = Druckstatus::Bereichsfehler;
                    return ergebnis;
                }
                gewaehlt = *eintrag != 0;
            }
            if (gewaehlt && (p < 0 || p >= static_cast<int>(seiten.size()))) {
                ergebnis.status = Druckstatus::Bereichsfehler;
                return ergebnis;
            }
            blaetter.push_back(gewaehlt ? &seiten[static_cast<std::size_t>(p)] : nullptr);
        }
    }
    if (blaetter.empty())
        return ergebnis;

    // The orientation must be set before the printable area is read, because turning the sheet
    // changes that area. A square picture counts as landscape.
    const double r = static_cast<double>(bild.breite) / bild.hoehe;
    drucker.setPageOrientation(r >= 1.0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRect bereich = drucker.pageLayout().paintRectPixels(drucker.resolution());
    const QSize groesse = druckgroesse(QSizeF(bild.breite, bild.hoehe), QSizeF(bereich.size()), skala);

    QPainter maler;
    if (!maler.begin(&drucker)) {
        ergebnis.status = Druckstatus::Druckfehler;
        ergebnis.meldung = beginnFehler(drucker);
        return ergebnis;
    }
    const QRectF ziel(x, y, groesse.width(), groesse.height());
    for (std::size_t i = 0; i < blaetter.size(); ++i) {
        // begin has already opened the first sheet, so newPage is due from the second on. An empty
        // sheet gets its newPage and is counted too; it is just not painted on.
        if (i > 0 && !drucker.newPage()) {
            drucker.abort();
            maler.end();
            ergebnis.status = Druckstatus::Druckfehler;
            ergebnis.meldung = abbruchFehler(drucker);
            return ergebnis;
        }
        if (blaetter[i])
            zeichnen::seiteMalen(maler, *blaetter[i], ziel);
        ++ergebnis.blaetter;
    }
    // A failure can show as late as the end of the document, so the printer state is asked once
    // more after end. blaetter then still holds the number of sheets sent.
    if (!maler.end() || drucker.printerState() == QPrinter::Error || drucker.printerState() == QPrinter::Aborted) {
        ergebnis.status = Druckstatus::Druckfehler;
        ergebnis.meldung = abbruchFehler(drucker);
        return ergebnis;
    }
    ergebnis.status = Druckstatus::Gedruckt;
    return ergebnis;
}

} // namespace druck
