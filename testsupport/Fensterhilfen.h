// Finding, reading and using the window's controls by objectName, as the window tests do.
#pragma once

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Types text into the widget with focus events as a user would, umlauts and other non-ASCII
// characters included (QTest::keyClicks handles ASCII only).
void tippe(QWidget* feld, const QString& text);

// The control named name below f; a missing control fails the test.
template <typename T = QWidget>
T* finde(const QWidget& f, const QString& name)
{
    T* w = f.findChild<T*>(name);
    if (!w)
        ADD_FAILURE() << "kein Steuerelement " << name.toStdString();
    return w;
}

// The text of a text box or a label.
inline QString feldtext(const QWidget& f, const QString& name)
{
    if (auto* e = f.findChild<QLineEdit*>(name))
        return e->text();
    if (auto* l = f.findChild<QLabel*>(name))
        return l->text();
    ADD_FAILURE() << "kein Textfeld " << name.toStdString();
    return {};
}

// Clicks a button; a disabled button cannot be clicked and fails the test.
inline void klicke(const QWidget& f, const QString& name)
{
    auto* k = finde<QPushButton>(f, name);
    if (!k)
        return;
    EXPECT_TRUE(k->isEnabled()) << name.toStdString();
    k->click();
}

// Replaces the text of a field as the user does: select all, delete, type.
inline void ersetze(const QWidget& f, const QString& name, const QString& neu)
{
    auto* e = finde<QLineEdit>(f, name);
    if (!e)
        return;
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    tippe(e, neu);
}

// The rows of a list (top level, column 0), whichever kind of view shows them; a missing list has none.
int zeilenzahl(const QAbstractItemView* liste);
QVariant zeilenwert(const QAbstractItemView* liste, int zeile, int rolle = Qt::DisplayRole);
inline QString zeilentext(const QAbstractItemView* liste, int zeile) { return zeilenwert(liste, zeile).toString(); }
inline bool angehakt(const QAbstractItemView* liste, int zeile)
{
    return zeilenwert(liste, zeile, Qt::CheckStateRole).toInt() == Qt::Checked;
}
// Whether the first row showing exactly text has its mark; false when no row shows it.
bool angehakt(const QAbstractItemView* liste, const QString& text);
// The current row (-1: none) and the selected rows, in order.
int aktuelleZeile(const QAbstractItemView* liste);
QList<int> gewaehlteZeilen(const QAbstractItemView* liste);
// Scrolls row zeile into view and clicks its middle with the left button; a row the list does not
// have fails the test.
void zeileAnklicken(QAbstractItemView* liste, int zeile);

// Runs schritt on the modal dialog of type Dialog (found below fenster by its objectName, which is its
// class name) once it is open: a modal dialog runs inside the click that opened it, so the step is
// queued before the click. A dialog still open after schritt is rejected, so the click returns.
// gesehen tells whether the dialog came up at all (within about two seconds).
template <typename Dialog>
void imDialog(QWidget& fenster, std::function<void(Dialog&)> schritt, bool& gesehen)
{
    gesehen = false;
    auto* uhr = new QTimer(&fenster);
    uhr->setInterval(5);
    int versuche = 0;
    QObject::connect(uhr, &QTimer::timeout, &fenster, [&fenster, uhr, schritt, &gesehen, versuche]() mutable {
        auto* d = fenster.findChild<Dialog*>(QString::fromLatin1(Dialog::staticMetaObject.className()));
        if ((!d || !d->isVisible()) && ++versuche < 400)
            return;
        uhr->stop();
        uhr->deleteLater();
        if (!d)
            return;
        gesehen = true;
        schritt(*d);
        if (d->isVisible())
            d->reject();
    });
    uhr->start();
}

// Creates, shows and starts the main window (of type Fenster, built on t.umgebung) on t's data folder,
// as the program starts; again after a first window, it reads what that one wrote.
template <typename Fenster, typename Umgebungsart>
std::unique_ptr<Fenster> fensterStarten(Umgebungsart& t)
{
    auto fenster = std::make_unique<Fenster>(t.umgebung);
    fenster->show();
    fenster->starten();
    return fenster;
}

// Starts the main window on t's data folder with the tab at reiter open (as "SSTab1" counts them) and
// forgets the messages of the start, so a test sees only those of its own steps.
template <typename Fenster, typename Umgebungsart>
std::unique_ptr<Fenster> aufReiterStarten(Umgebungsart& t, int reiter)
{
    auto fenster = fensterStarten<Fenster>(t);
    if (auto* reiterleiste = fenster->template findChild<QTabWidget*>(QStringLiteral("SSTab1")))
        reiterleiste->setCurrentIndex(reiter);
    else
        ADD_FAILURE() << "kein Steuerelement SSTab1";
    t.meldungen.gezeigt.clear();
    return fenster;
}

// Copies the demo club into t's data folder, then starts the main window on it. Without the demo club
// the test fails and there is no window.
template <typename Fenster, typename Umgebungsart>
std::unique_ptr<Fenster> demoStarten(Umgebungsart& t)
{
    if (!t.demoKopieren()) {
        ADD_FAILURE() << "Demoverein nicht kopiert";
        return nullptr;
    }
    return fensterStarten<Fenster>(t);
}
