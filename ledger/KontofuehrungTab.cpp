// The tab only moves texts between its controls and the ledger logic; every rule lives in the logic files.
#include "KontofuehrungTab.h"

#include "Hinweis.h"
#include "Listen.h"

#include "Kontoansicht.h"
#include "Kontomodell.h"
#include "Textdatei.h"
#include "Textliste.h"
#include "Zahlen.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

// Shared by the two amount fields and the balance label, so that amounts line up on the right
// wherever they stand.
constexpr auto kRechts = Qt::AlignRight | Qt::AlignVCenter;

// The label is made without a parent; the layout it is put into hands it to the widget that layout
// serves. The buddy ties the caption to its control, which also gives assistive tools a name for a
// control that has no text of its own.
QLabel* beschriftung(const QString& text, QWidget* fuer)
{
    auto* label = new QLabel(text);
    label->setBuddy(fuer);
    return label;
}

} // namespace

KontofuehrungTab::KontofuehrungTab(Konten& konten, const Mitgliederbestand& mitglieder, const abrechnung::Seitenlauf& abrechnungen,
                                   const Kontenauskunft& mitgliedskonten, const Einstellungsstand& einstellungen,
                                   const Umgebung& umgebung, QWidget* parent)
    : QWidget(parent), m_konten(konten), m_mitglieder(mitglieder), m_abrechnungen(abrechnungen),
      m_mitgliedskonten(mitgliedskonten), m_einstellungen(einstellungen),
      m_umgebung(umgebung)
{
    // Built without a parent: adding it to the layout of the tab makes the tab its owner. Most
    // widgets and sub-layouts below get their owner in the same way, so one that is left out of
    // the layouts would neither show nor be deleted.
    auto* rahmen = new QGroupBox(QStringLiteral("Kontoführung Gartensparte"));
    rahmen->setObjectName(QStringLiteral("KontofuehrungRahmen"));
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(rahmen);

    m_ueberschrift = new QLabel;
    m_ueberschrift->setObjectName(QStringLiteral("Label21"));
    m_ueberschrift->setTextFormat(Qt::PlainText); // club and bank names as typed, never as markup
    // The bold font is kept in a local because the balance label further down takes it too.
    QFont fett = m_ueberschrift->font();
    fett.setBold(true);
    m_ueberschrift->setFont(fett);

    m_kontomodell = new Kontomodell(this);
    m_kontoansicht = new QTreeView;
    m_kontoansicht->setObjectName(QStringLiteral("ListView1"));
    m_kontoansicht->setModel(m_kontomodell);
    m_kontoansicht->setRootIsDecorated(false);
    m_kontoansicht->setItemsExpandable(false);
    m_kontoansicht->setUniformRowHeights(true);
    m_kontoansicht->setAllColumnsShowFocus(true);
    m_kontoansicht->setSelectionMode(QAbstractItemView::SingleSelection);
    m_kontoansicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_kontoansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_kontoansicht->header()->setStretchLastSection(false);
    m_kontoansicht->header()->setSectionsMovable(false);
    // "Vorgang" takes the width the other columns leave; a column the user drags keeps its width.
    m_kontoansicht->header()->setSectionResizeMode(kSpalteVorgang, QHeaderView::Stretch);
    // The header reports every change of width, those made by spaltenbreitenSetzen included.
    // Without the m_breitenSetzen check the first computed width would be stored as a dragged one,
    // and the column would stop following the view. "Vorgang" is left out because it stretches,
    // and the range check keeps the index inside m_gezogen.
    connect(m_kontoansicht->header(), &QHeaderView::sectionResized, this, [this](int spalte, int, int neu) {
        if (!m_breitenSetzen && spalte != kSpalteVorgang && spalte >= 0 && spalte < 5)
            m_gezogen[static_cast<std::size_t>(spalte)] = neu;
    });
    // A reset of the rows (another ledger, another year) resets the header too: the widths come back.
    connect(m_kontomodell, &QAbstractItemModel::modelReset, this, &KontofuehrungTab::spaltenbreitenSetzen);
    listen::einrichten(m_kontoansicht);
    // The view itself is watched for its resize events. Mouse presses go to its viewport, which
    // gets the filter separately further down.
    m_kontoansicht->installEventFilter(this);

    // Booking fields with their labels above them.
    static const std::array<QString, 4> kBeschriftungen = {QStringLiteral("Datum"), QStringLiteral("Vorgang"),
                                                           QStringLiteral("Einzahlen"), QStringLiteral("Abheben")};
    auto* buchung = new QGridLayout;
    // The index is the meaning of a field throughout the tab: 0 date, 1 text, 2 paid in, 3
    // withdrawn. The arrays exchanged with the ledger in zeileGewaehlt and buchungsfelder use the
    // same order, so moving a field here means moving it there too.
    for (int i = 0; i < 4; ++i) {
        m_buchungsfelder[i] = new QLineEdit;
        m_buchungsfelder[i]->setMaxLength(1 << 30); // a picked entry of a hand-edited file is never cut
        m_buchungsfelder[i]->setObjectName(QStringLiteral("Text10_%1").arg(i));
        buchung->addWidget(beschriftung(kBeschriftungen[i], m_buchungsfelder[i]), 0, i);
        buchung->addWidget(m_buchungsfelder[i], 1, i);
    }
    m_buchungsfelder[0]->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    m_buchungsfelder[0]->setMaximumWidth(110);
    for (int i : {2, 3}) {
        m_buchungsfelder[i]->setAlignment(kRechts);
        m_buchungsfelder[i]->setMaximumWidth(110);
    }
    buchung->setColumnStretch(1, 1);
    m_okKnopf = new QPushButton(QStringLiteral("OK"));
    m_okKnopf->setObjectName(QStringLiteral("Command12_0"));
    m_okKnopf->setAutoDefault(true); // Enter on the focused button posts, as in a dialog
    m_loeschenKnopf = new QPushButton(QStringLiteral("Löschen"));
    m_loeschenKnopf->setObjectName(QStringLiteral("Command12_1"));
    buchung->addWidget(m_okKnopf, 1, 4);
    buchung->addWidget(m_loeschenKnopf, 1, 5);

    m_buchungskalender = new QCalendarWidget;
    m_buchungskalender->setObjectName(QStringLiteral("Cal3"));
    m_buchungskalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_buchungskalender->setFirstDayOfWeek(Qt::Monday);
    m_buchungskalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_buchungskalender->setGridVisible(true);
    // The size hint leaves no room for the German weekday names ("Mo.").
    const QSize kalenderGroesse = m_buchungskalender->sizeHint();
    // Multiplied before it is divided, as 5 / 4 alone would be 1 in whole numbers: a hint of 240
    // pixels becomes 300.
    m_buchungskalender->setFixedSize(kalenderGroesse.width() * 5 / 4, kalenderGroesse.height());

    m_wiederkehrende = new QListWidget;
    m_wiederkehrende->setObjectName(QStringLiteral("List9"));
    listen::einrichten(m_wiederkehrende);
    // The row of an entry is passed back to kontoansicht in vorgangGewaehlt to get its text, so
    // this list must keep the order it is delivered in; sorting it would pick other texts.
    m_wiederkehrende->addItems(kontoansicht::wiederkehrendeVorgaenge());
    auto* vorgaengeSpalte = new QVBoxLayout;
    vorgaengeSpalte->addWidget(beschriftung(QStringLiteral("sich wiederholende Vorgänge"), m_wiederkehrende));
    vorgaengeSpalte->addWidget(m_wiederkehrende);

    m_saldoAnzeige = new QLabel(QStringLiteral("0,00 €"));
    m_saldoAnzeige->setObjectName(QStringLiteral("Label27"));
    m_saldoAnzeige->setFont(fett);
    m_saldoAnzeige->setMinimumWidth(110);
    m_saldoAnzeige->setAlignment(kRechts);
    m_saldoAnzeige->setFrameShape(QFrame::StyledPanel);
    m_speichernKnopf = new QPushButton(QStringLiteral("Speichern"));
    m_speichernKnopf->setObjectName(QStringLiteral("Command13"));
    // The caption for an active bank account is the starting state; jahrAnzeigen and
    // wechselnGeklickt set it again whenever the active ledger changes.
    m_wechselKnopf = new QPushButton(kontodatei::kKnopfKontoAktiv);
    m_wechselKnopf->setObjectName(QStringLiteral("Command15"));
    auto* saldoZeile = new QHBoxLayout;
    saldoZeile->addWidget(beschriftung(QStringLiteral("aktueller Kontostand"), m_saldoAnzeige));
    saldoZeile->addWidget(m_saldoAnzeige);
    auto* knopfSpalte = new QVBoxLayout;
    knopfSpalte->addLayout(saldoZeile);
    knopfSpalte->addStretch(1);
    knopfSpalte->addWidget(m_speichernKnopf);
    auto* auszug = new QPushButton(QStringLiteral("Kontoauszug einlesen…"));
    auszug->setObjectName(QStringLiteral("Kontoauszug"));
    connect(auszug, &QPushButton::clicked, this, &KontofuehrungTab::kontoauszugEinlesen);
    knopfSpalte->addWidget(auszug);
    knopfSpalte->addWidget(m_wechselKnopf);
    // Both commands are signals of the tab, so a click is simply passed on to whoever is
    // connected. The captions hold an ellipsis, which is not ASCII, hence the decoding as UTF-8.
    for (auto [text, name, befehl] : {std::tuple{"Kassenbericht…", "Kassenbericht", &KontofuehrungTab::kassenbericht},
                                      std::tuple{"Exportieren…", "Exportieren", &KontofuehrungTab::exportieren}}) {
        auto* knopf = new QPushButton(QString::fromUtf8(text));
        knopf->setObjectName(QString::fromUtf8(name));
        connect(knopf, &QPushButton::clicked, this, befehl);
        knopfSpalte->addWidget(knopf);
    }

    auto* unten = new QHBoxLayout;
    unten->addWidget(m_buchungskalender, 0, Qt::AlignTop);
    unten->addLayout(vorgaengeSpalte, 1);
    unten->addLayout(knopfSpalte);

    m_namensliste = new QListView;
    m_namensliste->setObjectName(QStringLiteral("List4"));
    // The rows carry check marks, which kontenstandZeigen sets together with the names and
    // tooltips. The list view owns the model.
    m_namenszeilen = new listen::Textliste({.marken = true}, m_namensliste);
    m_namensliste->setModel(m_namenszeilen);
    m_namensliste->setSelectionMode(QAbstractItemView::SingleSelection);
    listen::einrichten(m_namensliste);
    m_ratenAnzeige = new QLineEdit;
    m_ratenAnzeige->setObjectName(QStringLiteral("Text11"));
    m_ratenAnzeige->setReadOnly(true);
    auto* namenSpalte = new QVBoxLayout;
    namenSpalte->addWidget(beschriftung(QStringLiteral("Namen"), m_namensliste));
    namenSpalte->addWidget(m_namensliste, 1);
    namenSpalte->addWidget(beschriftung(QStringLiteral("Raten Vereinbarung"), m_ratenAnzeige));
    namenSpalte->addWidget(m_ratenAnzeige);
    auto* zuordnen = new QPushButton(QStringLiteral("Zahlungen zuordnen…"));
    zuordnen->setObjectName(QStringLiteral("ZahlungenZuordnen"));
    zuordnen->setToolTip(QStringLiteral("Zahlungen, deren Buchungstext kein Mitglied eindeutig nennt, einem Mitglied zuordnen"));
    connect(zuordnen, &QPushButton::clicked, this, &KontofuehrungTab::zahlungenZuordnenAngefragt);
    namenSpalte->addWidget(zuordnen);

    auto* links = new QVBoxLayout;
    links->addWidget(m_ueberschrift);
    m_uebertragHinweis = new QLabel;
    m_uebertragHinweis->setObjectName(QStringLiteral("UebertragHinweis"));
    m_uebertragHinweis->setTextFormat(Qt::PlainText);
    m_uebertragHinweis->setWordWrap(true);
    m_uebertragHinweis->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Both notes start hidden and take no room in the layout until uebertragHinweisSetzen or
    // abschlussZeigen has something to say.
    m_uebertragHinweis->hide();
    links->addWidget(m_uebertragHinweis);
    m_abschlussHinweis = new QLabel;
    m_abschlussHinweis->setObjectName(QStringLiteral("AbschlussHinweis"));
    m_abschlussHinweis->setTextFormat(Qt::PlainText);
    m_abschlussHinweis->hide();
    links->addWidget(m_abschlussHinweis);
    links->addWidget(m_kontoansicht, 1);
    links->addLayout(buchung);
    links->addLayout(unten);

    auto* innen = new QHBoxLayout(rahmen);
    innen->addLayout(links, 1);
    // A layout cannot be given a fixed width, so the name column sits in a widget of its own. Its
    // margins are set to 0 below because a layout that belongs to a widget would otherwise add the
    // margins of the style.
    auto* rechts = new QWidget;
    rechts->setLayout(namenSpalte);
    rechts->setFixedWidth(230);
    namenSpalte->setContentsMargins(0, 0, 0, 0);
    innen->addWidget(rechts);

    // Clicked covers the mouse and activated the Enter key. Where one action sends both, the same
    // date is merely written twice.
    connect(m_buchungskalender, &QCalendarWidget::clicked, this, &KontofuehrungTab::kalenderGewaehlt);
    connect(m_buchungskalender, &QCalendarWidget::activated, this, &KontofuehrungTab::kalenderGewaehlt);
    connect(m_kontoansicht, &QAbstractItemView::clicked, this, &KontofuehrungTab::zeileGewaehlt);
    connect(m_kontoansicht, &QAbstractItemView::activated, this, &KontofuehrungTab::zeileGewaehlt);
    connect(m_okKnopf, &QPushButton::clicked, this, &KontofuehrungTab::okGeklickt);
    // Enter in a booking field posts like "OK", so a whole entry can be typed without the mouse.
    for (QLineEdit* f : m_buchungsfelder)
        connect(f, &QLineEdit::returnPressed, this, &KontofuehrungTab::okGeklickt);
    connect(m_loeschenKnopf, &QPushButton::clicked, this, &KontofuehrungTab::loeschenGeklickt);
    connect(m_speichernKnopf, &QPushButton::clicked, this, [this] { Speichern(); });
    connect(m_wechselKnopf, &QPushButton::clicked, this, &KontofuehrungTab::wechselnGeklickt);
    connect(m_wiederkehrende, &QListWidget::itemClicked, this, &KontofuehrungTab::vorgangGewaehlt);
    connect(m_wiederkehrende, &QListWidget::itemActivated, this, &KontofuehrungTab::vorgangGewaehlt);
    // Needed beside currentChanged below: a click on the name that is already current changes
    // nothing there, yet has to fill the booking fields again. A click on another name runs
    // namenGewaehlt twice with the same result.
    connect(m_namensliste, &QAbstractItemView::clicked, this, &KontofuehrungTab::namenGewaehlt);
    // The arrow keys, Home/End and typing a name pick a member as a click does; the program itself
    // only ever leaves no name current, which picks nothing.
    connect(m_namensliste->selectionModel(), &QItemSelectionModel::currentChanged, this, &KontofuehrungTab::namenGewaehlt);

    // Esc and Ctrl+Z in the booking fields, and a click on the empty area of the view, are watched.
    for (QLineEdit* f : m_buchungsfelder)
        f->installEventFilter(this);
    m_kontoansicht->viewport()->installEventFilter(this);
    m_rueckgaengigAktion = new QAction(QStringLiteral("Rückgängig"), this);
    m_rueckgaengigAktion->setObjectName(QStringLiteral("Rueckgaengig"));
    m_rueckgaengigAktion->setShortcut(QKeySequence::Undo);
    m_rueckgaengigAktion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_rueckgaengigAktion->setEnabled(false);
    // The shortcut works for the tab and its children because the action is added to this widget;
    // setting the context alone would not bring it to life.
    addAction(m_rueckgaengigAktion);
    connect(m_rueckgaengigAktion, &QAction::triggered, this, &KontofuehrungTab::rueckgaengig);

    // Widths and colours come last, since they reach into the view, its model and the balance
    // label, which must all exist by then.
    spaltenSetzen();
    farbenSetzen();
}

