// A statement page as a list of drawing steps in page pixels, painted later onto any device.
#pragma once

#include <QRgb>
#include <QString>
#include <QtGlobal>

#include <vector>

// The page font. Every text of a statement is drawn in Arial; the painter maps it to an
// Arial-compatible face.
enum class Schrift : quint8 { Arial };

inline QString schriftname(Schrift) { return QStringLiteral("Arial"); }

constexpr QRgb kSchwarz = 0xff000000;  // colour value 0
constexpr QRgb kDunkelrot = 0xffc00000; // colour value 192: red 192, green 0, blue 0

// One drawing step. Coordinates are page pixels, origin at the top-left corner, y downwards.
struct Zeichenschritt {
    enum class Art : quint8 {
        Text,   // text line with its top-left corner at (x, y)
        Rahmen, // outline of the rectangle between (x, y) and (x2, y2), one pixel wide
        Linie,  // line from (x, y) to (x2, y2), one pixel wide
        Flaeche, // the rectangle from (x, y) to (x2, y2) filled in farbe, without outline
    };
    Art art = Art::Text;
    Schrift schrift = Schrift::Arial;
    quint8 groesse = 8; // points
    bool fett = false;
    QRgb farbe = kSchwarz;
    float x = 0, y = 0; // x of a right-aligned text is fractional (edge minus measured width)
    qint16 x2 = 0, y2 = 0;
    QString text;
};

// One page: 649 x 893 pixels on white, drawn in the order of the steps (later steps paint over
// earlier ones, as the dark red words over the black bank line).
struct Seite {
    static constexpr int kBreite = 649;
    static constexpr int kHoehe = 893; // 13395 twips at 15 twips per pixel

    int breite = kBreite;
    int hoehe = kHoehe;
    std::vector<Zeichenschritt> schritte;

    // Adds a text; an empty text draws nothing and is not kept.
    void text(float x, float y, const QString& t, quint8 groesse, bool fett, QRgb farbe = kSchwarz)
    {
        if (t.isEmpty())
            return;
        Zeichenschritt s;
        s.x = x;
        s.y = y;
        s.text = t;
        s.groesse = groesse;
        s.fett = fett;
        s.farbe = farbe;
        schritte.push_back(std::move(s));
    }
    void rahmen(int x1, int y1, int x2, int y2) { strich(Zeichenschritt::Art::Rahmen, x1, y1, x2, y2); }
    void linie(int x1, int y1, int x2, int y2) { strich(Zeichenschritt::Art::Linie, x1, y1, x2, y2); }
    // A filled rectangle covering x1 to x2 and y1 to y2 (x2 - x1 pixels wide), as the code squares are drawn.
    void flaeche(int x1, int y1, int x2, int y2) { strich(Zeichenschritt::Art::Flaeche, x1, y1, x2, y2); }

private:
    void strich(Zeichenschritt::Art art, int x1, int y1, int x2, int y2)
    {
        Zeichenschritt s;
        s.art = art;
        s.x = static_cast<float>(x1);
        s.y = static_cast<float>(y1);
        s.x2 = static_cast<qint16>(x2);
        s.y2 = static_cast<qint16>(y2);
        schritte.push_back(std::move(s));
    }
};
