// A test environment whose print dialog prints to a PDF file, for the window tests that print.
#pragma once

#include "Testumgebung.h"

#include <memory>

class QPrinter;

// Prints to a PDF file in the test's folder; abbrechen makes the dialog report a cancel.
class FakeDruckdienst : public Druckdienst {
public:
    explicit FakeDruckdienst(QString pdfPfad);
    ~FakeDruckdienst() override;
    using Druckdienst::druckerWaehlen;
    QPrinter* druckerWaehlen(QWidget* eltern, const Druckvorschlag& vorschlag) override;
    bool abbrechen = false;
    int aufrufe = 0;
    QString pdfPfad;
    Druckvorschlag vorschlag; // what the last call proposed

private:
    std::unique_ptr<QPrinter> m_drucker;
};

// A Testumgebung whose print dialog is a FakeDruckdienst printing to druck.pdf in the data folder.
class Drucktestumgebung : public Testumgebung {
public:
    explicit Drucktestumgebung(QDate heute = QDate(2012, 11, 20));
    std::unique_ptr<FakeDruckdienst> drucker;
};
