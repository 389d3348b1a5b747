// The seam between the program and the outside world: data folder, clock, message boxes, printer,
// removable media and the file choice. main() wires the real services; tests pass fakes that record and answer.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };
enum class Symbol { Keins, Warnung, Information, Fehler };
enum class Antwort { Ok, Abbrechen, Ja, Nein };

// Modal message boxes. Implementations must return one of the buttons offered.
class Meldungen {
public:
    virtual ~Meldungen() = default;
    virtual Antwort zeige(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) = 0;
    // A line of text asked for, vorschlag filled in; nothing when the user cancelled (or a service that
    // asks nothing).
    virtual std::optional<QString> eingeben(const QString& text, const QString& titel, const QString& vorschlag)
    {
        (void)text, (void)titel, (void)vorschlag;
        return std::nullopt;
    }
};

// What a print command proposes to the print dialog. Both may be empty: then the dialog keeps its own.
struct Druckvorschlag {
    QString titel;     // the document's name, for the printer queue and the title of a PDF file
    QString dateipfad; // absolute path offered when the user prints to a file
};

// The system print dialog. Returns the printer the user chose, configured and owned by the service
// (valid until the next call), or nullptr when the user cancelled. The caller sets the document
// name on the printer itself; the service only offers vorschlag in the dialog.
class Druckdienst {
public:
    virtual ~Druckdienst() = default;
    virtual QPrinter* druckerWaehlen(QWidget* eltern, const Druckvorschlag& vorschlag) = 0;
    // The print dialog with nothing proposed.
    QPrinter* druckerWaehlen(QWidget* eltern) { return druckerWaehlen(eltern, Druckvorschlag{}); }
};

// One mounted removable file system.
struct Wechselmedium {
    QString einhaengepunkt;
    bool nurLesen = false; // mounted read-only: it can be restored from, never written to
};

// Removable media: the mounted removable file systems, in mount-point order.
class Wechselmedien {
public:
    virtual ~Wechselmedien() = default;
    virtual QList<Wechselmedium> medien() = 0;
};

// The system file dialogs. Both return nothing when the user cancelled; startordner may be empty (the
// service then offers the folder chosen last). filter as QFileDialog takes it, e.g. "Kontoauszüge (*.xml *.csv)".
class Dateiauswahl {
public:
    virtual ~Dateiauswahl() = default;
    // One or several existing files to read, as absolute paths.
    virtual QStringList dateienWaehlen(QWidget* eltern, const QString& titel, const QString& startordner,
                                       const QString& filter) = 0;
    // One existing folder, e.g. to write exports into, as an absolute path.
    virtual QString ordnerWaehlen(QWidget* eltern, const QString& titel, const QString& startordner) = 0;
};

// Everything the program takes from outside. The pointers must outlive every Form1 built on it.
struct Umgebung {
    QString datenordner;             // folder of all data files, without trailing separator
    std::function<QDate()> heute;    // today's date
    Meldungen* meldungen = nullptr;
    Druckdienst* druckdienst = nullptr;
    Wechselmedien* wechselmedien = nullptr;
    Dateiauswahl* dateiauswahl = nullptr;

    // Full path of a file in the data folder.
    QString pfad(const QString& dateiname) const { return datenordner + u'/' + dateiname; }
    Antwort melde(const QString& text, const QString& titel, Knoepfe k = Knoepfe::Ok, Symbol s = Symbol::Keins) const
    {
        return meldungen->zeige(text, titel, k, s);
    }
};
