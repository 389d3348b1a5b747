// Typing into the window's controls as a user would.
#include "Fensterhilfen.h"

#include <QApplication>
#include <QKeyEvent>

void tippe(QWidget* feld, const QString& text)
{
    ASSERT_NE(feld, nullptr);
    feld->setFocus(Qt::OtherFocusReason);
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &los);
    }
}
