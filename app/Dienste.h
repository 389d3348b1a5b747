// The real services behind the seams: Qt message boxes, the system print dialog and the file dialogs.
#pragma once

#include "Umgebung.h"

#include <memory>

class QPrinter;

class QtMeldungen : public Meldungen {
public:
    Antwort zeige(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) override;
    std::optional<QString> eingeben(const QString& text, const QString& titel, const QString& vorschlag) override;
};

class QtDruckdienst : public Druckdienst {
public:
    QtDruckdienst();
    ~QtDruckdienst() override;
    using Druckdienst::druckerWaehlen;
    QPrinter* druckerWaehlen(QWidget* eltern, const Druckvorschlag& vorschlag) override;

private:
    std::unique_ptr<QPrinter> m_drucker; // kept, so the dialog offers the last choice again
};

// QFileDialog; without a start folder it offers the folder of the last choice, at first the user's
// download folder, where banks' statement files usually land.
class QtDateiauswahl : public Dateiauswahl {
public:
    QStringList dateienWaehlen(QWidget* eltern, const QString& titel, const QString& startordner,
                               const QString& filter) override;
    QString ordnerWaehlen(QWidget* eltern, const QString& titel, const QString& startordner) override;

private:
    QString start(const QString& startordner) const;
    QString m_zuletzt;
};
