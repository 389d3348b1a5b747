// The dialog keeps no rules of its own: a choice goes to mitgliedWaehlen or abrechnungsjahrWaehlen, an
// edited text through bereinigt.
#include "KontoauszugDialog.h"

#include "Zahlen.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace kontoauszug;

namespace {

// Shows the proposals made from a bank statement in a table, where the user ticks rows, edits
// texts and assigns incoming payments to a member and a year. The list m_vorschlaege holds the
// state and the table only displays it: row n belongs to proposal n. Each change by the user goes
// into that list first, then the rows are written again from it, and the count below the table
// follows where ticks may have changed. While the code itself writes cells, m_fuellen keeps those
// writes from being taken for user input.
QString betragSpalte(const Vorschlag& v)
{
    return (v.umsatz.cent < 0 ? QStringLiteral("-") : QString()) + betragText(v.umsatz.cent) + QStringLiteral(" €");
}

// i must be a valid index into k.mitglieder; it is not checked here. A member without a computed
// total is shown with 0,00.
QString mitgliedText(const Kontext& k, int i)
{
    const Schuldner& m = k.mitglieder[std::size_t(i)];
    // The total as computed ("497,5", "-68,89999"), shown as money like the amount beside it.
    const QString summe = m.summe ? zahlen::format(m.summe->wert, zahlen::Muster::ZweiStellen) : QStringLiteral("0,00");
    return mitgliedName(k, i) + QStringLiteral(" – Abrechnung ") + summe + QStringLiteral(" €");
}

} // namespace

