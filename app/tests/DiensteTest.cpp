// The real message boxes: texts with names and file names from the user's files are shown as they
// stand, and every button gives its answer.
#include "Dienste.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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
            gesehen.knoepfe << b->text();
            if (b->text() == knopf)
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
