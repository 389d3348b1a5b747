// The preview tab: one page widget inside a clipping viewport, moved by the scroll bar.
#include "DruckvorlagenTab.h"

#include "Abrechnung.h"
#include "Drucken.h"
#include "Hinweis.h"
#include "Zahlen.h"
#include "Zeichnen.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <optional>

namespace {

// P2: paints the page it is given; nothing is kept as a raster.
class Seitenblatt : public QWidget {
public:
    Seitenblatt(std::function<const Seite&()> quelle, QWidget* eltern) : QWidget(eltern), m_quelle(std::move(quelle))
    {
        setFixedSize(Seite::kBreite, Seite::kHoehe);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        const Seite& s = m_quelle();
        zeichnen::seiteMalen(maler, s, QRectF(0, 0, s.breite, s.hoehe));
    }

private:
    std::function<const Seite&()> m_quelle;
};


QLineEdit* zahlenfeld(const QString& name, QWidget* eltern)
{
    auto* f = new QLineEdit(eltern);
    f->setObjectName(name);
    f->setAlignment(Qt::AlignRight);
    f->setMaximumWidth(70);
    return f;
}

} // namespace

DruckvorlagenTab::DruckvorlagenTab(Programmzustand& zustand, const Umgebung& umgebung, QWidget* parent)
    : QWidget(parent), m_zustand(zustand), m_umgebung(umgebung)
{
    m_p1 = new QWidget(this);
    m_p1->setObjectName(QStringLiteral("P1"));
    m_p1->setFixedWidth(Seite::kBreite);
    m_p1->setMinimumHeight(200);
    m_p1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_p1->setAutoFillBackground(true);
    QPalette hintergrund = m_p1->palette();
    hintergrund.setColor(QPalette::Window, QColor(128, 128, 128));
    m_p1->setPalette(hintergrund);
    m_p1->installEventFilter(this);

    m_p2 = new Seitenblatt([this]() -> const Seite& { return seite(m_zustand.vorschau.AktuelleSeite - 1); }, m_p1);
    m_p2->setObjectName(QStringLiteral("P2"));
    m_p2->move(0, m_zustand.vorschau.Scrollversatz);
    m_p2->installEventFilter(this);

    m_vscroll = new QScrollBar(Qt::Vertical, this);
    m_vscroll->setObjectName(QStringLiteral("VScroll1"));
    m_vscroll->setRange(0, 0);
    m_vscroll->setSingleStep(1);
    connect(m_vscroll, &QScrollBar::valueChanged, this, &DruckvorlagenTab::gerollt);

    // Frame "Seiten".
    auto* seiten = new QGroupBox(QStringLiteral("Seiten"), this);
    seiten->setObjectName(QStringLiteral("RahmenSeiten"));
    m_text9 = zahlenfeld(QStringLiteral("Text9"), seiten);
    m_text9->setReadOnly(true); // shown, not edited: nothing reads them back
    m_text9->setFocusPolicy(Qt::ClickFocus);
    m_text7 = zahlenfeld(QStringLiteral("Text7"), seiten);
    m_text7->setReadOnly(true);
    m_text7->setFocusPolicy(Qt::ClickFocus);
    m_text7->setText(QStringLiteral("1"));
    auto* plus = new QPushButton(QStringLiteral("+"), seiten);
    plus->setObjectName(QStringLiteral("Command9_0"));
    auto* minus = new QPushButton(QStringLiteral("-"), seiten);
    minus->setObjectName(QStringLiteral("Command9_1"));
    connect(plus, &QPushButton::clicked, this, &DruckvorlagenTab::naechsteSeite);
    connect(minus, &QPushButton::clicked, this, &DruckvorlagenTab::vorigeSeite);
    auto* seitenRaster = new QGridLayout(seiten);
    seitenRaster->addWidget(new QLabel(QStringLiteral("Gesamtseitenzahl"), seiten), 0, 0);
    seitenRaster->addWidget(m_text9, 0, 1);
    seitenRaster->addWidget(new QLabel(QStringLiteral("Angezeigte Seite"), seiten), 1, 0);
    seitenRaster->addWidget(m_text7, 1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(plus);
    knoepfe->addWidget(minus);
    seitenRaster->addLayout(knoepfe, 2, 0, 1, 2);

    // Frame "Drucken".
    auto* druck = new QGroupBox(QStringLiteral("Drucken"), this);
    druck->setObjectName(QStringLiteral("RahmenDrucken"));
    m_option1 = new QRadioButton(QStringLiteral("Alles"), druck);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_option1->setChecked(true);
    m_option2 = new QRadioButton(QStringLiteral("Seiten"), druck);
    m_option2->setObjectName(QStringLiteral("Option2"));
    connect(m_option1, &QRadioButton::clicked, this, [this] { m_zustand.vorschau.AllesDrucken = true; });
    connect(m_option2, &QRadioButton::clicked, this, [this] { m_zustand.vorschau.AllesDrucken = false; });
    m_text8[0] = zahlenfeld(QStringLiteral("Text8_0"), druck);
    m_text8[0]->setText(QStringLiteral("1"));
    m_text8[1] = zahlenfeld(QStringLiteral("Text8_1"), druck);
    auto* drucken = new QPushButton(QStringLiteral("Drucken"), druck);
    drucken->setObjectName(QStringLiteral("Command6"));
    connect(drucken, &QPushButton::clicked, this, &DruckvorlagenTab::drucken);
    auto* druckRaster = new QGridLayout(druck);
    druckRaster->addWidget(m_option1, 0, 0, 1, 4);
    druckRaster->addWidget(m_option2, 1, 0, 1, 4);
    druckRaster->addWidget(new QLabel(QStringLiteral("Seite"), druck), 2, 0);
    druckRaster->addWidget(m_text8[0], 2, 1);
    druckRaster->addWidget(new QLabel(QStringLiteral("bis"), druck), 2, 2);
    druckRaster->addWidget(m_text8[1], 2, 3);
    druckRaster->addWidget(drucken, 3, 0, 1, 4);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(seiten);
    rechts->addWidget(druck);
    rechts->addStretch(1);

    auto* haupt = new QHBoxLayout(this);
    haupt->addWidget(m_p1);
    haupt->addWidget(m_vscroll);
    haupt->addSpacing(12);
    haupt->addLayout(rechts);
    haupt->addStretch(1);
}

DruckvorlagenTab::~DruckvorlagenTab() = default;

int DruckvorlagenTab::seitenzahl() const { return static_cast<int>(m_lauf.anzahl()); }

const Seite& DruckvorlagenTab::seite(int i) const
{
    static const Seite leer;
    if (i < 0 || i >= seitenzahl())
        return leer;
    return m_lauf.seite(i);
}

QImage DruckvorlagenTab::seiteAlsBild(int i) const { return zeichnen::alsBild(seite(i)); }

void DruckvorlagenTab::VorschauAufbauen()
{
    const QString n = QString::number(m_zustand.mitglieder.Mitgliedsliste.size());
    m_text7->setText(QStringLiteral("1"));
    m_text8[1]->setText(n);
    m_text9->setText(n);
    m_zustand.vorschau.AktuelleSeite = 1;
    seiteZeigen();
    SeitenZeichnen();
}

void DruckvorlagenTab::SeitenZeichnen()
{
    m_zustand.vorschau.Seitenauswahl.clear();
    const QDate heute = m_umgebung.heute ? m_umgebung.heute() : QDate();
    abrechnung::Eingaben eingaben = abrechnung::eingabenAus(m_zustand, heute);
    // The same inputs lay out the same pages: a second call of one load (preview rebuild, then redraw)
    // keeps the run. Pages themselves are made when first shown or printed.
    if (!m_gelaufen || !(eingaben == m_lauf.eingaben())) {
        m_lauf = abrechnung::Seitenlauf(std::move(eingaben));
        m_gelaufen = true;
    }
    m_zustand.Summenliste = m_lauf.Summenliste();
    if (m_lauf.anzahl() > 0)
        rollbereichSetzen();
    m_p2->update();
}

void DruckvorlagenTab::seitenzahlSetzen(int n)
{
    m_text9->setText(QString::number(n));
    m_text8[1]->setText(QString::number(n));
}

void DruckvorlagenTab::rollbereichSetzen()
{
    const auto r = abrechnung::rollbereich(Seite::kHoehe, m_p1->height());
    m_vscroll->setPageStep(r.grosserSchritt);
    m_vscroll->setMaximum(r.maximum); // a smaller range moves the value in and scrolls the page with it
}

void DruckvorlagenTab::naechsteSeite()
{
    if (m_zustand.vorschau.AktuelleSeite < seitenzahl())
        ++m_zustand.vorschau.AktuelleSeite;
    seiteZeigen();
}

void DruckvorlagenTab::vorigeSeite()
{
    if (m_zustand.vorschau.AktuelleSeite >= 2)
        --m_zustand.vorschau.AktuelleSeite;
    seiteZeigen();
}

// Paging keeps the scroll position: the new page stands where the old one stood.
void DruckvorlagenTab::seiteZeigen()
{
    m_p2->move(0, m_zustand.vorschau.Scrollversatz);
    m_p2->update();
    m_text7->setText(QString::number(m_zustand.vorschau.AktuelleSeite));
}

void DruckvorlagenTab::gerollt(int wert)
{
    m_zustand.vorschau.Scrollversatz = -10 * wert;
    m_p2->move(0, m_zustand.vorschau.Scrollversatz);
}

bool DruckvorlagenTab::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_p1 && ereignis->type() == QEvent::Resize && m_lauf.anzahl() > 0)
        rollbereichSetzen();
    if ((objekt == m_p1 || objekt == m_p2) && ereignis->type() == QEvent::Wheel) {
        QApplication::sendEvent(m_vscroll, ereignis);
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void DruckvorlagenTab::drucken()
{
    if (!m_umgebung.druckdienst)
        return;
    QPrinter* drucker = m_umgebung.druckdienst->druckerWaehlen(this);
    if (!drucker)
        return; // cancelled
    const auto von = zahlen::leseInt16(m_text8[0]->text());
    const auto bis = zahlen::leseInt16(m_text8[1]->text());
    if (!von || !bis || *von - 1 < -32768 || *bis - 1 < -32768)
        return; // a page field that is no number ends the command, as it always has
    const int n = seitenzahl();
    if (n == 0 || *von > n)
        return; // a range that starts after the last page prints nothing, however many pages there are
    const int erste = *von - 1;
    const int letzte = std::min(*bis - 1, n - 1); // a range past the end prints up to the last page
    const std::vector<Seite>& seiten = m_lauf.seiten(erste, letzte);
    const auto e = modul2::SeitenDrucken(*drucker, m_lauf.seite(0), seiten, static_cast<qint16>(erste),
                                         static_cast<qint16>(letzte), m_zustand.vorschau.Seitenauswahl, 1.0);
    if (e.status == modul2::Druckstatus::Druckfehler)
        hinweis::warnen(m_umgebung, e.meldung);
}