void KontofuehrungTab::spaltenSetzen()
{
    // The captions and their alignments come from the model.
    spaltenbreitenSetzen();
}

void KontofuehrungTab::spaltenbreitenSetzen()
{
    // A view 1000 pixels wide gives 195.3, cut to 195. The four columns then take 780, and
    // "Vorgang" gets what is left beside the frame and scroll bar.
    const int breite = static_cast<int>(m_kontoansicht->width() / 5.12);
    // Raised around the loop so that the sectionResized handler takes these changes for the tab's
    // own and records none of them as dragged.
    m_breitenSetzen = true;
    for (int spalte = 0; spalte < 5; ++spalte) {
        // 0 stands for a column that was not dragged, so a stored width counts only above 0.
        const int gezogen = m_gezogen[static_cast<std::size_t>(spalte)];
        if (spalte != kSpalteVorgang)
            m_kontoansicht->setColumnWidth(spalte, gezogen > 0 ? gezogen : breite);
    }
    m_breitenSetzen = false;
}

void KontofuehrungTab::startwerte(QDate heute)
{
    m_buchungskalender->setSelectedDate(heute);
    // Only empty fields are filled, so an amount that is already there survives.
    for (int i : {2, 3})
        if (m_buchungsfelder[i]->text().isEmpty())
            m_buchungsfelder[i]->setText(QStringLiteral("0,00"));
}

