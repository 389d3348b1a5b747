// The "Druckvorlagen" tab: the statement pages one at a time in a scrolled viewport, paging, printing.
#pragma once

#include "Abrechnung.h"
#include "Programmzustand.h"
#include "Seite.h"
#include "Umgebung.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

class DruckvorlagenTab : public QWidget {
    Q_OBJECT
public:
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

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void naechsteSeite();
    void vorigeSeite();
    void seiteZeigen();
    void gerollt(int wert);
    void rollbereichSetzen();
    void drucken();

    Programmzustand& m_zustand;
    const Umgebung& m_umgebung;
    abrechnung::Seitenlauf m_lauf; // pages made when first shown or printed
    bool m_gelaufen = false;        // m_lauf comes from a call of SeitenZeichnen

    QWidget* m_p1 = nullptr; // viewport
    QWidget* m_p2 = nullptr; // the shown page
    QScrollBar* m_vscroll = nullptr;
    QLineEdit* m_text9 = nullptr;
    QLineEdit* m_text7 = nullptr;
    QLineEdit* m_text8[2] = {nullptr, nullptr};
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
};
