// Reading printed payment codes back as a bank app would: PDF page to image (pdftoppm), image to payload
// (zbarimg), both independent of the program's own encoder.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// True when zbarimg and pdftoppm are installed (the test script installs them).
bool codeleserVorhanden();

// The payload bytes of the one QR code in the image file, exactly as encoded; nullopt when none is
// found or the tool fails.
std::optional<QByteArray> codeLesen(const QString& bildPfad);

// Renders page seite (from 1) of the PDF at dpi as a PNG file named ziel (without ".png"); returns the
// path of the image or an empty text.
QString pdfSeiteAlsBild(const QString& pdfPfad, int seite, int dpi, const QString& ziel);