// The caption is set for the bank account without asking, so that ledger has to be active before
// the call. m_andereListe must be raised before KontoAnzeigen, which reads and clears it.
void KontofuehrungTab::jahrAnzeigen()
{
    m_wechselKnopf->setText(kontodatei::kKnopfKontoAktiv);
    ueberschriftSetzen();
    m_andereListe = true;
    kalenderAufJahr();
    KontoAnzeigen();
}

void KontofuehrungTab::ueberschriftSetzen()
{
    const QString& verein = m_einstellungen.vereinsname();
    m_ueberschrift->setText(m_konten.kasseAktiv() ? kontodatei::kassenUeberschrift(verein)
                                                  : kontodatei::kontoUeberschrift(verein, m_einstellungen.verein().bankname));
}

// The order matters: the ledger is sorted before the model gets it, and the balance text and its
// colour are read from the model, so they follow setzen. The marks of the name list come last and
// may empty the booking fields.
void KontofuehrungTab::KontoAnzeigen()
{
    // A hidden tab must not open a dialog; showEvent catches up on the question. The answer is not
    // looked at here, because the refresh goes on in either case and shows a new opening balance
    // with it.
    if (isVisible())
        anfangsbestandFragen();
    // A posting appends one entry to the ordered ledger: it only needs placing. Anything else (an edit, a
    // removal, another ledger) is ordered in full.
    m_konten.ordnen();

    // A reload or the other ledger starts the view over; a posting changes it in place.
    const bool neu = m_andereListe;
    // Cleared at once, so the request to start over holds for this one refresh; the next posting
    // changes the view in place again.
    m_andereListe = false;
    m_kontomodell->setzen(m_konten.aktive(), neu);
    if (!neu)
        m_kontoansicht->selectionModel()->clear(); // the pick ends with every refresh

    okBeschriften();
    m_saldoAnzeige->setText(m_kontomodell->saldoText());
    if (neu)
        uebertragHinweisSetzen();
    abschlussZeigen();
    farbenSetzen();

    kontenstandZeigen();
}

