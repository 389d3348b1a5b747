// Finding, reading and using the window's controls by objectName, as the window tests do.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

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
