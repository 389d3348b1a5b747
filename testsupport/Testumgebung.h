// Fakes for the seams of Umgebung and a temporary data folder, shared by all test programs; no widgets.
#pragma once

#include "Ergebnis.h"
#include "Rueckfragen.h"
#include "Umgebung.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Readable failure output for Qt texts in every test program.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Names each case of a table after the `name` field of its row, for INSTANTIATE_TEST_SUITE_P.
inline constexpr auto nachName = [](const auto& fall) { return std::string(fall.param.name); };

#define ASSERT_OK(ausdruck)                                                              \
    do {                                                                                 \
        const Ergebnis ergebnis_ = (ausdruck);                                           \
        ASSERT_TRUE(ergebnis_.ok) << ergebnis_.meldung.toStdString();                    \
    } while (0)

// One message box as the program showed it.
struct GezeigteMeldung {
    QString text, titel;
    Knoepfe knoepfe;
    Symbol symbol;
    Antwort antwort;
};

// Records every message and answers from a queue; without a queued answer it presses OK, No for a
// Yes/No question and Cancel for a Yes/No/Cancel question (what Escape does in the real box).
class FakeMeldungen : public Meldungen {
public:
    Antwort zeige(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) override;
    void antworte(Antwort a) { m_antworten.push_back(a); }
    // Texts asked for: answered from eingaben in order, then cancelled; the questions are kept in gefragt.
    std::optional<QString> eingeben(const QString& text, const QString& titel, const QString& vorschlag) override
    {
        (void)titel, (void)vorschlag;
        gefragt << text;
        if (eingaben.empty())
            return std::nullopt;
        const QString a = eingaben.front();
        eingaben.pop_front();
        return a;
    }
    std::deque<QString> eingaben;
    QStringList gefragt;
    std::vector<GezeigteMeldung> gezeigt;
    QStringList texte() const;
    // Callback run while a message is "open", e.g. to look at the window in that moment.
    std::function<void(const GezeigteMeldung&)> beimZeigen;

private:
    std::deque<Antwort> m_antworten;
};

// The window's question before a reload, answered as set: counts the questions and answers weiter.
class FakeRueckfragen : public Rueckfragen {
public:
    bool ungesichertesKlaeren() override
    {
        ++gefragt;
        return weiter;
    }
    bool weiter = true;
    int gefragt = 0;
};

// Fake sticks: punkte in the order given; those also in nurLesen are mounted read-only.
class FakeWechselmedien : public Wechselmedien {
public:
    QList<Wechselmedium> medien() override
    {
        QList<Wechselmedium> liste;
        for (const QString& p : punkte)
            liste.append({p, nurLesen.contains(p)});
        return liste;
    }
    QStringList punkte;
    QStringList nurLesen;
};

// Answers the file dialogs from queues (a queue run dry answers as a cancel) and records every call.
class FakeDateiauswahl : public Dateiauswahl {
public:
    QStringList dateienWaehlen(QWidget* eltern, const QString& titel, const QString& startordner,
                               const QString& filter) override;
    QString ordnerWaehlen(QWidget* eltern, const QString& titel, const QString& startordner) override;
    std::deque<QStringList> dateien; // next answers of dateienWaehlen
    std::deque<QString> ordner;      // next answers of ordnerWaehlen
    struct Aufruf {
        QString titel, startordner, filter;
    };
    std::vector<Aufruf> aufrufe;
};

// A temporary data folder with fake services and a fixed date; no print dialog
// (Drucktestumgebung.h adds one).
class Testumgebung {
public:
    explicit Testumgebung(QDate heute = QDate(2012, 11, 20));
    Umgebung umgebung;
    FakeMeldungen meldungen;
    FakeWechselmedien medien;
    FakeDateiauswahl dateiauswahl;
    QDate datum;

    QString ordner() const { return m_ordner.path(); }
    QString pfad(const QString& name) const { return m_ordner.path() + u'/' + name; }
    // Writes bytes as they stand (the caller gives CR LF and Windows-1252 explicitly).
    void schreibe(const QString& name, const QByteArray& bytes) const;
    // Writes lines as Windows-1252 with CR LF.
    void schreibeZeilen(const QString& name, const QStringList& zeilen) const;
    QByteArray lies(const QString& name) const;
    QStringList liesZeilen(const QString& name) const;
    bool gibt(const QString& name) const;
    // Makes name a file that exists and that no read succeeds on, whatever rights the test runs with
    // (a link to /proc/self/mem); false when the link could not be made.
    bool unlesbarMachen(const QString& name) const;
    // Copies the demo club into the data folder when the shared demo folder can be found.
    bool demoKopieren() const;

private:
    QTemporaryDir m_ordner;
};

// Folder of the demo club in the source tree, or empty when it is missing.
QString demoOrdner();