// The marks and tooltips are gathered in the order of namensmarken and matched to the names by
// position, so both must list the members in the same order.
void KontofuehrungTab::kontenstandZeigen()
{
    std::vector<Qt::CheckState> marken;
    QStringList tipps;
    bool markiert = false;
    for (const Namensmarke& m : m_mitgliedskonten.namensmarken()) {
        marken.push_back(m.haken);
        tipps << m.tipp;
        // Everything but Unchecked counts, so a partly checked member is a mark as well.
        markiert = markiert || m.haken != Qt::Unchecked;
    }
    // A posting changes a mark or two, not the names: only those rows change. As after a rebuild, no
    // name stays picked.
    m_namenszeilen->texteSetzen(namenszeilen(m_mitglieder.mitglieder()), marken, tipps);
    listen::zeileSetzen(m_namensliste, -1);
    // With at least one mark set the booking fields are emptied and the picked member is
    // forgotten. A caller that wants to fill the fields has to do so after the refresh.
    if (markiert)
        BuchungsfelderLeeren();
}

// Has to run after the model holds its rows, since negativ() decides the colour of the balance.
// KontoAnzeigen and changeEvent both call it, so a new balance and a new theme take the same path.
void KontofuehrungTab::farbenSetzen()
{
    const QPalette& p = palette();
    m_kontomodell->grauSetzen(p.brush(QPalette::Disabled, QPalette::Text));
    // The red is worked out against the background it stands on: Base for the rows here, Window
    // for the balance label below. One shared red could be hard to read on one of the two.
    m_kontomodell->rotSetzen(Kontomodell::rotAuf(p.color(QPalette::Base)));
    // The balance in the palette's own text colour, red below 0: an empty palette inherits every role.
    QPalette saldo;
    if (m_kontomodell->negativ())
        saldo.setColor(QPalette::WindowText, Kontomodell::rotAuf(p.color(QPalette::Window)));
    // Set for a balance of 0 or more too: the empty palette is what takes the red away again once
    // the balance has recovered.
    m_saldoAnzeige->setPalette(saldo);
}

