// The "Druckvorlagen" tab: the statement pages one at a time in a scroll area that zooms, paging,
// printing every page or a range.
#pragma once

#include "Abrechnung.h"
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

    // Shows the pages of lauf, the statements subsystem's state; both references must outlive the tab.
    DruckvorlagenTab(const abrechnung::Seitenlauf& lauf, const Umgebung& umgebung, QWidget* parent = nullptr);
    ~DruckvorlagenTab() override;

    // After a year was loaded (start-up, "Laden", a member saved or deleted): page 1 shown, "Angezeigte
    // Seite" 1, "Gesamtseitenzahl" and "bis" the number of pages, then seitenAnzeigen.
    void VorschauAufbauen();
    // The pages were laid out anew (a save of prices or club data): the page shown is drawn again.
    void seitenAnzeigen();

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
    void rollbereichSetzen();
    // Moves the page in the scroll area to where VScroll1 stands, 10 screen pixels a step (as far as
    // the page reaches).
    void lageAnwenden();
    void groesseAnwenden(double faktor);
    void allesGewaehlt(bool alles);
    void drucken();

    const abrechnung::Seitenlauf& m_lauf; // pages made when first shown or printed
    const Umgebung& m_umgebung;
    int m_aktuelleSeite = 1;  // AktuelleSeite: the page shown, from 1

    QScrollArea* m_vorschau = nullptr;      // holds the page
    QWidget* m_sichtfenster = nullptr;      // its viewport (P1)
    QWidget* m_seitenblatt = nullptr;       // the page shown (P2)
    QScrollBar* m_seitenRollbalken = nullptr; // VScroll1, moves the page in steps of 10 screen pixels
    QLineEdit* m_seitenzahl = nullptr;      // "Gesamtseitenzahl"
    QLineEdit* m_angezeigteSeite = nullptr; // "Angezeigte Seite"
    QLineEdit* m_vonSeite = nullptr;        // "Seite" of the print range
    QLineEdit* m_bisSeite = nullptr;        // "bis"
    QLabel* m_seiteLabel = nullptr;
    QLabel* m_bisLabel = nullptr;
    QRadioButton* m_alles = nullptr;
    QRadioButton* m_seiten = nullptr;
    QLabel* m_zoomAnzeige = nullptr;
    double m_zoom = 1.0;
    Anpassung m_anpassung = Anpassung::Frei;
};
