/*
 * Shows one table row per undecided payment, with a box for the statement year and a box for the
 * member, and turns the choices into assignments for the ledger. The constructor builds the rows
 * and keeps both boxes at the row's index in m_jahre and m_mitglieder, parallel to m_zahlungen.
 * Changing a year refills that row's member box. Nothing is stored by the dialog: zuweisungen()
 * reads the boxes when it is called.
 */
#include "ZahlungenZuordnenDialog.h"

#include "Zahlen.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Both stand in the item data of the member box beside positions in the member list, which start
// at 0, so they must stay negative and distinct.
constexpr int kOffen = -1;
constexpr int kKeinMitglied = -2;

// The values are the column numbers: the header labels in the constructor follow the same order,
// and Spalten has to stay last because it serves as the column count.
enum Spalte { Konto, Datum, Vorgang, Betrag, Abrechnungsjahr, Mitgliedspalte, Spalten };

QString anzeigename(const Mitglied& m)
{
    const QString name = m.anzeigename();
    const QString garten = m.gartennummer().trimmed().toString();
    return garten.isEmpty() ? name : name + QStringLiteral(" (Garten ") + garten + u')';
}

QTableWidgetItem* zelle(const QString& text, Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* z = new QTableWidgetItem(text);
    // Enabled only: the cell is neither editable nor selectable, and the row is changed through
    // its two boxes alone.
    z->setFlags(Qt::ItemIsEnabled);
    z->setTextAlignment(ausrichtung);
    return z;
}

} // namespace

QString ZahlungenZuordnenDialog::offenLassenText() { return QStringLiteral("– offen lassen –"); }
QString ZahlungenZuordnenDialog::keinMitgliedText() { return QStringLiteral("keine Abrechnung eines Mitglieds"); }

ZahlungenZuordnenDialog::ZahlungenZuordnenDialog(std::vector<mitgliedskonto::OffeneZahlung> zahlungen, QString jahr,
                                                 std::function<const std::vector<Mitglied>*(const QString&)> mitgliederVon,
                                                 QWidget* parent)
    : QDialog(parent), m_zahlungen(std::move(zahlungen)), m_jahr(std::move(jahr)), m_mitgliederVon(std::move(mitgliederVon))
{
    setObjectName(QStringLiteral("ZahlungenZuordnenDialog"));
    setWindowTitle(QStringLiteral("Zahlungen zuordnen"));
    auto* layout = new QVBoxLayout(this);
    auto* erklaerung = new QLabel(QStringLiteral(
        "Diese Buchungen sehen nach der Zahlung einer Abrechnung aus, nennen aber kein Mitglied eindeutig. "
        "Wählen Sie, für wessen Abrechnung und welches Jahr sie gebucht sind. Die Wahl wird mit dem Konto "
        "gespeichert."));
    erklaerung->setWordWrap(true);
    layout->addWidget(erklaerung);

    m_tabelle = new QTableWidget(static_cast<int>(m_zahlungen.size()), Spalten);
    m_tabelle->setObjectName(QStringLiteral("Zahlungsliste"));
    m_tabelle->setHorizontalHeaderLabels({QStringLiteral("Konto"), QStringLiteral("Datum"), QStringLiteral("Vorgang"),
                                          QStringLiteral("Betrag"), QStringLiteral("Abrechnung"), QStringLiteral("Mitglied")});
    m_tabelle->verticalHeader()->hide();
    m_tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    const QString vorjahr = zahlen::jahrPlus(m_jahr, -1);
    for (int i = 0; i < static_cast<int>(m_zahlungen.size()); ++i) {
        const mitgliedskonto::Zahlung& z = m_zahlungen[static_cast<std::size_t>(i)].zahlung;
        m_tabelle->setItem(i, Konto, zelle(z.kasse ? QStringLiteral("Kasse") : QStringLiteral("Konto")));
        m_tabelle->setItem(i, Datum, zelle(z.datum));
        m_tabelle->setItem(i, Vorgang, zelle(z.vorgang));
        m_tabelle->setItem(i, Betrag, zelle(zahlen::euro(z.cent), Qt::AlignRight | Qt::AlignVCenter));

        auto* jahre = new QComboBox;
        jahre->setObjectName(QStringLiteral("Abrechnungsjahr_%1").arg(i));
        // A year is offered only if it has a member list, since without one there would be nobody
        // to choose.
        for (const QString& j : {m_jahr, vorjahr})
            if (!j.isEmpty() && m_mitgliederVon(j))
                jahre->addItem(j);
        // findText gives -1 for a year not offered, and the first one is taken instead. With 2012
        // loaded, a text naming 2009 starts at 2012; its year then differs from the row's, so no
        // candidates are put first.
        jahre->setCurrentIndex(std::max(0, jahre->findText(z.abrechnungsjahr)));
        m_tabelle->setCellWidget(i, Abrechnungsjahr, jahre);
        m_jahre.push_back(jahre);

        auto* mitglieder = new QComboBox;
        mitglieder->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        mitglieder->setObjectName(QStringLiteral("Mitglied_%1").arg(i));
        m_tabelle->setCellWidget(i, Mitgliedspalte, mitglieder);
        m_mitglieder.push_back(mitglieder);
        // Reads both boxes of row i, so they must already be in m_jahre and m_mitglieder.
        mitgliederFuellen(i);
        // Connected after the year has been preset, so the slot cannot run before the row's member
        // box exists.
        connect(jahre, &QComboBox::currentIndexChanged, this, [this, i] { mitgliederFuellen(i); });
    }
    m_tabelle->resizeColumnsToContents();
    // The columns of choices are as wide as their widest choice: a view sizes its columns by the items'
    // texts only, not by the widgets in its cells.
    for (const auto& [spalte, boxen] : {std::pair{int(Abrechnungsjahr), &m_jahre}, std::pair{int(Mitgliedspalte), &m_mitglieder}}) {
        int breite = m_tabelle->columnWidth(spalte);
        for (QComboBox* box : *boxen)
            breite = std::max(breite, box->sizeHint().width());
        m_tabelle->setColumnWidth(spalte, breite);
    }
    m_tabelle->horizontalHeader()->setSectionResizeMode(Vorgang, QHeaderView::Stretch);
    layout->addWidget(m_tabelle, 1);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->setObjectName(QStringLiteral("Knoepfe"));
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Zuordnen"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
    resize(900, 420);
}

