// Ledger files are read leniently (hand-edited files must never stop the program) and written whole.
#include "Kontodatei.h"

#include "Buchung.h"
#include "Felder.h"
#include "Ordnung.h"
#include "Textdatei.h"
#include "Zahlen.h"

#include <optional>

namespace kontodatei {

QString gesperrtText(const QString& datei)
{
    return QStringLiteral("Die Datei \"%1\" konnte beim Laden nicht gelesen werden. Damit ihre Buchungen nicht "
                          "verloren gehen, wird sie nicht überschrieben. Bitte prüfen Sie die Datei und laden Sie das "
                          "Jahr dann neu.")
        .arg(datei);
}

QString kontoDateiname(const QString& jahr) { return QStringLiteral("Konto") + jahr + QStringLiteral(".jb"); }

QString kassenDateiname(const QString& jahr) { return QStringLiteral("HandKasse") + jahr + QStringLiteral(".jb"); }

QString dateiname(bool kasse, const QString& jahr) { return kasse ? kassenDateiname(jahr) : kontoDateiname(jahr); }

QString kontoUeberschrift(const QString& vereinsname, const QString& bankname)
{
    return QStringLiteral("Konto ") + vereinsname + u' ' + bankname;
}

QString kassenUeberschrift(const QString& vereinsname) { return QStringLiteral("Handkasse Kassenwart  ") + vereinsname; }

Ergebnis lesen(const QString& pfad, QStringList& zeilen)
{
    QStringList gelesen;
    Ergebnis e = textdatei::lesen(pfad, gelesen);
    if (!e)
        return e;
    gelesen.removeIf([](const QString& z) { return z.isEmpty(); });
    zeilen = std::move(gelesen);
    return e;
}

void normalisieren(QStringList& zeilen)
{
    if (zeilen.isEmpty() || QStringView(zeilen.last()).left(zeilen.last().indexOf(u';')).indexOf(u'.') != 2)
        return;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        // Past the first line only a line of more than four fields can change: the others, nearly all of
        // a ledger, are not split at all.
        if (i > 0 && zeilen[i].count(u';') < buchung::kFelder)
            continue;
        const QStringList f = felder::aufteilen(zeilen[i]);
        if (i == 0) {
            if (f.size() < 5)
                continue;
            // An empty fifth field (a spreadsheet saves the four-field entry with a trailing ";")
            // carries no balance: the deposit stays.
            const QStringList neu = f[4].trimmed().isEmpty() ? f.mid(0, buchung::kFelder)
                                                              : QStringList{f[0], f[1], f[4], f[3]};
            if (buchung::istGueltig(neu))
                zeilen[i] = neu.join(u';');
        } else if (f.size() > buchung::kFelder && buchung::istGueltig(f)) {
            zeilen[i] = QStringList(f.mid(0, buchung::kFelder)).join(u';');
        }
    }
}

float saldo(const QStringList& zeilen)
{
    float s = 0.0f;
    for (const QString& z : zeilen)
        buchung::verbuchen(s, z);
    return s;
}

QString uebertragZeile(const QDate& heute, const QString& vorjahr, float uebertrag)
{
    return heute.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(";Übertrag Saldo ") + vorjahr + u';'
           + zahlen::format(uebertrag, zahlen::Muster::ZweiStellen) + QStringLiteral(";0,00");
}

void aktivieren(Programmzustand& zustand, bool kasse)
{
    zustand.konto.KasseAktiv = kasse;
    zustand.konto.Kontodatei = dateiname(kasse, zustand.Jahr);
}

namespace {

const QString kUnlesbar = QStringLiteral(" Die Buchungen werden nicht angezeigt, und dieses Konto wird weder bebucht "
                                         "noch gespeichert, bis die Datei wieder gelesen werden kann. Bitte prüfen "
                                         "Sie die Datei und laden Sie das Jahr dann neu.");

// A ledger file read: without empty lines, normalised, and with ordnen in date order.
struct Gelesen {
    Ergebnis ergebnis;  // the reading of it
    QStringList zeilen; // when read: without empty lines, normalised (in date order with ordnen)
};

Gelesen dateiLesen(const QString& pfad, bool ordnen)
{
    Gelesen g;
    QStringList zeilen;
    g.ergebnis = lesen(pfad, zeilen);
    if (g.ergebnis) {
        normalisieren(zeilen);
        if (ordnen)
            ordnung::NachDatumOrdnen(zeilen);
        g.zeilen = std::move(zeilen);
    }
    return g;
}

// Records the reading g of a ledger file of the loaded year in the edit state and hands over its lines.
// On a failure zeilen stays as it was; the message comes only the first time the file is found unreadable.
std::optional<Meldung> jahresdateiUebernehmen(Programmzustand& zustand, bool kasse, const QString& pfad,
                                              Gelesen g, QStringList& zeilen)
{
    if (!g.ergebnis) {
        if (zustand.buchungsstand.gelesen(kasse, textdatei::name(pfad)))
            return Meldung{g.ergebnis.meldung + kUnlesbar, Symbol::Fehler};
        return Meldung{};
    }
    zustand.buchungsstand.gelesen(kasse, {});
    zeilen = std::move(g.zeilen);
    return std::nullopt;
}

} // namespace

