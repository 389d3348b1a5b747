// Looking into printed PDF files: number of pages, text of one page.
#pragma once

#include <QString>

// Number of page objects in the PDF; 0 when the file does not exist.
int pdfSeitenzahl(const QString& pfad);
bool pdftotextVorhanden();
// Text of page seite (from 1), by pdftotext.
QString pdfSeitentext(const QString& pfad, int seite);
