// The "Druckvorlagen" tab: the statement pages one at a time in a scroll area that zooms, paging,
// printing every page or a range.
#pragma once

#include "Abrechnung.h"
#include "Programmzustand.h"
#include "Seite.h"
#include "Umgebung.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;

class DruckvorlagenTab : public QWidget {
    Q_OBJECT
public:
    // How the page is sized in the preview: a zoom factor of its own, or fitted to the preview.
    enum class Anpassung { Frei, Seitenbreite, GanzeSeite };

    // Keeps both references; they must outlive the tab.
    DruckvorlagenTab(Programmzustand& zustand, const Umgebung& umgebung, QWidget* parent = nullptr);
    ~DruckvorlagenTab() override;

    // After the member list changed (start-up, JahrLaden, member saved or deleted): page 1 shown,
    // "Angezeigte Seite" 1, "Gesamtseitenzahl" and "bis" the number of members, then SeitenZeichnen.
    void VorschauAufbauen();
    // Lays out every page anew from the program state (members, prices, club data, year), replaces
    // zustand.Summenliste with the new totals and empties zustand.vorschau.Seitenauswahl. Call it
    // after every save of prices or club data.
    void SeitenZeichnen();
    // "Gesamtseitenzahl" and the last page of the print range ("bis") become n.
    void seitenzahlSetzen(int n);

    int seitenzahl() const;
    // Page i (0-based), made on first use; an empty white page when i is out of range.
    const Seite& seite(int i) const;
    // How many pages of the current layout have been made (shown or printed) so far.
    int gemachteSeiten() const { return static_cast<int>(m_lauf.gemacht()); }
    // Page i rendered at 96 dpi, one pixel per page pixel.
    QImage seiteAlsBild(int i) const;

    // The preview's size: 1.0 shows one screen pixel per page pixel (the page 649 x 893). A fitted
    // size follows the preview when it is resized; a factor of its own stays.
    double zoom() const { return m_zoom; }
    Anpassung anpassung() const { return m_anpassung; }
    void zoomSetzen(double faktor);
    void anpassen(Anpassung art);
    // The next larger and smaller of the zoom steps (25 % to 400 %).
    void vergroessern();
    void verkleinern();

    // The title of the printed document and of the PDF file: "Abrechnungen <Jahr> – <club name>".
    QString dokumenttitel() const;
    // The file the print dialog offers for printing to a file: "Abrechnungen_<Jahr>.pdf" in the data
    // folder ("Abrechnungen.pdf" when the year is no four-digit number).
    QString pdfVorschlag() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void naechsteSeite();
    void vorigeSeite();
    void seiteZeigen();
    void gerollt(int wert);
    void rollbereichSetzen();
    // Moves the page in the scroll area to Scrollversatz (as far as the page reaches).
    void lageAnwenden();
    void groesseAnwenden(double faktor);
    void allesGewaehlt(bool alles);
    void drucken();

    Programmzustand& m_zustand;
    const Umgebung& m_umgebung;
    abrechnung::Seitenlauf m_lauf; // pages made when first shown or printed
    bool m_gelaufen = false;        // m_lauf comes from a call of SeitenZeichnen

    QScrollArea* m_flaeche = nullptr; // holds the page; its viewport is P1
    QWidget* m_p1 = nullptr;          // viewport
    QWidget* m_p2 = nullptr;          // the shown page
    QScrollBar* m_vscroll = nullptr;
    QLineEdit* m_text9 = nullptr;
    QLineEdit* m_text7 = nullptr;
    QLineEdit* m_text8[2] = {nullptr, nullptr};
    QLabel* m_seiteLabel = nullptr;   // "Seite"
    QLabel* m_bisLabel = nullptr;     // "bis"
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QLabel* m_zoomAnzeige = nullptr;
    double m_zoom = 1.0;
    Anpassung m_anpassung = Anpassung::Frei;
};