// Builds each row completely before showing it, and connects signals only after the initial values
// are in place, so that filling the table does not count as a choice by the user.
KontoauszugDialog::KontoauszugDialog(std::vector<Vorschlag> vorschlaege, const Kontext& kontext, const QString& zusammenfassung,
                                     const QStringList& hinweise, QWidget* eltern)
    : QDialog(eltern), m_vorschlaege(std::move(vorschlaege)), m_kontext(kontext)
{
    setObjectName(QStringLiteral("KontoauszugDialog"));
    setWindowTitle(QStringLiteral("Kontoauszug einlesen"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QLabel(zusammenfassung);
    kopf->setObjectName(QStringLiteral("Zusammenfassung"));
    kopf->setWordWrap(true);
    // The default would guess the format and could render the summary as markup if it contained
    // something that looks like a tag.
    kopf->setTextFormat(Qt::PlainText);
    layout->addWidget(kopf);

    // The row number serves as the index into m_vorschlaege in every handler, so rows must not be
    // sorted, inserted or removed without changing that mapping.
    m_tabelle = new QTableWidget(static_cast<int>(m_vorschlaege.size()), Spalten);
    m_tabelle->setObjectName(QStringLiteral("Umsaetze"));
    m_tabelle->setHorizontalHeaderLabels({QStringLiteral("Übernehmen"), QStringLiteral("Datum"), QStringLiteral("Vorgang"),
                                          QStringLiteral("Betrag"), QStringLiteral("Mitglied"), QStringLiteral("Abrechnung"),
                                          QStringLiteral("Hinweis")});
    m_tabelle->verticalHeader()->setVisible(false);
    m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    // These triggers apply to the whole table, but only the cells of the Text column carry the
    // editable flag.
    m_tabelle->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    m_tabelle->horizontalHeader()->setSectionResizeMode(Text, QHeaderView::Stretch);
    m_fuellen = true;
    for (int zeile = 0; zeile < static_cast<int>(m_vorschlaege.size()); ++zeile) {
        const Vorschlag& v = m_vorschlaege[std::size_t(zeile)];
        auto* haken = new QTableWidgetItem;
        haken->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        m_tabelle->setItem(zeile, Uebernehmen, haken);
        auto* datum = new QTableWidgetItem(v.datum);
        datum->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_tabelle->setItem(zeile, Datum, datum);
        auto* text = new QTableWidgetItem;
        text->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        // Where the row stands in its file; the file name is shown as named, never read as markup.
        text->setToolTip(QStringLiteral("<p>") + v.umsatz.position.toHtmlEscaped() + QStringLiteral("</p>"));
        m_tabelle->setItem(zeile, Text, text);
        auto* betrag = new QTableWidgetItem(betragSpalte(v));
        betrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        betrag->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_tabelle->setItem(zeile, Betrag, betrag);
        auto* hinweis = new QTableWidgetItem;
        hinweis->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_tabelle->setItem(zeile, Hinweis, hinweis);

        // Money going out, or an empty member list, gets plain inert cells instead of the two
        // boxes; zeileZeigen recognises such rows by the missing cell widget.
        if (v.umsatz.cent > 0 && !m_kontext.mitglieder.empty()) {
            // Incoming payments may be given to a member: the candidates first, then everyone.
            auto* auswahl = new QComboBox;
            auswahl->setObjectName(QStringLiteral("Mitglied_%1").arg(zeile));
            // The data -1 stands for no member and sits at index 0, which is also where the
            // preselection falls back to.
            auswahl->addItem(QStringLiteral("(kein Mitglied)"), -1);
            // Holds indices into m_kontext.mitglieder. Candidates keep their order and the rest
            // are appended only if not yet present, so with three members and candidate 2 the
            // order is 2, 0, 1.
            std::vector<int> reihe = v.zuordnung.kandidaten;
            for (int i = 0; i < static_cast<int>(m_kontext.mitglieder.size()); ++i)
                if (std::find(reihe.begin(), reihe.end(), i) == reihe.end())
                    reihe.push_back(i);
            for (std::size_t n = 0; n < reihe.size(); ++n) {
                // The separator goes in front of the first member who is not a candidate. Without
                // candidates n > 0 prevents a line at the top, and when every member is a
                // candidate the position is never reached.
                if (n == v.zuordnung.kandidaten.size() && n > 0)
                    auswahl->insertSeparator(auswahl->count());
                auswahl->addItem(mitgliedText(m_kontext, reihe[n]), reihe[n]);
            }
            // findData gives -1 for an unknown member, which max turns into index 0. This stands
            // before the connect, so the preselection does not run mitgliedGewaehlt.
            auswahl->setCurrentIndex(std::max(0, auswahl->findData(v.mitglied)));
            connect(auswahl, &QComboBox::currentIndexChanged, this, [this, zeile, auswahl] { mitgliedGewaehlt(zeile, auswahl); });
            m_tabelle->setCellWidget(zeile, Mitglied, auswahl);

            auto* jahr = new QComboBox;
            jahr->setObjectName(QStringLiteral("Abrechnungsjahr_%1").arg(zeile));
            for (const QString& j : abrechnungsjahre(m_kontext))
                jahr->addItem(j, j);
            // Connected after the years are added, because the first item added to an empty box
            // already changes the current index.
            connect(jahr, &QComboBox::currentIndexChanged, this, [this, zeile, jahr] { jahrGewaehlt(zeile, jahr); });
            m_tabelle->setCellWidget(zeile, Abrechnungsjahr, jahr);
        } else {
            for (int spalte : {Mitglied, Abrechnungsjahr}) {
                auto* leer = new QTableWidgetItem;
                leer->setFlags(Qt::ItemIsEnabled);
                m_tabelle->setItem(zeile, spalte, leer);
            }
        }
        // Reads the items and boxes of the row without checking that the items exist, so it may
        // only run once they are all set.
        zeileZeigen(zeile);
    }
    m_fuellen = false;
    m_tabelle->resizeColumnsToContents();
    m_tabelle->horizontalHeader()->setSectionResizeMode(Text, QHeaderView::Stretch);
    // Comes after the filling, so the items created above do not reach the handler.
    connect(m_tabelle, &QTableWidget::itemChanged, this, &KontoauszugDialog::eintragGeaendert);
    layout->addWidget(m_tabelle, 1);

    if (!hinweise.isEmpty()) {
        auto* titel = new QLabel(QStringLiteral("Nicht übernommen:"));
        auto* liste = new QPlainTextEdit(hinweise.join(u'\n'));
        liste->setObjectName(QStringLiteral("Hinweise"));
        liste->setReadOnly(true);
        liste->setMaximumHeight(110);
        titel->setBuddy(liste);
        layout->addWidget(titel);
        layout->addWidget(liste);
    }

    m_anzahl = new QLabel;
    m_anzahl->setObjectName(QStringLiteral("Anzahl"));
    auto* knoepfe = new QDialogButtonBox;
    auto* uebernehmen = knoepfe->addButton(QStringLiteral("Übernehmen"), QDialogButtonBox::AcceptRole);
    uebernehmen->setObjectName(QStringLiteral("Uebernehmen"));
    uebernehmen->setDefault(true);
    auto* abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    // Closing the dialog writes nothing back, since the handlers have already entered each choice
    // in m_vorschlaege.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* unten = new QHBoxLayout;
    unten->addWidget(m_anzahl, 1);
    unten->addWidget(knoepfe);
    layout->addLayout(unten);
    // Needs the label created above and gives the count its first text.
    uebernehmenZaehlen();
    resize(1100, 560);
}

// Writes one proposal into its existing cells and creates nothing. The member box is left as it
// is; only the year box is brought in line with the proposal.
void KontoauszugDialog::zeileZeigen(int zeile)
{
    // The old value is restored at the end instead of false, because the constructor calls this in
    // the middle of its own filling and still needs the flag set.
    const bool vorher = m_fuellen;
    m_fuellen = true;
    const Vorschlag& v = m_vorschlaege[std::size_t(zeile)];
    m_tabelle->item(zeile, Uebernehmen)->setCheckState(v.uebernehmen ? Qt::Checked : Qt::Unchecked);
    m_tabelle->item(zeile, Text)->setText(v.text);
    m_tabelle->item(zeile, Hinweis)->setText(v.hinweis);
    if (auto* jahr = qobject_cast<QComboBox*>(m_tabelle->cellWidget(zeile, Abrechnungsjahr))) {
        // m_fuellen only guards table items. Without the blocker, setting the year would call
        // jahrGewaehlt, which shows all rows again from within this one.
        const QSignalBlocker still(jahr);
        // A year not in the box, or none at all, shows the first entry; the proposal itself is not
        // changed by that.
        jahr->setCurrentIndex(std::max(0, jahr->findData(v.abrechnungsjahr)));
        // The year belongs to a member's payment.
        jahr->setEnabled(v.mitglied >= 0);
    }
    // Rows not proposed for booking stand back, so the new ones catch the eye.
    const bool zurueck = v.status != Status::Neu;
    // Only the text colour changes. The cells keep their flags, so a greyed row can still be
    // ticked and edited.
    for (int spalte : {Datum, Text, Betrag, Hinweis})
        m_tabelle->item(zeile, spalte)->setForeground(palette().brush(zurueck ? QPalette::Disabled : QPalette::Active, QPalette::Text));
    m_fuellen = vorher;
}

// One choice can affect the hints of other rows, as the rules work on the whole list; hence the
// handlers show every row and not just their own.
void KontoauszugDialog::alleZeigen()
{
    for (int zeile = 0; zeile < static_cast<int>(m_vorschlaege.size()); ++zeile)
        zeileZeigen(zeile);
}

void KontoauszugDialog::eintragGeaendert(QTableWidgetItem* item)
{
    // Every setText, setCheckState and colour change in zeileZeigen emits itemChanged too. Without
    // this exit the handler would call zeileZeigen again and again.
    if (m_fuellen || !item)
        return;
    Vorschlag& v = m_vorschlaege[std::size_t(item->row())];
    if (item->column() == Uebernehmen) {
        v.uebernehmen = item->checkState() == Qt::Checked;
        // Works on the whole list, so the new tick has to be stored before this call, and the rows
        // are shown after it.
        hinweiseSetzen(m_vorschlaege, m_kontext);
        alleZeigen();
        uebernehmenZaehlen();
    } else if (item->column() == Text) {
        // What the ledger cannot hold is replaced as in every proposal; an emptied text keeps the old one.
        const QString neu = bereinigt(item->text());
        if (!neu.isEmpty())
            v.text = neu;
        // Runs for an emptied text as well: the cell then gets the old text back, and otherwise it
        // shows the cleaned one instead of what was typed.
        zeileZeigen(item->row());
    }
}

// Reads the member from the item's data and not from its position, because the candidates come
// first and the separator takes up an index of its own.
void KontoauszugDialog::mitgliedGewaehlt(int zeile, QComboBox* auswahl)
{
    mitgliedWaehlen(m_vorschlaege, std::size_t(zeile), auswahl->currentData().toInt(), m_kontext);
    alleZeigen();
    uebernehmenZaehlen();
}

// The count is not refreshed here. Should the choice of a year ever change uebernehmen,
// uebernehmenZaehlen would have to be called as well.
void KontoauszugDialog::jahrGewaehlt(int zeile, QComboBox* auswahl)
{
    abrechnungsjahrWaehlen(m_vorschlaege, std::size_t(zeile), auswahl->currentData().toString(), m_kontext);
    alleZeigen();
}

// Counts the ticks in the proposals, not in the table, so it has to run after the list was
// changed. With three of five ticked it reads "3 von 5".
void KontoauszugDialog::uebernehmenZaehlen()
{
    const auto n = std::count_if(m_vorschlaege.begin(), m_vorschlaege.end(), [](const Vorschlag& v) { return v.uebernehmen; });
    m_anzahl->setText(QStringLiteral("%1 von %2 Umsätzen werden übernommen.").arg(n).arg(m_vorschlaege.size()));
}
