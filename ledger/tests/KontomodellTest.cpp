// The ledger view's model: after every kind of change it shows exactly the rows of its entries with
// their running balance, it keeps Qt's model rules (checked by QAbstractItemModelTester throughout),
// and a posting changes the rows in place instead of starting the view over.
#include "Kontomodell.h"

#include "Buchung.h"
#include "Kontoansicht.h"
#include "Modellpruefung.h"
#include "Testumgebung.h"
#include "Zahlen.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A model with its checker, as every test here uses it.
struct GeprueftesModell {
    Kontomodell m;
    Modellpruefung pruefung{&m};
};

// The texts of the whole ledger by the plain rule: each entry's row with the running balance after it.
std::vector<kontoansicht::Zeile> zeilenAus(const QStringList& liste, float& saldo)
{
    std::vector<kontoansicht::Zeile> zeilen;
    saldo = 0.0f;
    const Buchungen buchungen = buchung::aus(liste);
    for (qsizetype i = 0; i < buchungen.size(); ++i) {
        buchung::verbuchen(saldo, buchungen[i]);
        zeilen.push_back(kontoansicht::zeile(buchungen[i], i, saldo));
    }
    return zeilen;
}

// The model shows what the plain rule builds, cell by cell, with the key, the balance and the marks.
std::string gleichAufbauen(const Kontomodell& m, const QStringList& liste)
{
    float saldo = 0.0f;
    const std::vector<kontoansicht::Zeile> zeilen = zeilenAus(liste, saldo);
    if (m.rowCount() != static_cast<int>(zeilen.size()))
        return "rows " + std::to_string(m.rowCount()) + " instead of " + std::to_string(zeilen.size());
    for (int r = 0; r < m.rowCount(); ++r) {
        const kontoansicht::Zeile& z = zeilen[static_cast<std::size_t>(r)];
        for (int s = 0; s < 5; ++s) {
            const QString text = m.index(r, s).data().toString();
            if (text != z.spalten[static_cast<std::size_t>(s)])
                return "row " + std::to_string(r) + " column " + std::to_string(s) + ": " + text.toStdString();
            if (m.index(r, s).data(Qt::ToolTipRole).isValid() == z.gueltig)
                return "tooltip of row " + std::to_string(r);
        }
        if (m.index(r, 0).data(Qt::UserRole).toString() != z.schluessel)
            return "key of row " + std::to_string(r);
    }
    const QString saldoText = zahlen::format(saldo, zahlen::Muster::EuroEinLeer);
    if (m.saldoText() != saldoText || m.negativ() != saldoText.startsWith(u'-') || m.saldo() != saldo)
        return "balance " + m.saldoText().toStdString();
    return "";
}

Buchungen buchungen(const QStringList& zeilen) { return buchung::aus(zeilen); }

// Sound and odd lines mixed. The balance runs 100,00, 80,00, 49,50, 62,00 and ends at 42,00:
// "kurz" and the line with "abc" add nothing, and the empty income of the last line counts as
// zero. Tests below rely on these positions, so a changed or moved line shifts their expected rows
// and sums.
const QStringList kGrund{"01.01.2012;Start;100,00;0,00", "02.01.2012;Miete;0,00;20,00", "kurz",
                         "03.01.2012;Strom;0,00;30,50", "04.01.2012;Spende;12,5;0,00", "05.01.2012;Porto;0,00;abc",
                         "06.01.2012;Pacht;;20,00"};

// One edit of the line list. The model is not told what tun did; it gets the whole new list
// through setzen and has to find the difference itself.
struct Aenderung {
    const char* name;
    std::function<void(QStringList&)> tun;
    bool zeilenZahlGleich; // rows changed in place, none inserted or removed
};

} // namespace

