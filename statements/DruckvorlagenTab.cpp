// The preview tab: the page widget inside a scroll area, moved vertically by the tab's own scroll bar in
// steps of 10 screen pixels, sized by the zoom.
#include "DruckvorlagenTab.h"

#include "Abrechnung.h"
#include "Drucken.h"
#include "Hinweis.h"
#include "Zahlen.h"
#include "Zeichnen.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// The zoom steps of "Vergrößern" and "Verkleinern"; a fitted size lies anywhere between.
constexpr std::array<double, 15> kZoomstufen = {0.25, 0.33, 0.5, 0.67, 0.75, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
// A fitted size in a small preview can fall below the smallest step of 0.25, down to this bound.
// It also catches the negative factor that fitting gives when the preview is narrower or lower
// than its two margins.
constexpr double kKleinsterZoom = 0.1;
// Equal to the last zoom step, so enlarging ends where the clamp in groesseAnwenden does.
constexpr double kGroessterZoom = 4.0;
// Grey seen around a fitted page.
constexpr int kRand = 6;

// P2: paints the page it is given at the size it has; nothing is kept as a raster.
class Seitenblatt : public QWidget {
public:
    // The widget gets a function instead of a page and calls it at each paint. Paging therefore
    // needs no more than a changed page number and an update().
    Seitenblatt(std::function<const Seite&()> quelle, QWidget* eltern) : QWidget(eltern), m_quelle(std::move(quelle))
    {
        // This is the size at 100 %. Later sizes are set from outside by groesseAnwenden.
        setFixedSize(Seite::kBreite, Seite::kHoehe);
        // Qt no longer clears the background before a paint event, so the painting has to cover
        // the whole rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        // The zoom reaches the drawing through the widget's own size alone: the page is fitted
        // into rect(), and no factor is passed along.
        zeichnen::seiteMalen(maler, m_quelle(), QRectF(rect()));
    }

private:
    std::function<const Seite&()> m_quelle;
};

// The scroll area of the page. Its own vertical bar stays hidden: VScroll1 moves the page, so the
// keys that scroll go to VScroll1 as well.
class Vorschauflaeche : public QScrollArea {
public:
    // The bar is borrowed, not owned. It must exist before this area is built and stay alive as
    // long as keys can arrive here.
    Vorschauflaeche(QScrollBar* rollen, QWidget* eltern) : QScrollArea(eltern), m_rollen(rollen) {}

protected:
    // Translates the plain Up, Down, Home and End keys into actions of the tab's scroll bar. Left
    // and Right fall through to the base class, which moves the horizontal bar. Page Up and Page
    // Down are shortcuts of the tab and turn pages.
    void keyPressEvent(QKeyEvent* e) override
    {
        std::optional<QAbstractSlider::SliderAction> schritt;
        switch (e->key()) {
        case Qt::Key_Up: schritt = QAbstractSlider::SliderSingleStepSub; break;
        case Qt::Key_Down: schritt = QAbstractSlider::SliderSingleStepAdd; break;
        case Qt::Key_Home: schritt = QAbstractSlider::SliderToMinimum; break;
        case Qt::Key_End: schritt = QAbstractSlider::SliderToMaximum; break;
        default: break;
        }
        if (schritt && e->modifiers() == Qt::NoModifier) {
            // triggerAction keeps the value within the bar's range. A changed value emits
            // valueChanged, which moves the page through lageAnwenden.
            m_rollen->triggerAction(*schritt);
            return;
        }
        // Keys held with a modifier, and keys without an action above, keep the behaviour of the
        // scroll area.
        QScrollArea::keyPressEvent(e);
    }

private:
    QScrollBar* m_rollen;
};

// The field has no validator, so it accepts any text. The range fields are parsed in drucken, and
// the caller sets read-only where it is wanted.
QLineEdit* zahlenfeld(const QString& name, QWidget* eltern)
{
    auto* f = new QLineEdit(eltern);
    f->setObjectName(name);
    f->setAlignment(Qt::AlignRight);
    f->setMaximumWidth(70);
    return f;
}

} // namespace

