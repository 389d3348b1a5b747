// The tab only moves texts between its controls and the ledger logic; every rule lives in the logic files.
#include "KontofuehrungTab.h"

#include "Hinweis.h"
#include "Listen.h"

#include "Buchen.h"
#include "Felder.h"
#include "Kontoansicht.h"
#include "Kontomodell.h"
#include "Ordnung.h"
#include "Textdatei.h"
#include "Textliste.h"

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
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

constexpr auto kRechts = Qt::AlignRight | Qt::AlignVCenter;

QLabel* beschriftung(const QString& text, QWidget* fuer)
{
    auto* label = new QLabel(text);
    label->setBuddy(fuer);
    return label;
}

} // namespace

KontofuehrungTab::KontofuehrungTab(Programmzustand& zustand, const Umgebung& umgebung, QWidget* parent)
    : QWidget(parent), m_zustand(zustand), m_umgebung(umgebung)
{
    auto* rahmen = new QGroupBox(QStringLiteral("Kontoführung Gartensparte"));
    rahmen->setObjectName(QStringLiteral("KontofuehrungRahmen"));
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(rahmen);

    m_ueberschrift = new QLabel;
    m_ueberschrift->setObjectName(QStringLiteral("Label21"));
    m_ueberschrift->setTextFormat(Qt::PlainText); // club and bank names as typed, never as markup
    QFont fett = m_ueberschrift->font();
    fett.setBold(true);
    m_ueberschrift->setFont(fett);

    m_modell = new Kontomodell(this);
    m_ansicht = new QTreeView;
    m_ansicht->setObjectName(QStringLiteral("ListView1"));
    m_ansicht->setModel(m_modell);
    m_ansicht->setRootIsDecorated(false);
    m_ansicht->setItemsExpandable(false);
    m_ansicht->setUniformRowHeights(true);
    m_ansicht->setAllColumnsShowFocus(true);
    m_ansicht->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ansicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ansicht->header()->setStretchLastSection(false);
    m_ansicht->header()->setSectionsMovable(false);
    // "Vorgang" takes the width the other columns leave; a column the user drags keeps its width.
    m_ansicht->header()->setSectionResizeMode(kSpalteVorgang, QHeaderView::Stretch);
    connect(m_ansicht->header(), &QHeaderView::sectionResized, this, [this](int spalte, int, int neu) {
        if (!m_breitenSetzen && spalte != kSpalteVorgang && spalte >= 0 && spalte < 5)
            m_gezogen[static_cast<std::size_t>(spalte)] = neu;
    });
    // A reset of the rows (another ledger, another year) resets the header too: the widths come back.
    connect(m_modell, &QAbstractItemModel::modelReset, this, &KontofuehrungTab::spaltenbreitenSetzen);
    listen::einrichten(m_ansicht);
    m_ansicht->installEventFilter(this);

    // Booking fields with their labels above them.
    static const std::array<QString, 4> kBeschriftungen = {QStringLiteral("Datum"), QStringLiteral("Vorgang"),
                                                           QStringLiteral("Einzahlen"), QStringLiteral("Abheben")};
    auto* buchung = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_felder[i] = new QLineEdit;
        m_felder[i]->setMaxLength(1 << 30); // a picked entry of a hand-edited file is never cut
        m_felder[i]->setObjectName(QStringLiteral("Text10_%1").arg(i));
        buchung->addWidget(beschriftung(kBeschriftungen[i], m_felder[i]), 0, i);
        buchung->addWidget(m_felder[i], 1, i);
    }
    m_felder[0]->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    m_felder[0]->setMaximumWidth(110);
    for (int i : {2, 3}) {
        m_felder[i]->setAlignment(kRechts);
        m_felder[i]->setMaximumWidth(110);
    }
    buchung->setColumnStretch(1, 1);
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("Command12_0"));
    m_ok->setAutoDefault(true); // Enter on the focused button posts, as in a dialog
    m_loeschen = new QPushButton(QStringLiteral("Löschen"));
    m_loeschen->setObjectName(QStringLiteral("Command12_1"));
    buchung->addWidget(m_ok, 1, 4);
    buchung->addWidget(m_loeschen, 1, 5);

    m_kalender = new QCalendarWidget;
    m_kalender->setObjectName(QStringLiteral("Cal3"));
    m_kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_kalender->setFirstDayOfWeek(Qt::Monday);
    m_kalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_kalender->setGridVisible(true);
    // The size hint leaves no room for the German weekday names ("Mo.").
    const QSize kalenderGroesse = m_kalender->sizeHint();
    m_kalender->setFixedSize(kalenderGroesse.width() * 5 / 4, kalenderGroesse.height());

    m_vorgaenge = new QListWidget;
    m_vorgaenge->setObjectName(QStringLiteral("List9"));
    listen::einrichten(m_vorgaenge);
    m_vorgaenge->addItems(kontoansicht::wiederkehrendeVorgaenge());
    auto* vorgaengeSpalte = new QVBoxLayout;
    vorgaengeSpalte->addWidget(beschriftung(QStringLiteral("sich wiederholende Vorgänge"), m_vorgaenge));
    vorgaengeSpalte->addWidget(m_vorgaenge);

    m_saldo = new QLabel(QStringLiteral("0,00 €"));
    m_saldo->setObjectName(QStringLiteral("Label27"));
    m_saldo->setFont(fett);
    m_saldo->setMinimumWidth(110);
    m_saldo->setAlignment(kRechts);
    m_saldo->setFrameShape(QFrame::StyledPanel);
    m_speichern = new QPushButton(QStringLiteral("Speichern"));
    m_speichern->setObjectName(QStringLiteral("Command13"));
    m_wechseln = new QPushButton(kontodatei::kKnopfKontoAktiv);
    m_wechseln->setObjectName(QStringLiteral("Command15"));
    auto* saldoZeile = new QHBoxLayout;
    saldoZeile->addWidget(beschriftung(QStringLiteral("aktueller Kontostand"), m_saldo));
    saldoZeile->addWidget(m_saldo);
    auto* knopfSpalte = new QVBoxLayout;
    knopfSpalte->addLayout(saldoZeile);
    knopfSpalte->addStretch(1);
    knopfSpalte->addWidget(m_speichern);
    auto* auszug = new QPushButton(QStringLiteral("Kontoauszug einlesen…"));
    auszug->setObjectName(QStringLiteral("Kontoauszug"));
    connect(auszug, &QPushButton::clicked, this, &KontofuehrungTab::kontoauszugEinlesen);
    knopfSpalte->addWidget(auszug);
    knopfSpalte->addWidget(m_wechseln);
    for (auto [text, name, befehl] : {std::tuple{"Kassenbericht…", "Kassenbericht", &KontofuehrungTab::kassenbericht},
                                      std::tuple{"Exportieren…", "Exportieren", &KontofuehrungTab::exportieren}}) {
        auto* knopf = new QPushButton(QString::fromUtf8(text));
        knopf->setObjectName(QString::fromUtf8(name));
        connect(knopf, &QPushButton::clicked, this, befehl);
        knopfSpalte->addWidget(knopf);
    }

    auto* unten = new QHBoxLayout;
    unten->addWidget(m_kalender, 0, Qt::AlignTop);
    unten->addLayout(vorgaengeSpalte, 1);
    unten->addLayout(knopfSpalte);

    m_namen = new QListView;
    m_namen->setObjectName(QStringLiteral("List4"));
    m_namenZeilen = new listen::Textliste({.marken = true}, m_namen);
    m_namen->setModel(m_namenZeilen);
    m_namen->setSelectionMode(QAbstractItemView::SingleSelection);
    listen::einrichten(m_namen);
    m_raten = new QLineEdit;
    m_raten->setObjectName(QStringLiteral("Text11"));
    m_raten->setReadOnly(true);
    auto* namenSpalte = new QVBoxLayout;
    namenSpalte->addWidget(beschriftung(QStringLiteral("Namen"), m_namen));
    namenSpalte->addWidget(m_namen, 1);
    namenSpalte->addWidget(beschriftung(QStringLiteral("Raten Vereinbarung"), m_raten));
    namenSpalte->addWidget(m_raten);

    auto* links = new QVBoxLayout;
    links->addWidget(m_ueberschrift);
    links->addWidget(m_ansicht, 1);
    links->addLayout(buchung);
    links->addLayout(unten);

    auto* innen = new QHBoxLayout(rahmen);
    innen->addLayout(links, 1);
    auto* rechts = new QWidget;
    rechts->setLayout(namenSpalte);
    rechts->setFixedWidth(230);
    namenSpalte->setContentsMargins(0, 0, 0, 0);
    innen->addWidget(rechts);

    connect(m_kalender, &QCalendarWidget::clicked, this, &KontofuehrungTab::kalenderGewaehlt);
    connect(m_kalender, &QCalendarWidget::activated, this, &KontofuehrungTab::kalenderGewaehlt);
    connect(m_ansicht, &QAbstractItemView::clicked, this, &KontofuehrungTab::zeileGewaehlt);
    connect(m_ansicht, &QAbstractItemView::activated, this, &KontofuehrungTab::zeileGewaehlt);
    connect(m_ok, &QPushButton::clicked, this, &KontofuehrungTab::okGeklickt);
    // Enter in a booking field posts like "OK", so a whole entry can be typed without the mouse.
    for (QLineEdit* f : m_felder)
        connect(f, &QLineEdit::returnPressed, this, &KontofuehrungTab::okGeklickt);
    connect(m_loeschen, &QPushButton::clicked, this, &KontofuehrungTab::loeschenGeklickt);
    connect(m_speichern, &QPushButton::clicked, this, [this] { Speichern(); });
    connect(m_wechseln, &QPushButton::clicked, this, &KontofuehrungTab::wechselnGeklickt);
    connect(m_vorgaenge, &QListWidget::itemClicked, this, &KontofuehrungTab::vorgangGewaehlt);
    connect(m_vorgaenge, &QListWidget::itemActivated, this, &KontofuehrungTab::vorgangGewaehlt);
    connect(m_namen, &QAbstractItemView::clicked, this, &KontofuehrungTab::namenGewaehlt);
    // The arrow keys, Home/End and typing a name pick a member as a click does; the program itself
    // only ever leaves no name current, which picks nothing.
    connect(m_namen->selectionModel(), &QItemSelectionModel::currentChanged, this, &KontofuehrungTab::namenGewaehlt);

    // Esc and Ctrl+Z in the booking fields, and a click on the empty area of the view, are watched.
    for (QLineEdit* f : m_felder)
        f->installEventFilter(this);
    m_ansicht->viewport()->installEventFilter(this);
    m_rueckgaengig = new QAction(QStringLiteral("Rückgängig"), this);
    m_rueckgaengig->setObjectName(QStringLiteral("Rueckgaengig"));
    m_rueckgaengig->setShortcut(QKeySequence::Undo);
    m_rueckgaengig->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_rueckgaengig->setEnabled(false);
    addAction(m_rueckgaengig);
    connect(m_rueckgaengig, &QAction::triggered, this, &KontofuehrungTab::rueckgaengig);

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
    const int breite = static_cast<int>(m_ansicht->width() / 5.12);
    m_breitenSetzen = true;
    {
        // A hidden view is not told: it would lay out every entry for a repaint nobody sees. Its
        // geometry follows when it is shown and resized; the widths are the header's already.
        const QSignalBlocker still(m_ansicht->isVisible() ? nullptr : m_ansicht->header());
        for (int spalte = 0; spalte < 5; ++spalte) {
            const int gezogen = m_gezogen[static_cast<std::size_t>(spalte)];
            if (spalte != kSpalteVorgang)
                m_ansicht->setColumnWidth(spalte, gezogen > 0 ? gezogen : breite);
        }
    }
    m_breitenSetzen = false;
}