bool KontofuehrungTab::offenZumBuchen()
{
    const QString& am = m_einstellungen.abgeschlossenAm();
    // An empty closing date means that the year is open.
    if (am.isEmpty())
        return true;
    if (!hinweis::fragen(m_umgebung, QStringLiteral("Das Jahr %1 ist am %2 abgeschlossen worden. Soll es wieder geöffnet "
                                                    "werden, um zu buchen?")
                                         .arg(m_konten.jahr(), am)))
        return false;
    // The tab does not open the year itself but leaves that to the receiver of the signal. The
    // connection must be direct, because the result is read in the lines right after it.
    emit wiederOeffnenAngefragt();
    abschlussZeigen();
    // The date is read again instead of trusting the "Yes": if the year could not be opened, it is
    // still set and the booking is refused.
    return m_einstellungen.abgeschlossenAm().isEmpty();
}

void KontofuehrungTab::abschlussZeigen()
{
    const QString& am = m_einstellungen.abgeschlossenAm();
    m_abschlussHinweis->setVisible(!am.isEmpty());
    if (!am.isEmpty())
        m_abschlussHinweis->setText(QStringLiteral("Das Jahr %1 ist abgeschlossen (am %2). Vor einer Buchung wird gefragt, "
                                                   "ob es wieder geöffnet werden soll.")
                                        .arg(m_konten.jahr(), am));
}

void KontofuehrungTab::uebertragHinweisSetzen()
{
    // Empty when there is nothing to report, which hides the note. The difference is the entered
    // amount less the closing balance: 100 entered against 120 at the end of last year gives -20,
    // so a minus means that the carry-over is too low.
    const auto d = m_konten.uebertragsdifferenz(m_konten.kasseAktiv());
    m_uebertragHinweis->setVisible(d.has_value());
    if (d)
        m_uebertragHinweis->setText(QStringLiteral("Der Übertrag aus %1 (%2) passt nicht zum Kontostand Ende %1 (%3): "
                                                   "Differenz %4.")
                                        .arg(d->vorjahr, zahlen::euro(d->eingetragen), zahlen::euro(d->kontostand),
                                             zahlen::euro(d->eingetragen - d->kontostand)));
}

// Runs after a save. saldoVorher has to be read before that save, otherwise both values would be
// equal and the comparison would end at once.
void KontofuehrungTab::uebertragAbgleichen(bool kasse, float saldoVorher)
{
    const float saldo = m_konten.dateisaldo(kasse);
    // An exact comparison is enough here, as both numbers come from dateisaldo and nothing is
    // calculated between them.
    if (saldo == saldoVorher)
        return; // the closing balance did not move: nothing new to compare
    const auto abweichung = kontodatei::uebertragVergleichen(m_umgebung, kasse, m_konten.jahr(), saldo);
    if (!abweichung)
        return;
    const QString folgejahr = zahlen::jahrPlus(m_konten.jahr(), 1);
    const QString frage = QStringLiteral("Der Übertrag in %1 (%2) passt nicht mehr zum Kontostand Ende %3 (%4). Übertrag in %1 "
                                         "anpassen?")
                              .arg(folgejahr, zahlen::euro(abweichung->eingetragen), m_konten.jahr(),
                                   zahlen::euro(abweichung->kontostand));
    // Declining leaves next year's file as it is; the save of this year stands either way.
    if (!hinweis::fragen(m_umgebung, frage))
        return;
    // A failure is only reported and not returned: the ledger itself has been written by then, so
    // Speichern still answers true.
    if (const Ergebnis e = kontodatei::uebertragAnpassen(m_umgebung, *abweichung, saldo); !e)
        hinweis::warnen(m_umgebung, e.meldung, Symbol::Fehler);
    else
        emit statusMeldung(QStringLiteral("Übertrag in %1 angepasst: %2").arg(folgejahr, zahlen::euro(abweichung->kontostand)));
}

bool KontofuehrungTab::Speichern()
{
    const bool kasse = m_konten.kasseAktiv();
    // Taken before speichern, which may move this figure; uebertragAbgleichen needs the old one to
    // see whether the closing balance changed.
    const float saldoVorher = m_konten.dateisaldo(kasse);
    const Ergebnis e = m_konten.speichern(m_umgebung);
    if (!e) {
        hinweis::warnen(m_umgebung, e.meldung + QStringLiteral(" Ihre Buchungen bleiben im Programm erhalten."), Symbol::Fehler);
        return false;
    }
    emit nachDemSpeichern();
    // A save ends the undo steps, so the undo command has to be switched to match.
    okBeschriften();
    uebertragAbgleichen(kasse, saldoVorher);
    const qsizetype n = m_konten.aktive().size();
    emit statusMeldung(QStringLiteral("%1 %2 gespeichert – %3 %4")
                           .arg(m_konten.kasseAktiv() ? QStringLiteral("Handkasse") : QStringLiteral("Konto"),
                                m_konten.jahr(), QString::number(n),
                                n == 1 ? QStringLiteral("Buchung") : QStringLiteral("Buchungen")));
    return true;
}

bool KontofuehrungTab::geaenderteSpeichern()
{
    // Either ledger may be written, so both old balances are noted, index 0 for the bank account
    // and 1 for the cash box, matching false and true in the loop below. A ledger whose balance
    // did not move drops out of the comparison by itself.
    const float saldoVorher[2] = {m_konten.dateisaldo(false), m_konten.dateisaldo(true)};
    const Ergebnis e = m_konten.geaenderteSpeichern(m_umgebung);
    if (!e)
        hinweis::warnen(m_umgebung, e.meldung + QStringLiteral(" Ihre Buchungen bleiben im Programm erhalten."), Symbol::Fehler);
    emit nachDemSpeichern(); // a failure may still have written the bank account before the cash box
    for (const bool kasse : {false, true})
        uebertragAbgleichen(kasse, saldoVorher[kasse]);
    return e.ok;
}

