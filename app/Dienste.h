// The real services behind the seams: Qt message boxes and the system print dialog.
#pragma once

#include "Umgebung.h"

#include <memory>

class QPrinter;

class QtMeldungen : public Meldungen {
public:
    Antwort zeige(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) override;
};

class QtDruckdienst : public Druckdienst {
public:
    QtDruckdienst();
    ~QtDruckdienst() override;
    QPrinter* druckerWaehlen(QWidget* eltern) override;

private:
    std::unique_ptr<QPrinter> m_drucker; // kept, so the dialog offers the last choice again
};