void KontofuehrungTab::startwerte(QDate heute)
{
    m_kalender->setSelectedDate(heute);
    for (int i : {2, 3})
        if (m_felder[i]->text().isEmpty())
            m_felder[i]->setText(QStringLiteral("0,00"));
}

void KontofuehrungTab::kassendateiAnhaengen()
{
    zeige(kontodatei::kassendateiAnhaengen(m_zustand, m_umgebung));
}

void KontofuehrungTab::kontoAktivieren()
{
    m_wechseln->setText(kontodatei::kKnopfKontoAktiv);
    m_ueberschrift->setText(kontodatei::kontoUeberschrift(m_zustand.Vereinsname, m_zustand.verein.Bankname));
    kontodatei::aktivieren(m_zustand, false);
    m_andereListe = true;
}

void KontofuehrungTab::ueberschriftSetzen(const QString& text) { m_ueberschrift->setText(text); }

void KontofuehrungTab::KontoAnzeigen()
{
    Kontozustand& konto = m_zustand.konto;
    const bool neuGelesen = konto.NeuLaden;
    if (konto.NeuLaden) {
        const auto meldungen = kontodatei::KontoLaden(m_zustand, m_umgebung);
        konto.NeuLaden = false;
        kalenderAufJahr();
        zeige(meldungen);
    }
    // A posting appends one line to the list this refresh ordered last: it only needs placing, and
    // it can only add marks. Anything else (an edit, a removal, another list) is ordered in full.
    QStringList& liste = konto.Buchungsliste();
    const bool angehaengt = !neuGelesen && liste.size() == m_geordnet.size() + 1
                            && std::equal(m_geordnet.cbegin(), m_geordnet.cend(), liste.cbegin());
    const QString neueZeile = angehaengt ? liste.last() : QString();
    if (angehaengt) {
        liste = m_geordnet;
        ordnung::Einordnen(liste, neueZeile);
    } else if (!neuGelesen) {
        ordnung::NachDatumOrdnen(liste);
    }
    m_geordnet = liste;

    // A posting under the names shown only adds to their marks.
    const QStringList& list4 = m_zustand.mitglieder.namenMitMarke;
    const bool nurDazu = angehaengt && list4 == m_namenZeilen->texte();

    // A reload or the other ledger starts the view over; a posting changes it in place.
    const bool neu = neuGelesen || m_andereListe;
    m_andereListe = false;
    m_modell->setzen(konto.Buchungsliste(), neu);
    if (!neu)
        m_ansicht->selectionModel()->clear(); // the pick ends with every refresh

    okBeschriften();
    m_saldo->setText(m_modell->saldoText());
    farbenSetzen();

    emit mitgliederlisteSetzen(kontoansicht::mitgliederzeilen(m_zustand.mitglieder.Namensliste, m_zustand.Jahr, m_umgebung));

    std::vector<bool> marken;
    if (nurDazu) {
        marken = m_namenZeilen->marken();
        kontoansicht::markierungenDazu(list4, neueZeile, marken);
    } else {
        marken = kontoansicht::markierungen(list4, liste);
    }
    namenSetzen(list4, marken);
    const bool markiert = std::find(marken.begin(), marken.end(), true) != marken.end();
    if (markiert)
        BuchungsfelderLeeren();
}