bool KontofuehrungTab::ungesichertesKlaeren(bool mitAbbrechen)
{
    if (!m_konten.KontoGeaendert())
        return true;
    static const QString kFrage = QStringLiteral("Sie haben den Kontostand geändert. Sollen die Änderungen gespeichert werden ?");
    // The plain question knows two answers, which are mapped to Ja and Nein; Abbrechen can
    // therefore come back only when mitAbbrechen is set.
    const Antwort a = mitAbbrechen ? hinweis::fragenMitAbbrechen(m_umgebung, kFrage)
                                   : (hinweis::fragen(m_umgebung, kFrage) ? Antwort::Ja : Antwort::Nein);
    if (a == Antwort::Abbrechen)
        return false; // nothing decided, nothing changed
    if (a == Antwort::Nein) { // declined: the entries stay in memory until the next load, unasked
        m_konten.abgelehnt();
        return true;
    }
    // A ledger whose save failed stays unsaved, so the question stays due.
    return geaenderteSpeichern();
}

// Also the way to forget a picked member, so every path that ends an entry should come through
// here and not clear the fields one by one.
void KontofuehrungTab::BuchungsfelderLeeren()
{
    for (QLineEdit* feld : m_buchungsfelder)
        feld->clear();
    m_buchungsfelder[2]->setText(QStringLiteral("0,00"));
    m_buchungsfelder[3]->setText(QStringLiteral("0,00"));
    // Otherwise the next entry could be assigned to the member picked for the last one.
    // m_namensvorgang may keep its old text, since okGeklickt reads it only while a member is set.
    m_namensbezug.reset();
}

void KontofuehrungTab::bearbeitungBeenden()
{
    // hideEvent and clicks on the empty area call this without checking. The early return is what
    // keeps a new entry, typed but not yet posted, in the fields.
    if (!m_konten.bearbeitungsmodus())
        return;
    // The mode ends before okBeschriften below, which reads it to choose the caption.
    m_konten.bearbeitungBeenden();
    BuchungsfelderLeeren();
    m_kontoansicht->selectionModel()->clear();
    okBeschriften();
}

// "OK" says what it will do: "Ändern" replaces the picked entry. The undo command follows the ledger shown.
void KontofuehrungTab::okBeschriften()
{
    m_okKnopf->setText(m_konten.bearbeitungsmodus() ? QStringLiteral("Ändern") : QStringLiteral("OK"));
    m_rueckgaengigAktion->setEnabled(m_konten.kannRueckgaengig());
}

void KontofuehrungTab::rueckgaengig()
{
    // Nothing to undo leaves the fields and the view untouched.
    if (!m_konten.rueckgaengig())
        return;
    BuchungsfelderLeeren();
    m_andereListe = true; // the restored list may differ anywhere: show it anew
    KontoAnzeigen();
}

// The calendar of the booking date shows the loaded year: today in the calendar year, otherwise the same
// day and month in the loaded year.
void KontofuehrungTab::kalenderAufJahr()
{
    bool zahl = false;
    const int jahr = m_konten.jahr().toInt(&zahl);
    const QDate heute = m_umgebung.heute();
    // A year that is not a number or lies outside 1 to 9999 leaves the calendar as it is.
    if (!zahl || jahr < 1 || jahr > 9999)
        return;
    // The day is capped at the length of the month in the loaded year. On 29.02.2024 with 2023
    // loaded, min(29, 28) gives 28.02.2023; without the cap the date would be invalid and the
    // calendar would ignore it.
    const QDate tag = jahr == heute.year()
                          ? heute
                          : QDate(jahr, heute.month(), std::min(heute.day(), QDate(jahr, heute.month(), 1).daysInMonth()));
    // Selecting a date from the program sends neither clicked nor activated, so the date field
    // keeps its text.
    m_buchungskalender->setSelectedDate(tag);
    m_buchungskalender->setCurrentPage(tag.year(), tag.month());
}

bool KontofuehrungTab::anfangsbestandFragen()
{
    // A ledger in its first year is shown with its opening balance: the amount is asked for once.
    const bool kasse = m_konten.kasseAktiv();
    // Without a dialog interface nobody can answer, so nothing is asked.
    if (!m_umgebung.meldungen || !m_konten.anfangsbestandErfragen(kasse))
        return false;
    const QString frage = QStringLiteral("%1 %2 hat kein Vorjahr, aus dem ein Übertrag kommt. Mit welchem Betrag beginnt "
                                         "es am 01.01.%2 (Anfangsbestand, z. B. laut Kontoauszug)?")
                              .arg(kasse ? QStringLiteral("Die Handkasse") : QStringLiteral("Das Konto"), m_konten.jahr());
    const auto betrag = m_umgebung.meldungen->eingeben(frage, kontodatei::kAnfangsbestand, QStringLiteral("0,00"));
    // No amount means that the user cancelled; the ledger stays unchanged and no warning appears.
    if (!betrag)
        return false;
    // The return value is the error text, so an empty one means that the amount was taken.
    const auto meldung = m_konten.anfangsbestandSetzen(kasse, betrag->trimmed());
    if (meldung)
        hinweis::warnen(m_umgebung, *meldung + QStringLiteral(" Der Anfangsbestand bleibt 0,00; Sie können die Buchung in "
                                                              "der Liste ändern."),
                        Symbol::Warnung);
    return !meldung;
}