std::vector<Meldung> KontoLaden(Programmzustand& zustand, const Umgebung& umgebung)
{
    Kontozustand& konto = zustand.konto;
    QStringList& liste = konto.Buchungsliste();
    liste.clear();
    zustand.buchungsstand.geladen(konto.KasseAktiv);

    const QString pfad = umgebung.pfad(konto.Kontodatei);
    if (textdatei::existiert(pfad)) {
        QStringList zeilen;
        if (auto meldung = jahresdateiUebernehmen(zustand, konto.KasseAktiv, pfad, dateiLesen(pfad, true), zeilen))
            return meldung->text.isEmpty() ? std::vector<Meldung>{} : std::vector<Meldung>{*meldung};
        liste = std::move(zeilen);
        return {};
    }
    zustand.buchungsstand.gelesen(konto.KasseAktiv, {});

    const QString vorjahr = zahlen::jahrPlus(zustand.Jahr, -1);
    const QString vorPfad = umgebung.pfad(dateiname(konto.KasseAktiv, vorjahr));
    if (vorjahr.isEmpty() || !textdatei::existiert(vorPfad))
        return {{QStringLiteral("Achtung ! Es ist am besten erst einen aktuelles Guthaben unter Ein & Ausgaben "
                                "einzutragen da sonst das Konto mit Minus anfängt.")}};

    // Read as that year's ledger was shown, so the new year starts with the balance the old one ended with.
    const Gelesen vorher = dateiLesen(vorPfad, false);
    if (!vorher.ergebnis)
        return {{vorher.ergebnis.meldung
                     + QStringLiteral(" Der Übertrag aus dem Vorjahr kann nicht berechnet werden; "
                                      "die Datei \"%1\" wird nicht angelegt.")
                           .arg(konto.Kontodatei),
                 Symbol::Fehler}};

    std::vector<Meldung> meldungen{{QStringLiteral("Achtung ! Es beginnt ein Neues Jahr ") + zustand.Jahr
                                    + QStringLiteral(" und Ihr Konto wird mit Übertrag neu Weitwrgeführt !")}};
    konto.Uebertrag = saldo(vorher.zeilen);
    const QString zeile = uebertragZeile(umgebung.heute(), vorjahr, konto.Uebertrag);
    liste.append(zeile);
    if (konto.NichtsAnlegen)
        return meldungen; // the file is started by the first load after the year's first member save
    const Ergebnis geschrieben = textdatei::schreiben(pfad, {zeile});
    if (!geschrieben) {
        zustand.buchungsstand.geaendert(konto.KasseAktiv);
        meldungen.push_back({geschrieben.meldung + QStringLiteral(" Die Übertragsbuchung ist im Programm "
                                                                  "vorhanden; bitte speichern Sie das Konto später "
                                                                  "mit \"Speichern\"."),
                             Symbol::Fehler});
    }
    return meldungen;
}

std::vector<Meldung> kassendateiAnhaengen(Programmzustand& zustand, const Umgebung& umgebung)
{
    const QString pfad = umgebung.pfad(kassenDateiname(zustand.Jahr));
    if (!textdatei::existiert(pfad)) {
        zustand.buchungsstand.gelesen(true, {});
        return {};
    }
    QStringList zeilen;
    if (auto meldung = jahresdateiUebernehmen(zustand, true, pfad, dateiLesen(pfad, false), zeilen))
        return meldung->text.isEmpty() ? std::vector<Meldung>{} : std::vector<Meldung>{*meldung};
    zustand.konto.Kassenliste.append(zeilen);
    return {};
}

namespace {

Ergebnis ledgerSpeichern(Programmzustand& zustand, const Umgebung& umgebung, bool kasse)
{
    if (const QString& datei = zustand.buchungsstand.unlesbar(kasse); !datei.isEmpty())
        return Ergebnis::fehler(gesperrtText(datei));
    Kontozustand& konto = zustand.konto;
    const Ergebnis e = textdatei::schreiben(umgebung.pfad(dateiname(kasse, zustand.Jahr)), kasse ? konto.Kassenliste : konto.Kontoliste);
    if (e)
        zustand.buchungsstand.gespeichert(kasse);
    return e;
}

} // namespace

Ergebnis speichern(Programmzustand& zustand, const Umgebung& umgebung)
{
    return ledgerSpeichern(zustand, umgebung, zustand.konto.KasseAktiv);
}

Ergebnis geaenderteSpeichern(Programmzustand& zustand, const Umgebung& umgebung)
{
    for (const bool kasse : {false, true}) {
        if (!zustand.buchungsstand.ungespeichert(kasse))
            continue;
        const Ergebnis e = ledgerSpeichern(zustand, umgebung, kasse);
        if (!e)
            return e;
    }
    return Ergebnis::erfolg();
}

} // namespace kontodatei