void KontofuehrungTab::namenSetzen(const QStringList& list4, const std::vector<bool>& marken)
{
    // A posting changes a mark or two, not the names: only those rows change. As after a rebuild, no
    // name stays picked.
    m_namenZeilen->texteSetzen(list4, marken);
    listen::zeileSetzen(m_namen, -1);
}

void KontofuehrungTab::farbenSetzen()
{
    const QPalette& p = palette();
    m_modell->grauSetzen(p.brush(QPalette::Disabled, QPalette::Text));
    m_modell->rotSetzen(Kontomodell::rotAuf(p.color(QPalette::Base)));
    // The balance in the palette's own text colour, red below 0: an empty palette inherits every role.
    QPalette saldo;
    if (m_modell->negativ())
        saldo.setColor(QPalette::WindowText, Kontomodell::rotAuf(p.color(QPalette::Window)));
    m_saldo->setPalette(saldo);
}

bool KontofuehrungTab::Speichern()
{
    const Ergebnis e = kontodatei::speichern(m_zustand, m_umgebung);
    if (!e) {
        hinweis::warnen(m_umgebung, e.meldung + QStringLiteral(" Ihre Buchungen bleiben im Programm erhalten."), Symbol::Fehler);
        return false;
    }
    emit nachDemSpeichern();
    okBeschriften();
    const qsizetype n = m_zustand.konto.Buchungsliste().size();
    emit statusMeldung(QStringLiteral("%1 %2 gespeichert – %3 %4")
                           .arg(m_zustand.konto.KasseAktiv ? QStringLiteral("Handkasse") : QStringLiteral("Konto"),
                                m_zustand.Jahr, QString::number(n),
                                n == 1 ? QStringLiteral("Buchung") : QStringLiteral("Buchungen")));
    return true;
}