// The order of construction matters: the scroll bar comes first because the preview keeps a
// pointer to it, then the preview and its page, then the frames and actions. The first sizing
// comes last because it writes to the zoom label.
DruckvorlagenTab::DruckvorlagenTab(const abrechnung::Seitenlauf& lauf, const Umgebung& umgebung, QWidget* parent)
    : QWidget(parent), m_lauf(lauf), m_umgebung(umgebung)
{
    m_seitenRollbalken = new QScrollBar(Qt::Vertical, this);
    m_seitenRollbalken->setObjectName(QStringLiteral("VScroll1"));
    // An empty range means nothing can be scrolled until rollbereichSetzen has measured the page
    // against the viewport, which needs a run with at least one page.
    m_seitenRollbalken->setRange(0, 0);
    m_seitenRollbalken->setSingleStep(1);
    connect(m_seitenRollbalken, &QScrollBar::valueChanged, this, &DruckvorlagenTab::lageAnwenden);

    m_vorschau = new Vorschauflaeche(m_seitenRollbalken, this);
    m_vorschau->setObjectName(QStringLiteral("Vorschau"));
    m_vorschau->setFrameShape(QFrame::NoFrame);
    // The page keeps the size that groesseAnwenden gives it; the scroll area does not fit it to
    // the viewport.
    m_vorschau->setWidgetResizable(false);
    m_vorschau->setAlignment(Qt::AlignCenter); // a page shorter or narrower than the preview stands in its middle
    // The hidden bar still holds the vertical position. lageAnwenden sets its value in pixels from
    // the visible bar.
    m_vorschau->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_vorschau->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_vorschau->setMinimumSize(320, 200);
    m_vorschau->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_sichtfenster = m_vorschau->viewport();
    m_sichtfenster->setObjectName(QStringLiteral("P1"));
    m_sichtfenster->setAutoFillBackground(true);
    m_sichtfenster->setBackgroundRole(QPalette::Window);
    QPalette hintergrund = m_sichtfenster->palette();
    hintergrund.setColor(QPalette::Window, QColor(128, 128, 128));
    m_sichtfenster->setPalette(hintergrund);
    // Qt calls the filter installed last first, so the tab sees the viewport's wheel events before
    // the scroll area can act on them.
    m_sichtfenster->installEventFilter(this);

    // m_aktuelleSeite counts from 1 and seite() from 0. For a run without pages, index 0 is out of
    // range and seite() supplies a blank page, so painting works before anything is loaded.
    m_seitenblatt = new Seitenblatt([this]() -> const Seite& { return seite(m_aktuelleSeite - 1); }, m_vorschau);
    m_seitenblatt->setObjectName(QStringLiteral("P2"));
    // From here on the scroll area owns the page widget.
    m_vorschau->setWidget(m_seitenblatt);
    // A wheel turn over the page arrives at this widget first, so it needs the filter as well as
    // the viewport does.
    m_seitenblatt->installEventFilter(this);

    // Frame "Seiten".
    auto* seiten = new QGroupBox(QStringLiteral("Seiten"), this);
    seiten->setObjectName(QStringLiteral("RahmenSeiten"));
    m_seitenzahl = zahlenfeld(QStringLiteral("Text9"), seiten);
    m_seitenzahl->setReadOnly(true); // shown, not edited: nothing reads them back
    // The Tab key skips the field, but a click can still focus it to copy the number.
    m_seitenzahl->setFocusPolicy(Qt::ClickFocus);
    m_angezeigteSeite = zahlenfeld(QStringLiteral("Text7"), seiten);
    m_angezeigteSeite->setReadOnly(true);
    m_angezeigteSeite->setFocusPolicy(Qt::ClickFocus);
    m_angezeigteSeite->setText(QStringLiteral("1"));
    auto* plus = new QPushButton(QStringLiteral("+"), seiten);
    plus->setObjectName(QStringLiteral("Command9_0"));
    plus->setToolTip(QStringLiteral("Nächste Seite (Bild ab)"));
    auto* minus = new QPushButton(QStringLiteral("-"), seiten);
    minus->setObjectName(QStringLiteral("Command9_1"));
    minus->setToolTip(QStringLiteral("Vorige Seite (Bild auf)"));
    connect(plus, &QPushButton::clicked, this, &DruckvorlagenTab::naechsteSeite);
    connect(minus, &QPushButton::clicked, this, &DruckvorlagenTab::vorigeSeite);
    auto* seitenRaster = new QGridLayout(seiten);
    seitenRaster->addWidget(new QLabel(QStringLiteral("Gesamtseitenzahl"), seiten), 0, 0);
    seitenRaster->addWidget(m_seitenzahl, 0, 1);
    seitenRaster->addWidget(new QLabel(QStringLiteral("Angezeigte Seite"), seiten), 1, 0);
    seitenRaster->addWidget(m_angezeigteSeite, 1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(plus);
    knoepfe->addWidget(minus);
    seitenRaster->addLayout(knoepfe, 2, 0, 1, 2);

    // Frame "Drucken".
    auto* druck = new QGroupBox(QStringLiteral("Drucken"), this);
    druck->setObjectName(QStringLiteral("RahmenDrucken"));
    // Both radio buttons have the same parent, which makes them exclude each other without a
    // button group.
    m_alles = new QRadioButton(QStringLiteral("Alles"), druck);
    m_alles->setObjectName(QStringLiteral("Option1"));
    m_alles->setChecked(true);
    m_seiten = new QRadioButton(QStringLiteral("Seiten"), druck);
    m_seiten->setObjectName(QStringLiteral("Option2"));
    m_vonSeite = zahlenfeld(QStringLiteral("Text8_0"), druck);
    m_vonSeite->setText(QStringLiteral("1"));
    m_bisSeite = zahlenfeld(QStringLiteral("Text8_1"), druck);
    m_seiteLabel = new QLabel(QStringLiteral("Seite"), druck);
    m_seiteLabel->setBuddy(m_vonSeite);
    m_bisLabel = new QLabel(QStringLiteral("bis"), druck);
    m_bisLabel->setBuddy(m_bisSeite);
    auto* drucken = new QPushButton(QStringLiteral("Drucken"), druck);
    drucken->setObjectName(QStringLiteral("Command6"));
    connect(drucken, &QPushButton::clicked, this, &DruckvorlagenTab::drucken);
    auto* druckRaster = new QGridLayout(druck);
    druckRaster->addWidget(m_alles, 0, 0, 1, 4);
    druckRaster->addWidget(m_seiten, 1, 0, 1, 4);
    druckRaster->addWidget(m_seiteLabel, 2, 0);
    druckRaster->addWidget(m_vonSeite, 2, 1);
    druckRaster->addWidget(m_bisLabel, 2, 2);
    druckRaster->addWidget(m_bisSeite, 2, 3);
    druckRaster->addWidget(drucken, 3, 0, 1, 4);
    connect(m_alles, &QRadioButton::toggled, this, &DruckvorlagenTab::allesGewaehlt);
    // The button was checked before the connection was made, so no signal has reported its state.
    // This call disables the range fields at the start.
    allesGewaehlt(m_alles->isChecked());

    // The view: zoom steps, fitted sizes, and paging by the keyboard anywhere on the tab.
    const auto aktion = [this](const QString& text, const QString& name, const QList<QKeySequence>& tasten,
                               const QString& tastenText, auto wirkung) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        a->setShortcuts(tasten);
        // The shortcuts work while the focus is on the tab or one of its children, and do not act
        // in other parts of the window.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // With a key text the tip reads "Verkleinern (Strg+-)"; without one it is the action's
        // text alone.
        a->setToolTip(tastenText.isEmpty() ? text : text + QStringLiteral(" (") + tastenText + u')');
        connect(a, &QAction::triggered, this, wirkung);
        // A shortcut takes effect through the widget its action is added to. Paging has no tool
        // button, so without this line its keys would do nothing.
        addAction(a);
        return a;
    };
    // The second key sequence enlarges on keyboards where plus is the shifted equals key, without
    // holding Shift.
    QAction* groesser = aktion(QStringLiteral("Vergrößern"), QStringLiteral("AktionVergroessern"),
                               {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                               QStringLiteral("Strg++"), [this] { vergroessern(); });
    QAction* kleiner = aktion(QStringLiteral("Verkleinern"), QStringLiteral("AktionVerkleinern"),
                              {QKeySequence(QKeySequence::ZoomOut)}, QStringLiteral("Strg+-"), [this] { verkleinern(); });
    QAction* original = aktion(QStringLiteral("Originalgröße"), QStringLiteral("AktionOriginalgroesse"),
                               {QKeySequence(Qt::CTRL | Qt::Key_0)}, QStringLiteral("Strg+0"), [this] { zoomSetzen(1.0); });
    QAction* breite = aktion(QStringLiteral("Seitenbreite"), QStringLiteral("AktionSeitenbreite"), {}, QString(),
                             [this] { anpassen(Anpassung::Seitenbreite); });
    QAction* ganz = aktion(QStringLiteral("Ganze Seite"), QStringLiteral("AktionGanzeSeite"), {}, QString(),
                           [this] { anpassen(Anpassung::GanzeSeite); });
    // The two paging actions need no returned pointer: they are reached by keyboard, while the "+"
    // and "-" buttons are connected to the same methods directly.
    aktion(QStringLiteral("Nächste Seite"), QStringLiteral("AktionNaechsteSeite"), {QKeySequence(Qt::Key_PageDown)},
           QStringLiteral("Bild ab"), [this] { naechsteSeite(); });
    aktion(QStringLiteral("Vorige Seite"), QStringLiteral("AktionVorigeSeite"), {QKeySequence(Qt::Key_PageUp)},
           QStringLiteral("Bild auf"), [this] { vorigeSeite(); });

    auto* ansicht = new QGridLayout;
    auto* ansichtTitel = new QLabel(QStringLiteral("Ansicht"), this);
    QFont fett = ansichtTitel->font();
    fett.setBold(true);
    ansichtTitel->setFont(fett);
    ansicht->addWidget(ansichtTitel, 0, 0, 1, 2);
    int zeile = 1;
    for (auto [a, name] : {std::pair{ganz, "GanzeSeite"}, {breite, "Seitenbreite"}, {original, "Originalgroesse"},
                           {kleiner, "Verkleinern"}, {groesser, "Vergroessern"}}) {
        auto* knopf = new QToolButton(this);
        knopf->setObjectName(QString::fromLatin1(name));
        // The button takes its text and tool tip from the action and triggers it, so button and
        // shortcut run the same code.
        knopf->setDefaultAction(a);
        knopf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The two step buttons share one row. The three others fill rows 1 to 3 over both columns,
        // "Verkleinern" goes to row 4, column 0, and "Vergrößern" to row 4, column 1.
        const bool paar = a == kleiner || a == groesser;
        ansicht->addWidget(knopf, zeile, paar && a == groesser ? 1 : 0, 1, paar ? 1 : 2);
        // The row advances after the second button of the pair, not after the first. The pair must
        // therefore stay adjacent and in this order; the zoom label then lands in row 5.
        if (!paar || a == groesser)
            ++zeile;
    }
    m_zoomAnzeige = new QLabel(this);
    m_zoomAnzeige->setObjectName(QStringLiteral("Zoomstufe"));
    m_zoomAnzeige->setAlignment(Qt::AlignCenter);
    ansicht->addWidget(m_zoomAnzeige, zeile, 0, 1, 2);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(seiten);
    rechts->addWidget(druck);
    rechts->addSpacing(12);
    rechts->addLayout(ansicht);
    rechts->addStretch(1);

    auto* haupt = new QHBoxLayout(this);
    haupt->addWidget(m_vorschau, 1);
    haupt->addWidget(m_seitenRollbalken);
    haupt->addSpacing(12);
    haupt->addLayout(rechts);
    // Sets the page size and fills the zoom label, so it has to follow the creation of both.
    groesseAnwenden(1.0);
}

DruckvorlagenTab::~DruckvorlagenTab() = default;

int DruckvorlagenTab::seitenzahl() const { return static_cast<int>(m_lauf.anzahl()); }

// Gives page i counted from 0, or a blank page for an index outside the run. Seitenlauf::seite
// requires a valid index, so the bounds are checked here.
const Seite& DruckvorlagenTab::seite(int i) const
{
    // The method returns a reference, so the blank page must outlive the call; one static object
    // serves every such request.
    static const Seite leer;
    if (i < 0 || i >= seitenzahl())
        return leer;
    // The run makes a page when it is first asked for, so the first paint of a page can include
    // its layout.
    return m_lauf.seite(i);
}

QImage DruckvorlagenTab::seiteAlsBild(int i) const { return zeichnen::alsBild(seite(i)); }

// Returns the tab to page 1 and takes over the run's current page count; it has to be called when
// the run has changed. The print range's end is set to the last page, while its start field, the
// zoom and the fitting mode stay as they are.
void DruckvorlagenTab::VorschauAufbauen()
{
    const QString n = QString::number(m_lauf.anzahl());
    m_angezeigteSeite->setText(QStringLiteral("1"));
    m_bisSeite->setText(n);
    m_seitenzahl->setText(n);
    // The number has to be set before seiteZeigen, which writes it to the field.
    m_aktuelleSeite = 1;
    seiteZeigen();
    seitenAnzeigen();
}

void DruckvorlagenTab::seitenAnzeigen()
{
    if (m_lauf.anzahl() > 0)
        rollbereichSetzen();
    m_seitenblatt->update();
}

void DruckvorlagenTab::rollbereichSetzen()
{
    // Steps of 10 screen pixels over the page as large as it is shown; at 100 % the page's 893 pixels.
    const auto r = abrechnung::rollbereich(m_seitenblatt->height(), m_sichtfenster->height());
    // With a page 893 pixels high in a viewport of 493, the overhang is 400 pixels: the maximum
    // becomes 40 steps and the large step 8.
    m_seitenRollbalken->setPageStep(r.grosserSchritt);
    m_seitenRollbalken->setMaximum(r.maximum); // a smaller range moves the value in and scrolls the page with it
    // setMaximum emits valueChanged only if it had to move the value. This call places the page
    // when the value stayed the same.
    lageAnwenden();
}

void DruckvorlagenTab::lageAnwenden()
{
    // The scroll area stops where the page's lower edge reaches the viewport's.
    m_vorschau->verticalScrollBar()->setValue(10 * m_seitenRollbalken->value());
}

// Sets the zoom for both free and fitted sizes and leaves m_anpassung alone. That lets anpassen
// keep its mode, while zoomSetzen ends it.
void DruckvorlagenTab::groesseAnwenden(double faktor)
{
    const double alt = m_zoom;
    m_zoom = std::clamp(faktor, kKleinsterZoom, kGroessterZoom);
    // The value is read before the new range is set, because a smaller maximum would cut it and
    // spoil the conversion below. For example, step 20 at 100 % becomes 20 * 1.5 / 1.0 = 30 at 150
    // %.
    const int wert = m_seitenRollbalken->value();
    // lround takes halves away from zero: at 150 % the height is 893 * 1.5 = 1339.5, so 1340
    // pixels.
    m_seitenblatt->setFixedSize(static_cast<int>(std::lround(Seite::kBreite * m_zoom)), static_cast<int>(std::lround(Seite::kHoehe * m_zoom)));
    if (m_lauf.anzahl() > 0)
        rollbereichSetzen();
    // The same part of the page stays in view.
    m_seitenRollbalken->setValue(static_cast<int>(std::lround(wert * m_zoom / alt)));
    // If the converted value equals the current one, no signal is sent, although the page has a
    // new size. The position is therefore applied explicitly.
    lageAnwenden();
    m_zoomAnzeige->setText(QString::number(std::lround(m_zoom * 100)) + QStringLiteral(" %"));
}

void DruckvorlagenTab::zoomSetzen(double faktor)
{
    // A size chosen by hand ends the fitting; otherwise the next resize of the preview would
    // replace it.
    m_anpassung = Anpassung::Frei;
    groesseAnwenden(faktor);
}

void DruckvorlagenTab::anpassen(Anpassung art)
{
    // The mode is kept so that eventFilter can fit the page again after each resize of the
    // viewport. Such a resize can also come from the horizontal bar appearing, but the space
    // measured below does not depend on the bars, so the repeated call finds the same factor and
    // settles.
    m_anpassung = art;
    if (art == Anpassung::Frei)
        return;
    // The space without scroll bars: a page that fits needs none.
    const QSize platz = m_vorschau->maximumViewportSize();
    const double breite = (platz.width() - 2.0 * kRand) / Seite::kBreite;
    // kRand is taken off at both edges: a height of 905 pixels leaves 893, which gives a factor of
    // 1.0.
    const double hoehe = (platz.height() - 2.0 * kRand) / Seite::kHoehe;
    // Fitting the width may leave the page higher than the viewport, and the scroll bar covers the
    // rest. Fitting the whole page takes the smaller factor, so that neither side overhangs as
    // long as the zoom limits allow it.
    groesseAnwenden(art == Anpassung::Seitenbreite ? breite : std::min(breite, hoehe));
}

void DruckvorlagenTab::vergroessern()
{
    // From a fitted size the next step is a visible one, not 66 % to 67 %.
    const auto naechste = std::find_if(kZoomstufen.begin(), kZoomstufen.end(), [this](double z) { return z > m_zoom * 1.04; });
    // At 0.66 the threshold is 0.6864, so 0.67 is passed over and 0.75 is chosen. At 4.0 no step
    // is larger and the last one is set again.
    zoomSetzen(naechste == kZoomstufen.end() ? kZoomstufen.back() : *naechste);
}

void DruckvorlagenTab::verkleinern()
{
    // The steps are searched from the largest down, so the first match is the nearest one below.
    // At 1.0 the threshold is about 0.96, which gives 0.9.
    const auto vorige = std::find_if(kZoomstufen.rbegin(), kZoomstufen.rend(), [this](double z) { return z < m_zoom / 1.04; });
    // Without a smaller step the page must not grow: a fitted 0.2 stays 0.2 instead of jumping up
    // to 0.25, while 0.255 goes down to 0.25.
    zoomSetzen(vorige == kZoomstufen.rend() ? std::min(m_zoom, kZoomstufen.front()) : *vorige);
}

void DruckvorlagenTab::naechsteSeite()
{
    // At the last page the number stays; paging does not wrap round.
    if (m_aktuelleSeite < seitenzahl())
        ++m_aktuelleSeite;
    seiteZeigen();
}

void DruckvorlagenTab::vorigeSeite()
{
    if (m_aktuelleSeite >= 2)
        --m_aktuelleSeite;
    seiteZeigen();
}

// Paging keeps the scroll position: the new page stands where the old one stood.
void DruckvorlagenTab::seiteZeigen()
{
    lageAnwenden();
    // update() only schedules the painting. The page widget fetches the page for m_aktuelleSeite
    // when the paint event arrives.
    m_seitenblatt->update();
    m_angezeigteSeite->setText(QString::number(m_aktuelleSeite));
}

// Handles resizes of the viewport, and wheel events of both the viewport and the page. Resizes are
// passed on afterwards, so the scroll area can do its own work; wheel events end here.
bool DruckvorlagenTab::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A fitted page gets a new zoom, which also renews the scroll range. A page of free size keeps
    // its zoom and needs just the new range.
    if (objekt == m_sichtfenster && ereignis->type() == QEvent::Resize) {
        if (m_anpassung != Anpassung::Frei)
            anpassen(m_anpassung);
        else if (m_lauf.anzahl() > 0)
            rollbereichSetzen();
    }
    if ((objekt == m_sichtfenster || objekt == m_seitenblatt) && ereignis->type() == QEvent::Wheel) {
        const auto* rad = static_cast<QWheelEvent*>(ereignis);
        const QPoint d = rad->angleDelta();
        // With Ctrl held, each wheel event moves one zoom step, whatever the size of its delta.
        if (rad->modifiers() & Qt::ControlModifier) {
            if (d.y() > 0)
                vergroessern();
            else if (d.y() < 0)
                verkleinern();
        } else if (std::abs(d.x()) > std::abs(d.y())) {
            // A mainly sideways movement goes to the scroll area's own horizontal bar, since the
            // tab has none of its own.
            QApplication::sendEvent(m_vorschau->horizontalScrollBar(), ereignis);
        } else {
            QApplication::sendEvent(m_seitenRollbalken, ereignis);
        }
        // Consuming the event keeps the scroll area from moving its hidden vertical bar as well,
        // which would put the page out of step with the visible one.
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void DruckvorlagenTab::allesGewaehlt(bool alles)
{
    // "Alles" prints every page: the range belongs to "Seiten" alone.
    for (QWidget* w : {static_cast<QWidget*>(m_vonSeite), static_cast<QWidget*>(m_bisSeite),
                       static_cast<QWidget*>(m_seiteLabel), static_cast<QWidget*>(m_bisLabel)})
        w->setEnabled(!alles);
}

QString DruckvorlagenTab::dokumenttitel() const
{
    // A name made of blanks counts as missing, so the title does not end in a dangling dash.
    const QString verein = m_lauf.eingaben().vereinsname.trimmed();
    return QStringLiteral("Abrechnungen ") + m_lauf.eingaben().jahr + (verein.isEmpty() ? QString() : QStringLiteral(" – ") + verein);
}

QString DruckvorlagenTab::pdfVorschlag() const
{
    // The year names the file; anything else in it (a path, a blank) is never offered as part of a name.
    static const QRegularExpression jahr(QStringLiteral("^[0-9]{4}$"));
    const QString& geladen = m_lauf.eingaben().jahr;
    // A loaded year "2023" gives "Abrechnungen_2023.pdf"; with no year loaded the name is
    // "Abrechnungen.pdf".
    const bool mitJahr = jahr.match(geladen).hasMatch();
    return m_umgebung.pfad(mitJahr ? QStringLiteral("Abrechnungen_") + geladen + QStringLiteral(".pdf")
                                   : QStringLiteral("Abrechnungen.pdf"));
}

// Asks the print service for a printer, turns the chosen range into 0-based indexes, has those
// pages made and hands them to SeitenDrucken. Without a print service the button does nothing.
void DruckvorlagenTab::drucken()
{
    if (!m_umgebung.druckdienst)
        return;
    QPrinter* drucker = m_umgebung.druckdienst->druckerWaehlen(this, Druckvorschlag{dokumenttitel(), pdfVorschlag()});
    if (!drucker)
        return; // cancelled
    drucker->setDocName(dokumenttitel());
    drucker->setCreator(QStringLiteral("Gartolan"));
    const int n = seitenzahl();
    int erste = 0;
    int letzte = n - 1;
    if (!m_alles->isChecked()) {
        const auto von = zahlen::leseInt16(m_vonSeite->text());
        const auto bis = zahlen::leseInt16(m_bisSeite->text());
        // The subtraction is done in int, so -32768 gives -32769 without overflow. The test
        // rejects it because it would not fit the qint16 that SeitenDrucken takes.
        if (!von || !bis || *von - 1 < -32768 || *bis - 1 < -32768)
            return; // a page field that is no number ends the command, as it always has
        if (*von > n)
            return; // a range that starts after the last page prints nothing, however many pages there are
        // The fields count from 1: "2" to "4" become the indexes 1 to 3. In a run of three pages
        // the end is cut to index 2.
        erste = *von - 1;
        letzte = std::min(*bis - 1, n - 1); // a range past the end prints up to the last page
    }
    // Page 0 is requested below and would not exist in an empty run.
    if (n == 0)
        return;
    // The vector has an entry for every page of the run, so the indexes stay those of the run.
    // Only the pages in the range are sure to be made; the others may still be empty.
    const std::vector<Seite>& seiten = m_lauf.seiten(erste, letzte);
    // Page 0 supplies the size for scaling and is also what gets printed when letzte is 0, as in a
    // run of one page. The empty selection picks every page of the range.
    const auto e = druck::SeitenDrucken(*drucker, m_lauf.seite(0), seiten, static_cast<qint16>(erste),
                                         static_cast<qint16>(letzte), QString(), 1.0);
    // Results other than a printer or file failure end the command without a message.
    if (e.status == druck::Druckstatus::Druckfehler)
        hinweis::warnen(m_umgebung, e.meldung);
}
