// The real message boxes: texts with names and file names from the user's files are shown as they
// stand, and every button gives its answer.
#include "Dienste.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

struct Gesehen {
    bool offen = false;
    QString titel, text;
    Qt::TextFormat format = Qt::AutoText;
    QStringList knoepfe;
};

// Shows one box through QtMeldungen and presses the button with the caption knopf once it is open.
Antwort zeigeUndDruecke(const QString& text, Knoepfe knoepfe, const QString& knopf, Gesehen& gesehen)
{
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        gesehen.offen = true;
        gesehen.titel = box->windowTitle();
        gesehen.format = box->textFormat();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            gesehen.text = label->text();
        QPushButton* druecken = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            // Captions as the user reads them: the "&" of an access key is not shown.
            const QString beschriftung = QString(b->text()).remove(QLatin1Char('&'));
            gesehen.knoepfe << beschriftung;
            if (beschriftung == knopf)
                druecken = qobject_cast<QPushButton*>(b);
        }
        if (druecken)
            druecken->click();
        else
            box->reject();
    });
    QtMeldungen meldungen;
    return meldungen.zeige(text, QStringLiteral("Hinweis"), knoepfe, Symbol::Keins);
}

} // namespace

// A member called "<b>Fett</b>" or a file name with markup must not turn the question into rich text:
// the box shows the very characters of the name.
TEST(QtMeldungen, ZeigtTexteAlsSchlichtenText)
{
    const QStringList texte = {
        QString::fromUtf8("Soll das Mitglied <b>Fett</b> <i>Kursiv</i>, Eva gelöscht werden?"),
        QStringLiteral("<img src=\"x.png\">Die Datei \"a.jb\" kann nicht gelesen werden."),
        QStringLiteral("Die Datei \"<a href=\"x\">Konto2012.jb</a>\" kann nicht gelesen werden."),
        QString::fromUtf8("Soll das Mitglied Huber &amp; Söhne, Max gelöscht werden?"),
        QStringLiteral("Erste Zeile.\n\nZweite Zeile."),
    };
    for (const QString& text : texte) {
        SCOPED_TRACE(text.toStdString());
        Gesehen g;
        EXPECT_EQ(zeigeUndDruecke(text, Knoepfe::JaNein, QStringLiteral("Nein"), g), Antwort::Nein);
        ASSERT_TRUE(g.offen);
        EXPECT_EQ(g.format, Qt::PlainText);
        EXPECT_EQ(g.text, text);
    }
}

// Each kind of box has its German buttons, and each button (or closing the box) answers as it says.
TEST(QtMeldungen, KnoepfeUndAntworten)
{
    struct Fall {
        Knoepfe knoepfe;
        const char* knopf; // pressed; nullptr closes the box with Escape
        Antwort antwort;
        QStringList knoepfeErwartet;
    };
    const Fall faelle[] = {
        {Knoepfe::Ok, "OK", Antwort::Ok, {"OK"}},
        {Knoepfe::Ok, nullptr, Antwort::Ok, {"OK"}},
        {Knoepfe::JaNein, "Ja", Antwort::Ja, {"Ja", "Nein"}},
        {Knoepfe::JaNein, "Nein", Antwort::Nein, {"Ja", "Nein"}},
        {Knoepfe::JaNein, nullptr, Antwort::Nein, {"Ja", "Nein"}},
        {Knoepfe::OkAbbrechen, "OK", Antwort::Ok, {"OK", "Abbrechen"}},
        {Knoepfe::OkAbbrechen, "Abbrechen", Antwort::Abbrechen, {"OK", "Abbrechen"}},
        {Knoepfe::OkAbbrechen, nullptr, Antwort::Abbrechen, {"OK", "Abbrechen"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(f.knoepfe) << " " << (f.knopf ? f.knopf : "Escape"));
        Gesehen g;
        EXPECT_EQ(zeigeUndDruecke(QStringLiteral("Text"), f.knoepfe, f.knopf ? QString::fromUtf8(f.knopf) : QString(), g),
                  f.antwort);
        ASSERT_TRUE(g.offen);
        EXPECT_EQ(g.titel, "Hinweis");
        QStringList gesehen = g.knoepfe, erwartet = f.knoepfeErwartet;
        gesehen.sort();
        erwartet.sort();
        EXPECT_EQ(gesehen, erwartet);
    }
}

// Keyboard users answer with the underlined letter, as in any desktop box: J, N and A (also with Alt), and
// each letter gives exactly the answer its button says; a letter no button has answers nothing.
TEST(QtMeldungen, BuchstabenBeantwortenDieFrage)
{
    struct Fall {
        const char* name;
        Knoepfe knoepfe;
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        Antwort antwort;
    };
    const Fall faelle[] = {
        {"JaNein J", Knoepfe::JaNein, Qt::Key_J, Qt::NoModifier, Antwort::Ja},
        {"JaNein N", Knoepfe::JaNein, Qt::Key_N, Qt::NoModifier, Antwort::Nein},
        {"JaNein Alt+N", Knoepfe::JaNein, Qt::Key_N, Qt::AltModifier, Antwort::Nein},
        {"JaNeinAbbrechen J", Knoepfe::JaNeinAbbrechen, Qt::Key_J, Qt::NoModifier, Antwort::Ja},
        {"JaNeinAbbrechen N", Knoepfe::JaNeinAbbrechen, Qt::Key_N, Qt::NoModifier, Antwort::Nein},
        {"JaNeinAbbrechen A", Knoepfe::JaNeinAbbrechen, Qt::Key_A, Qt::NoModifier, Antwort::Abbrechen},
        {"JaNeinAbbrechen Alt+A", Knoepfe::JaNeinAbbrechen, Qt::Key_A, Qt::AltModifier, Antwort::Abbrechen},
        {"OkAbbrechen A", Knoepfe::OkAbbrechen, Qt::Key_A, Qt::NoModifier, Antwort::Abbrechen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bool offen = false, nachDerTasteOffen = false, erzwungen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            offen = true;
            // The box answers after its short click animation; it is closed for sure if that never comes.
            QTimer::singleShot(2000, box, [box, &erzwungen] {
                erzwungen = true;
                box->done(-1);
            });
            // Alt+letter goes through the window's shortcuts, which only an active window takes.
            box->activateWindow();
            if (!QTest::qWaitForWindowActive(box)) {
                ADD_FAILURE() << "the box never became active";
                return;
            }
            // A letter of no button first: the box must stay open.
            QTest::keyClick(box, Qt::Key_X);
            nachDerTasteOffen = box->isVisible();
            QTest::keyClick(box, f.taste, f.mod);
        });
        QtMeldungen meldungen;
        const Antwort a = meldungen.zeige(QStringLiteral("Frage?"), QStringLiteral("Hinweis"), f.knoepfe, Symbol::Keins);
        ASSERT_TRUE(offen);
        EXPECT_TRUE(nachDerTasteOffen);
        EXPECT_FALSE(erzwungen) << "the letter did not answer";
        EXPECT_EQ(a, f.antwort);
    }
}