bool KontofuehrungTab::geaenderteSpeichern()
{
    const Ergebnis e = kontodatei::geaenderteSpeichern(m_zustand, m_umgebung);
    if (!e)
        hinweis::warnen(m_umgebung, e.meldung + QStringLiteral(" Ihre Buchungen bleiben im Programm erhalten."), Symbol::Fehler);
    emit nachDemSpeichern(); // a failure may still have written the bank account before the cash box
    return e.ok;
}

void KontofuehrungTab::BuchungsfelderLeeren()
{
    for (QLineEdit* feld : m_felder)
        feld->clear();
    m_felder[2]->setText(QStringLiteral("0,00"));
    m_felder[3]->setText(QStringLiteral("0,00"));
}

void KontofuehrungTab::bearbeitungBeenden()
{
    if (!m_zustand.konto.Bearbeitungsmodus)
        return;
    m_zustand.konto.Bearbeitungsmodus = false;
    BuchungsfelderLeeren();
    m_ansicht->selectionModel()->clear();
    okBeschriften();
}

// "OK" says what it will do: "Ändern" replaces the picked entry. The undo command follows the ledger shown.
void KontofuehrungTab::okBeschriften()
{
    m_ok->setText(m_zustand.konto.Bearbeitungsmodus ? QStringLiteral("Ändern") : QStringLiteral("OK"));
    m_rueckgaengig->setEnabled(m_zustand.buchungsstand.kannRueckgaengig(m_zustand.konto.KasseAktiv));
}