TEST(Kontomodell, JedeAenderungZeigtDieZeilenDerEinfachenRegel)
{
    const std::vector<Aenderung> faelle{
        {"append", [](QStringList& l) { l.append("07.01.2012;Neu;5,00;0,00"); }, false},
        {"insert at the top", [](QStringList& l) { l.prepend("01.01.2012;Anfang;0,00;7,00"); }, false},
        {"insert in the middle", [](QStringList& l) { l.insert(3, "02.01.2012;Mitte;1,00;0,00"); }, false},
        {"insert a duplicate", [](QStringList& l) { l.insert(2, l[1]); }, false},
        {"remove the first", [](QStringList& l) { l.removeFirst(); }, false},
        {"remove the last", [](QStringList& l) { l.removeLast(); }, false},
        {"remove a bad line", [](QStringList& l) { l.removeAt(2); }, false},
        {"change an amount", [](QStringList& l) { l[1] = "02.01.2012;Miete;0,00;25,00"; }, true},
        {"repair a bad line", [](QStringList& l) { l[5] = "05.01.2012;Porto;0,00;4,00"; }, true},
        {"move a line down", [](QStringList& l) { l.move(1, 4); }, true},
        {"two lines for three", [](QStringList& l) { l.remove(1, 3); l.insert(1, "x"); l.insert(1, "02.01.2012;y;1;0"); }, false},
        {"empty the ledger", [](QStringList& l) { l.clear(); }, false},
    };
    for (const Aenderung& f : faelle) {
        SCOPED_TRACE(f.name);
        GeprueftesModell g;
        Kontomodell& m = g.m;
        QStringList liste = kGrund;
        m.setzen(buchungen(liste), true);
        ASSERT_EQ(gleichAufbauen(m, liste), "");
        QSignalSpy zurueck(&m, &QAbstractItemModel::modelReset);
        QSignalSpy eingefuegt(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy entfernt(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy geaendert(&m, &QAbstractItemModel::dataChanged);
        f.tun(liste);
        m.setzen(buchungen(liste), false);
        EXPECT_EQ(gleichAufbauen(m, liste), "");
        EXPECT_EQ(zurueck.count(), 0);
        EXPECT_EQ(f.zeilenZahlGleich, eingefuegt.count() == 0 && entfernt.count() == 0);
        // Rows inserted and removed add up to the new count.
        int netto = 0;
        for (const auto& s : eingefuegt)
            netto += s[2].toInt() - s[1].toInt() + 1;
        for (const auto& s : entfernt)
            netto -= s[2].toInt() - s[1].toInt() + 1;
        EXPECT_EQ(netto, liste.size() - kGrund.size());
        // Every row from the first change down is reported, up to the last; rows above keep theirs.
        qsizetype erste = 0;
        while (erste < liste.size() && erste < kGrund.size() && liste[erste] == kGrund[erste])
            ++erste;
        if (erste < liste.size()) {
            ASSERT_EQ(geaendert.count(), 1);
            EXPECT_EQ(geaendert[0][0].toModelIndex(), m.index(static_cast<int>(erste), 0));
            EXPECT_EQ(geaendert[0][1].toModelIndex(), m.index(static_cast<int>(liste.size()) - 1, 4));
        } else {
            EXPECT_EQ(geaendert.count(), 0) << "no row left shows anything else";
        }
    }
}

TEST(Kontomodell, EineBuchungFuegtGenauEineZeileEinUndMeldetDieSaldenDarunter)
{
    GeprueftesModell g;
    Kontomodell& m = g.m;
    QStringList liste = kGrund;
    m.setzen(buchungen(liste), true);
    QSignalSpy eingefuegt(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy entfernt(&m, &QAbstractItemModel::rowsRemoved);
    QSignalSpy geaendert(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy zurueck(&m, &QAbstractItemModel::modelReset);
    liste.insert(4, "03.01.2012;Wasser;0,00;1,00");
    m.setzen(buchungen(liste), false);
    ASSERT_EQ(eingefuegt.count(), 1);
    EXPECT_EQ(eingefuegt[0][1].toInt(), 4);
    EXPECT_EQ(eingefuegt[0][2].toInt(), 4);
    // The rows above keep their balance; from the new row down every balance is new.
    ASSERT_EQ(geaendert.count(), 1);
    EXPECT_EQ(geaendert[0][0].toModelIndex().row(), 4);
    EXPECT_EQ(geaendert[0][1].toModelIndex().row(), liste.size() - 1);
    EXPECT_EQ(m.index(liste.size() - 1, 4).data().toString(), "41,00 €");

    EXPECT_EQ(entfernt.count(), 0);
    EXPECT_EQ(zurueck.count(), 0);

    // The same lines again change nothing.
    m.setzen(buchungen(liste), false);
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_EQ(eingefuegt.count(), 1);

    // Another ledger, or the same one read again, starts the view over: one reset, nothing else.
    m.setzen(buchungen(liste), true);
    EXPECT_EQ(zurueck.count(), 1);
    m.setzen(buchungen({"01.01.2012;Kasse;5,00;0,00"}), true);
    EXPECT_EQ(zurueck.count(), 2);
    EXPECT_EQ(eingefuegt.count(), 1);
    EXPECT_EQ(entfernt.count(), 0);
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_EQ(gleichAufbauen(m, {"01.01.2012;Kasse;5,00;0,00"}), "");
}

// The balance below the view: single precision as the rows add up, shown as "0,00 €", and below zero
// only when it shows so.
TEST(Kontomodell, SaldoUndMinus)
{
    struct Fall {
        const char* name;
        QStringList liste;
        const char* text;
        bool negativ;
    };
    const Fall faelle[] = {
        {"Positiv", {"01.01.2012;Start;100,00;0,00", "05.01.2012;Miete;0,00;30,50"}, "69,50 €", false},
        {"Minus", {"01.01.2012;Start;0,00;5"}, "-5,00 €", true},
        // Single sums can leave a residue below zero that shows as 0,00 €; that is no negative balance.
        {"RestUnterNull", {"01.01.2012;a;10000,10;0,00", "02.01.2012;b;0,01;0,00", "03.01.2012;c;0,00;10000,11"}, "0,00 €", false},
        {"FehlerhafteZeilenZaehlenNull", {"01.01.2012;Start;100,00;0,00", "02.01.2012;Miete;0,00;abc", "kurz",
                                          "5.1.2012;Spende;10,00;0,00", "06.01.2012;Pacht;;20,00"}, "80,00 €", false},
        {"Leer", {}, "0,00 €", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GeprueftesModell g;
        g.m.setzen(buchungen(f.liste), true);
        EXPECT_EQ(g.m.saldoText(), QString::fromUtf8(f.text));
        EXPECT_EQ(g.m.negativ(), f.negativ);
        EXPECT_EQ(g.m.saldo(), buchung::saldo(buchungen(f.liste)));
        EXPECT_EQ(gleichAufbauen(g.m, f.liste), "");
    }
    GeprueftesModell g;
    g.m.setzen(buchungen(faelle[2].liste), true);
    EXPECT_LT(g.m.saldo(), 0.0f);
}

// Headers, alignment, flags, grey and red: what the view asks besides the texts.
TEST(Kontomodell, KoepfeRollenUndFarben)
{
    GeprueftesModell g;
    Kontomodell& m = g.m;
    m.setzen(buchungen({"01.01.2012;Start;10,00;0,00", "kurz", "02.01.2012;Miete;0,00;20,00"}), true);
    const QStringList koepfe{"Buchungsdatum", "Vorgang", "Einzahlung", "Abheben", "Kontostand"};
    ASSERT_EQ(m.columnCount(), 5);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(m.headerData(s, Qt::Horizontal).toString(), koepfe[s]);
        EXPECT_EQ(bool(m.headerData(s, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight), s >= 2) << s;
        EXPECT_EQ(bool(m.index(0, s).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight), s >= 2) << s;
        EXPECT_TRUE(m.flags(m.index(0, s)) & Qt::ItemIsSelectable);
        EXPECT_FALSE(m.flags(m.index(0, s)) & Qt::ItemIsEditable);
    }
    EXPECT_EQ(m.index(2, 0).data(Qt::UserRole).toString(), "Zeile 3");
    EXPECT_FALSE(m.index(2, 1).data(Qt::UserRole).isValid());
    EXPECT_FALSE(m.index(0, 0).data(Qt::ToolTipRole).isValid());
    EXPECT_FALSE(m.index(1, 0).data(Qt::ToolTipRole).toString().isEmpty());

    // Without colours set, no row has one of its own but the red balance.
    EXPECT_FALSE(m.index(1, 0).data(Qt::ForegroundRole).isValid());
    m.grauSetzen(QBrush(Qt::gray));
    m.rotSetzen(QBrush(Qt::red));
    EXPECT_EQ(m.index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
    EXPECT_EQ(m.index(1, 4).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
    EXPECT_FALSE(m.index(0, 4).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(m.index(2, 4).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_FALSE(m.index(2, 3).data(Qt::ForegroundRole).isValid());

    EXPECT_EQ(Kontomodell::rotAuf(QColor(Qt::white)), QColor(Qt::red));
    EXPECT_NE(Kontomodell::rotAuf(QColor(30, 30, 30)), QColor(Qt::red));
}

// Random ledgers with random postings, edits and deletions, fixed seed: the model in place and the plain
// rule built anew agree after every step.
TEST(Kontomodell, ZufaelligeFolgenVonAenderungen)
{
    QRandomGenerator zufall(14);
    // Sound lines in their usual form and in others the rule reads too, and lines that are no entry.
    const auto betrag = [&zufall]() -> QString {
        switch (zufall.bounded(12)) {
        case 0: return QString();
        case 1: return QStringLiteral(" 7,1");
        case 2: return QStringLiteral("-0,00");
        case 3: return QStringLiteral("1.234,5");
        case 4: return QStringLiteral("12345678901234,56");
        case 5: return QStringLiteral("abc");
        case 6: return QStringLiteral("0,05");
        default:
            return QStringLiteral("%1%2,%3")
                .arg(zufall.bounded(4) == 0 ? "-" : "")
                .arg(zufall.bounded(2000))
                .arg(zufall.bounded(100), 2, 10, QChar(u'0'));
        }
    };
    const auto zeile = [&zufall, &betrag] {
        if (zufall.bounded(10) == 0)
            return QStringLiteral("%1.01.2012;kaputt;x").arg(zufall.bounded(1, 29));
        const QString datum = zufall.bounded(15) == 0 ? QStringLiteral("31.02.2012")
                              : zufall.bounded(15) == 0 ? QStringLiteral("5.1.2012")
                                                        : QStringLiteral("%1.0%2.2012")
                                                              .arg(zufall.bounded(10, 29))
                                                              .arg(zufall.bounded(1, 10));
        QString z = datum + QStringLiteral(";V%1;").arg(zufall.bounded(50)) + betrag() + u';' + betrag();
        if (zufall.bounded(8) == 0)
            z += QStringLiteral(";Rest");
        return z;
    };
    for (int lauf = 0; lauf < 20; ++lauf) {
        QStringList liste;
        for (int i = 0, n = static_cast<int>(zufall.bounded(60)); i < n; ++i)
            liste.append(zeile());
        GeprueftesModell g;
        Kontomodell& m = g.m;
        m.setzen(buchungen(liste), true);
        for (int schritt = 0; schritt < 30; ++schritt) {
            const int art = static_cast<int>(zufall.bounded(4));
            const qsizetype pos = liste.isEmpty() ? 0 : zufall.bounded(static_cast<int>(liste.size()));
            if (art == 0 || liste.isEmpty())
                liste.insert(zufall.bounded(static_cast<int>(liste.size()) + 1), zeile());
            else if (art == 1)
                liste.removeAt(pos);
            else if (art == 2)
                liste[pos] = zeile();
            else
                liste.move(pos, zufall.bounded(static_cast<int>(liste.size())));
            QSignalSpy zurueck(&m, &QAbstractItemModel::modelReset);
            m.setzen(buchungen(liste), false);
            ASSERT_EQ(gleichAufbauen(m, liste), "") << "run " << lauf << " step " << schritt;
            ASSERT_EQ(zurueck.count(), 0);
        }
    }
}

// The date check of every line: exactly "dd.mm.yyyy" of a day the calendar has.
TEST(Buchungsdatum, NurEchteTageInDerFormTTMMJJJJ)
{
    // The pairs probe the edges: leap day in 2012 but not in 2013, year 1 but not year 0, ten
    // characters but not eleven. The last text begins with a full-width zero, which Unicode counts
    // as a digit, so a check by QChar::isDigit alone would let it pass.
    const struct {
        const char* text;
        bool datum;
    } faelle[] = {
        {"05.01.2013", true},  {"29.02.2012", true},  {"31.12.9999", true},  {"01.01.0001", true},
        {"29.02.2013", false}, {"31.04.2013", false}, {"00.01.2013", false}, {"01.13.2013", false},
        {"01.01.0000", false}, {"5.1.2013", false},   {"05-01-2013", false}, {"05.01.201a", false},
        {"05.01.20133", false}, {"", false},          {"０5.01.2013", false},
    };
    // fromUtf8 is needed for that full-width zero, which takes several bytes in the literal.
    for (const auto& f : faelle)
        EXPECT_EQ(buchung::istDatum(QString::fromUtf8(f.text)), f.datum) << f.text;
}