// Rebuilds the member box for the year now chosen and returns it to "offen lassen". An earlier
// choice is dropped on purpose of safety in meaning: the same position can be another member in
// another year's list.
void ZahlungenZuordnenDialog::mitgliederFuellen(int zeile)
{
    const auto i = static_cast<std::size_t>(zeile);
    QComboBox* box = m_mitglieder[i];
    const QString jahr = m_jahre[i]->currentText();
    const std::vector<Mitglied>* liste = m_mitgliederVon(jahr);
    box->clear();
    box->addItem(offenLassenText(), kOffen);
    if (liste) {
        // The members the text could mean first; they are what the treasurer is most likely to want.
        // Their positions belong to the year the row had; in another year the whole list is offered.
        std::vector<qsizetype> vorn;
        if (jahr == m_zahlungen[i].zahlung.abrechnungsjahr)
            vorn = m_zahlungen[i].kandidaten;
        // With candidates 2 and 5 in a list of seven, the box shows 2, 5, a separator, then 0, 1,
        // 3, 4 and 6. The item data is the position in the list, not in the box.
        for (const qsizetype k : vorn)
            if (k >= 0 && k < static_cast<qsizetype>(liste->size()))
                box->addItem(anzeigename((*liste)[static_cast<std::size_t>(k)]), static_cast<int>(k));
        if (!vorn.empty())
            box->insertSeparator(box->count());
        for (qsizetype k = 0; k < static_cast<qsizetype>(liste->size()); ++k)
            if (std::find(vorn.begin(), vorn.end(), k) == vorn.end())
                box->addItem(anzeigename((*liste)[static_cast<std::size_t>(k)]), static_cast<int>(k));
    }
    box->insertSeparator(box->count());
    box->addItem(keinMitgliedText(), kKeinMitglied);
    box->setCurrentIndex(0);
}

std::vector<Konten::Zuweisung> ZahlungenZuordnenDialog::zuweisungen() const
{
    std::vector<Konten::Zuweisung> ergebnis;
    for (std::size_t i = 0; i < m_zahlungen.size(); ++i) {
        const mitgliedskonto::Zahlung& z = m_zahlungen[i].zahlung;
        const int wahl = m_mitglieder[i]->currentData().toInt();
        // A row left open gives no assignment and so stays undecided. A payment without a position
        // in the loaded year's ledgers cannot be addressed and is passed over as well.
        if (wahl == kOffen || z.eintrag < 0)
            continue;
        if (wahl == kKeinMitglied) {
            // An empty assignment is a decision too, unlike the row left open: it is handed on so
            // that the entry is marked as nobody's statement payment.
            ergebnis.push_back({z.kasse, z.eintrag, Zahlungsbezug{}});
            continue;
        }
        const QString jahr = m_jahre[i]->currentText();
        const std::vector<Mitglied>* liste = m_mitgliederVon(jahr);
        // The list is fetched again, so the position is checked against it before use;
        // Mitgliederverzeichnis::bezug does not check it. The negative choices have been dealt
        // with above.
        if (!liste || wahl >= static_cast<int>(liste->size()))
            continue;
        // Built for each row because the rows may be set to different years.
        const mitgliedskonto::Mitgliederverzeichnis verzeichnis(*liste);
        ergebnis.push_back({z.kasse, z.eintrag, verzeichnis.bezug(wahl, jahr)});
    }
    return ergebnis;
}