void KontofuehrungTab::rueckgaengig()
{
    if (!buchen::rueckgaengig(m_zustand))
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
    const int jahr = m_zustand.Jahr.toInt(&zahl);
    const QDate heute = m_umgebung.heute();
    if (!zahl || jahr < 1 || jahr > 9999)
        return;
    const QDate tag = jahr == heute.year()
                          ? heute
                          : QDate(jahr, heute.month(), std::min(heute.day(), QDate(jahr, heute.month(), 1).daysInMonth()));
    m_kalender->setSelectedDate(tag);
    m_kalender->setCurrentPage(tag.year(), tag.month());
}

void KontofuehrungTab::hideEvent(QHideEvent* ereignis)
{
    // A minimised window hides the tab too (a spontaneous event); only leaving the tab ends picking.
    if (!ereignis->spontaneous())
        bearbeitungBeenden();
    QWidget::hideEvent(ereignis);
}

bool KontofuehrungTab::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const bool buchungsfeld = std::find(m_felder.begin(), m_felder.end(), objekt) != m_felder.end();
    if (buchungsfeld && ereignis->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape && m_zustand.konto.Bearbeitungsmodus) {
        bearbeitungBeenden();
        return true;
    }
    // Ctrl+Z in a booking field undoes its typing while there is any; then it undoes ledger changes.
    if (buchungsfeld && ereignis->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Undo)
        && !static_cast<QLineEdit*>(objekt)->isUndoAvailable())
        return true;
    if (objekt == m_ansicht->viewport() && ereignis->type() == QEvent::MouseButtonPress
        && !m_ansicht->indexAt(static_cast<QMouseEvent*>(ereignis)->position().toPoint()).isValid())
        bearbeitungBeenden();
    if (objekt == m_ansicht && ereignis->type() == QEvent::Resize) {
        spaltenbreitenSetzen();
    } else if (ereignis->type() == QEvent::FocusIn && (objekt == m_felder[2] || objekt == m_felder[3])) {
        // After the focus the mouse press would place the cursor; select once that is done.
        auto* feld = static_cast<QLineEdit*>(objekt);
        QTimer::singleShot(0, feld, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void KontofuehrungTab::changeEvent(QEvent* ereignis)
{
    // A palette changed while the program runs (a dark desktop theme) recolours rows and balance.
    if (ereignis->type() == QEvent::PaletteChange && m_modell && m_saldo) {
        farbenSetzen();
        m_ansicht->viewport()->update();
    }
    QWidget::changeEvent(ereignis);
}

void KontofuehrungTab::kalenderGewaehlt(QDate datum)
{
    m_felder[0]->setText(datum.toString(QStringLiteral("dd.MM.yyyy")));
}

void KontofuehrungTab::zeileGewaehlt(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const auto felder = buchen::waehlen(m_zustand, index.row() + 1);
    if (!felder)
        return;
    for (int i = 0; i < 4; ++i)
        m_felder[i]->setText((*felder)[i]);
    okBeschriften();
}

std::array<QString, 4> KontofuehrungTab::buchungsfelder() const
{
    return {m_felder[0]->text(), m_felder[1]->text(), m_felder[2]->text(), m_felder[3]->text()};
}

void KontofuehrungTab::okGeklickt()
{
    const auto eingaben = buchungsfelder();
    // A date of another year than the loaded one is most often a typing slip: asked first.
    if (!eingaben[1].isEmpty() && !buchen::pruefen(eingaben) && buchen::ausserhalbDesJahres(eingaben, m_zustand.Jahr)
        && m_zustand.buchungsstand.unlesbar(m_zustand.konto.KasseAktiv).isEmpty()
        && !hinweis::fragen(m_umgebung, QStringLiteral("Das Datum %1 liegt nicht im Jahr %2. Soll die Buchung trotzdem "
                                                       "in das Konto %2 eingetragen werden?")
                                            .arg(eingaben[0], m_zustand.Jahr)))
        return;
    const buchen::Ergebnis e = buchen::ok(m_zustand, eingaben);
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
    const Kontozustand& konto = m_zustand.konto;
    const qsizetype gewaehlt = qsizetype(konto.GewaehlteZeile) - 1;
    // One misclick must not remove an entry: asked first, naming the entry as it stands in the ledger.
    if (!eingaben[0].isEmpty() && !eingaben[1].isEmpty() && konto.Bearbeitungsmodus && gewaehlt >= 0
        && gewaehlt < konto.Buchungsliste().size()) {
        const QStringList f = felder::aufteilen(konto.Buchungsliste()[gewaehlt]);
        const QString frage = QStringLiteral("Soll die Buchung vom %1 \"%2\" gelöscht werden?")
                                  .arg(felder::feld(f, 0), felder::feld(f, 1));
        if (!hinweis::fragen(m_umgebung, frage))
            return;
    }
    if (buchen::loeschen(m_zustand, eingaben).ausgang == buchen::Ausgang::Gebucht) {
        BuchungsfelderLeeren();
        KontoAnzeigen();
    }
    okBeschriften();
}

void KontofuehrungTab::wechselnGeklickt()
{
    Kontozustand& konto = m_zustand.konto;
    if (konto.KasseAktiv) {
        kontoAktivieren();
    } else {
        m_wechseln->setText(kontodatei::kKnopfKasseAktiv);
        m_ueberschrift->setText(kontodatei::kassenUeberschrift(m_zustand.Vereinsname));
        kontodatei::aktivieren(m_zustand, true);
        m_andereListe = true;
        // Starting the cash box anew would throw away entries posted to it and not yet saved.
        if (!textdatei::existiert(m_umgebung.pfad(konto.Kontodatei)) && konto.Kassenliste.isEmpty())
            zeige(kontodatei::KontoLaden(m_zustand, m_umgebung));
    }
    konto.Bearbeitungsmodus = false;
    BuchungsfelderLeeren();
    m_raten->clear();
    KontoAnzeigen();
}

void KontofuehrungTab::vorgangGewaehlt(QListWidgetItem* item)
{
    if (!item)
        return;
    m_felder[1]->setText(kontoansicht::wiederkehrenderVorgang(m_vorgaenge->row(item), m_zustand.Jahr));
}

void KontofuehrungTab::namenGewaehlt(const QModelIndex& zeile)
{
    if (!zeile.isValid() || m_zustand.konto.KasseAktiv)
        return;
    const int i = zeile.row();
    const kontoansicht::Ratenauswahl r = kontoansicht::namenAuswahl(m_namenZeilen->texte().value(i), i, m_zustand.Summenliste,
                                                                     m_zustand.mitglieder.ratenanzahl);
    m_felder[1]->setText(r.vorgang);
    m_felder[2]->setText(r.einzahlung);
    m_raten->setText(r.raten);
}

void KontofuehrungTab::zeige(const std::vector<kontodatei::Meldung>& meldungen)
{
    for (const auto& m : meldungen)
        hinweis::warnen(m_umgebung, m.text, m.symbol);
}

