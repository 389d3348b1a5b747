// The PDF printer behind the fake print dialog.
#include "Drucktestumgebung.h"

#include <QPrinter>

FakeDruckdienst::FakeDruckdienst(QString pfad) : pdfPfad(std::move(pfad)) {}
FakeDruckdienst::~FakeDruckdienst() = default;

// The call is counted and its proposal kept even when the dialog is cancelled. The printer stays
// owned by this object, and the next successful call destroys it, so callers must not keep the
// pointer.
QPrinter* FakeDruckdienst::druckerWaehlen(QWidget*, const Druckvorschlag& v)
{
    ++aufrufe;
    vorschlag = v;
    if (abbrechen)
        return nullptr;
    m_drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_drucker->setOutputFormat(QPrinter::PdfFormat);
    m_drucker->setOutputFileName(pdfPfad);
    m_drucker->setPageSize(QPageSize(QPageSize::A4));
    return m_drucker.get();
}

Drucktestumgebung::Drucktestumgebung(QDate heute)
    : Testumgebung(heute), drucker(std::make_unique<FakeDruckdienst>(pfad(QStringLiteral("druck.pdf"))))
{
    // Only a plain pointer is handed over; drucker remains the owner.
    umgebung.druckdienst = drucker.get();
}
