// Text widths for right alignment on statement pages: MS Sans Serif 8.25 pt regular at 96 dpi.
#pragma once

#include <QString>

namespace messung {

// Advance width of one character in pixels (13-pixel strike of MS Sans Serif). Characters outside
// Windows-1252 count as the font's default character, 3 pixels.
int zeichenbreite(char32_t zeichen);

// Width of the text in pixels: the sum of its characters' advances (a bitmap font has no kerning).
int breitePixel(const QString& text);

// Width of the text in twips, as the measuring label reports it: pixels x 15.
int breiteTwips(const QString& text);

} // namespace messung