void KontofuehrungTab::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    // A refresh is needed only when the answer changed the ledger.
    if (anfangsbestandFragen())
        KontoAnzeigen();
}

void KontofuehrungTab::hideEvent(QHideEvent* ereignis)
{
    // A minimised window hides the tab too (a spontaneous event); only leaving the tab ends picking.
    if (!ereignis->spontaneous())
        bearbeitungBeenden();
    QWidget::hideEvent(ereignis);
}

// Returning true ends an event here, false lets the watched widget handle it as usual. Apart from
// Esc while an entry is picked, and Ctrl+Z in a field with no typing to undo, the filter only
// looks on and lets the event pass.
bool KontofuehrungTab::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const bool buchungsfeld = std::find(m_buchungsfelder.begin(), m_buchungsfelder.end(), objekt) != m_buchungsfelder.end();
    if (buchungsfeld && ereignis->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape && m_konten.bearbeitungsmodus()) {
        // The key is used up, so the same Esc does not also act on a surrounding window. With no
        // entry picked it passes through.
        bearbeitungBeenden();
        return true;
    }
    // Ctrl+Z in a booking field undoes its typing while there is any; then it undoes ledger changes.
    if (buchungsfeld && ereignis->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Undo)
        && !static_cast<QLineEdit*>(objekt)->isUndoAvailable())
        return true;
    // indexAt expects viewport coordinates, which the event delivers because the filter sits on
    // the viewport. The press is not consumed, so the view still handles it.
    if (objekt == m_kontoansicht->viewport() && ereignis->type() == QEvent::MouseButtonPress
        && !m_kontoansicht->indexAt(static_cast<QMouseEvent*>(ereignis)->position().toPoint()).isValid())
        bearbeitungBeenden();
    if (objekt == m_kontoansicht && ereignis->type() == QEvent::Resize) {
        spaltenbreitenSetzen();
    } else if (ereignis->type() == QEvent::FocusIn && (objekt == m_buchungsfelder[2] || objekt == m_buchungsfelder[3])) {
        // After the focus the mouse press would place the cursor; select once that is done.
        auto* feld = static_cast<QLineEdit*>(objekt);
        // A delay of 0 runs the selection once the events already waiting are done. The field is
        // the context object, so nothing is called if it has been deleted by then.
        QTimer::singleShot(0, feld, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// Change events can arrive while the constructor is still at work, hence the test of both pointers
// before they are used.
void KontofuehrungTab::changeEvent(QEvent* ereignis)
{
    // A palette changed while the program runs (a dark desktop theme) recolours rows and balance.
    if (ereignis->type() == QEvent::PaletteChange && m_kontomodell && m_saldoAnzeige) {
        farbenSetzen();
        m_kontoansicht->viewport()->update();
    }
    QWidget::changeEvent(ereignis);
}

void KontofuehrungTab::kalenderGewaehlt(QDate datum)
{
    // Two-digit day and month as in the placeholder: 5 March 2013 becomes 05.03.2013.
    m_buchungsfelder[0]->setText(datum.toString(QStringLiteral("dd.MM.yyyy")));
}

void KontofuehrungTab::zeileGewaehlt(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The ledger counts its rows from 1 and the view from 0, so the first row is asked for as 1.
    // loeschenGeklickt takes the 1 off again.
    const auto felder = m_konten.waehlen(index.row() + 1);
    if (!felder)
        return;
    // setText also clears the undo history of a field, so Ctrl+Z right after a pick goes to the
    // ledger and not to the field.
    for (int i = 0; i < 4; ++i)
        m_buchungsfelder[i]->setText((*felder)[i]);
    okBeschriften();
}

std::array<QString, 4> KontofuehrungTab::buchungsfelder() const
{
    return {m_buchungsfelder[0]->text(), m_buchungsfelder[1]->text(), m_buchungsfelder[2]->text(), m_buchungsfelder[3]->text()};
}

void KontofuehrungTab::okGeklickt()
{
    const auto eingaben = buchungsfelder();
    // The closed year is asked about only when date and text are filled in. An incomplete entry
    // goes on to m_konten.ok, which judges it without a needless question first.
    if (!eingaben[0].isEmpty() && !eingaben[1].isEmpty() && !offenZumBuchen())
        return;
    // A date of another year than the loaded one is most often a typing slip: asked first.
    const QString& jahr = m_konten.jahr();
    // The question comes only for an entry to which pruefen has no objection, and while nothing is
    // noted as unlesbar for the active ledger. With 2013 loaded, 03.01.2014 is asked about; "No"
    // leaves the fields as typed.
    if (!eingaben[1].isEmpty() && !buchen::pruefen(eingaben) && buchen::ausserhalbDesJahres(eingaben, jahr)
        && m_konten.stand().unlesbar(m_konten.kasseAktiv()).isEmpty()
        && !hinweis::fragen(m_umgebung, QStringLiteral("Das Datum %1 liegt nicht im Jahr %2. Soll die Buchung trotzdem "
                                                       "in das Konto %2 eingetragen werden?")
                                            .arg(eingaben[0], jahr)))
        return;
    // A member picked in the name list is whom the entry pays, while the text still names that member.
    std::optional<Zahlungsbezug> bezug;
    // Text added behind the picked one keeps the member, as in "Abrechnung …, 2. Rate". Changing
    // its beginning, for instance to "Strom", posts the entry without a member.
    if (m_namensbezug && eingaben[1].startsWith(m_namensvorgang))
        bezug = m_namensbezug;
    const buchen::Ergebnis e = m_konten.ok(eingaben, bezug);
    // The fields are not emptied, so the user can correct the entry and press "OK" again.
    if (e.ausgang == buchen::Ausgang::Abgelehnt) {
        hinweis::warnen(m_umgebung, e.meldung, Symbol::Warnung);
        return;
    }
    if (e.ausgang == buchen::Ausgang::Gebucht) {
        BuchungsfelderLeeren();
        KontoAnzeigen();
    }
}

void KontofuehrungTab::loeschenGeklickt()
{
    const auto eingaben = buchungsfelder();
    if (m_konten.bearbeitungsmodus() && !offenZumBuchen())
        return;
    // Back to counting from 0 for the list. A row number of 0 becomes -1, which the range check
    // below keeps away from the list.
    const qsizetype gewaehlt = qsizetype(m_konten.gewaehlteZeile()) - 1;
    const Buchungen& liste = m_konten.aktive();
    // One misclick must not remove an entry: asked first, naming the entry as it stands in the ledger.
    if (!eingaben[0].isEmpty() && !eingaben[1].isEmpty() && m_konten.bearbeitungsmodus() && gewaehlt >= 0
        && gewaehlt < liste.size()) {
        const Buchung& b = liste[gewaehlt];
        const QString frage = QStringLiteral("Soll die Buchung vom %1 \"%2\" gelöscht werden?").arg(b.datum(), b.vorgang());
        if (!hinweis::fragen(m_umgebung, frage))
            return;
    }
    // Called even when no question was asked: m_konten decides whether there is anything to
    // delete, and the view is refreshed only if it did.
    if (m_konten.loeschen(eingaben).ausgang == buchen::Ausgang::Gebucht) {
        BuchungsfelderLeeren();
        KontoAnzeigen();
    }
    // KontoAnzeigen labels the button only after a deletion; this call covers the other outcome as
    // well.
    okBeschriften();
}

// The ledger is switched first, because the heading, the loading of the cash box and the refresh
// all work on the active one. The cash box is loaded here only if it has no file yet and holds no
// entries.
void KontofuehrungTab::wechselnGeklickt()
{
    const bool kasse = !m_konten.kasseAktiv();
    m_konten.aktivieren(kasse);
    m_wechselKnopf->setText(kasse ? kontodatei::kKnopfKasseAktiv : kontodatei::kKnopfKontoAktiv);
    ueberschriftSetzen();
    m_andereListe = true;
    // Starting the cash box anew would throw away entries posted to it and not yet saved.
    if (kasse && !textdatei::existiert(m_umgebung.pfad(m_konten.kontodatei())) && m_konten.aktive().isEmpty())
        zeige(m_konten.laden(m_umgebung));
    // What was typed for one ledger must not be posted to the other, and a member picked for the
    // bank account is dropped with it.
    BuchungsfelderLeeren();
    m_ratenAnzeige->clear();
    KontoAnzeigen();
}

void KontofuehrungTab::vorgangGewaehlt(QListWidgetItem* item)
{
    if (!item)
        return;
    m_buchungsfelder[1]->setText(kontoansicht::wiederkehrenderVorgang(m_wiederkehrende->row(item), m_konten.jahr()));
}

void KontofuehrungTab::namenGewaehlt(const QModelIndex& zeile)
{
    // Names serve payments into the bank account, so a pick does nothing while the cash box is
    // active. The invalid index arrives when a refresh takes the selection away.
    if (!zeile.isValid() || m_konten.kasseAktiv())
        return;
    const int i = zeile.row();
    // One row number serves the name rows, the statement totals and the members alike, so all
    // three must stay in the same order. A missing total is passed on as empty, not as 0.
    const std::optional<abrechnung::Gesamtsumme> summe = m_abrechnungen.summe(i);
    kontoansicht::Ratenauswahl r =
        kontoansicht::namenAuswahl(m_namenszeilen->texte().value(i), summe ? std::optional(summe->wert) : std::nullopt,
                                   m_mitglieder.gibt(i) ? m_mitglieder.mitglied(i).ratenanzahl().toString() : QString());
    // Reset before the lookup, so a row without a member does not keep the one picked before.
    m_namensbezug.reset();
    if (m_mitglieder.gibt(i)) {
        m_namensbezug = m_mitgliedskonten.bezugFuer(i);
        // Two members of one surname: the text names the first name too, so it stays readable and unique.
        const Mitglied& m = m_mitglieder.mitglied(i);
        // Only the text is replaced; the amount and the instalments from namenAuswahl stay.
        if (m_mitgliedskonten.namensvetter(i))
            r.vorgang = QStringLiteral("Abrechnung ") + m.name().trimmed().toString() + QStringLiteral(", ")
                        + m.vorname().trimmed().toString();
    }
    // Stored after the text may have been replaced above, because okGeklickt compares the field
    // with exactly what is written here.
    m_namensvorgang = r.vorgang;
    m_buchungsfelder[1]->setText(r.vorgang);
    m_buchungsfelder[2]->setText(r.einzahlung);
    m_ratenAnzeige->setText(r.raten);
}

void KontofuehrungTab::zeige(const std::vector<kontodatei::Meldung>& meldungen)
{
    // Each message gets its own dialog, in the order in which loading reported them.
    for (const auto& m : meldungen)
        hinweis::warnen(m_umgebung, m.text, m.symbol);
}

