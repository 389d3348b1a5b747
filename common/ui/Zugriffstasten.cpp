// Access keys of a main window's tabs: see Zugriffstasten.h.
#include "Zugriffstasten.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace listen {
namespace {

// The letter after the "&" of a caption, upper case; 0 when there is none.
QChar zugriffstaste(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&')
                return text[i + 1].toUpper();
            ++i;
        }
    }
    return {};
}

// The caption with an access key on a letter not in belegt: the first letter of a word where it can,
// else any letter; unchanged when every letter is taken. Only A-Z, which every keyboard has.
QString mitZugriffstaste(const QString& text, QString& belegt)
{
    if (!zugriffstaste(text).isNull() || text.contains(u'&'))
        return text;
    auto frei = [&](qsizetype i) {
        const QChar c = text[i].toUpper();
        return c >= u'A' && c <= u'Z' && !belegt.contains(c);
    };
    qsizetype wahl = -1;
    for (qsizetype i = 0; i < text.size() && wahl < 0; ++i)
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && frei(i))
            wahl = i;
    for (qsizetype i = 0; i < text.size() && wahl < 0; ++i)
        if (frei(i))
            wahl = i;
    if (wahl < 0)
        return text;
    belegt += text[wahl].toUpper();
    return text.left(wahl) + u'&' + text.mid(wahl);
}

} // namespace

void zugriffstastenVergeben(QMainWindow& fenster, QTabWidget& reiter, const QStringList& wechselnd)
{
    // Keys of the menu bar and the top area, which are there on every tab.
    QString fest;
    for (QAction* menue : fenster.menuBar()->actions())
        fest += zugriffstaste(menue->text());
    for (QWidget* w : fenster.centralWidget()->findChildren<QWidget*>()) {
        if (reiter.isAncestorOf(w))
            continue;
        if (auto* k = qobject_cast<QAbstractButton*>(w))
            fest += zugriffstaste(k->text());
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            fest += zugriffstaste(l->text());
    }
    for (int i = 0; i < reiter.count(); ++i) {
        QString belegt = fest;
        const QList<QWidget*> kinder = reiter.widget(i)->findChildren<QWidget*>();
        // Keys set by the tab itself first, then buttons, switches and the labels of fields, in that order.
        for (QWidget* w : kinder) {
            if (auto* k = qobject_cast<QAbstractButton*>(w))
                belegt += zugriffstaste(k->text());
            else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
                belegt += zugriffstaste(l->text());
        }
        for (QWidget* w : kinder) {
            if (auto* k = qobject_cast<QPushButton*>(w); k && !wechselnd.contains(k->objectName()))
                k->setText(mitZugriffstaste(k->text(), belegt));
        }
        // Check boxes and option buttons; the tool buttons inside the calendars show month names.
        for (QWidget* w : kinder) {
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                auto* k = static_cast<QAbstractButton*>(w);
                k->setText(mitZugriffstaste(k->text(), belegt));
            }
        }
        for (QWidget* w : kinder) {
            // Labels named in the program show texts it sets; plain-text labels show "&" as it is; a key
            // is no use for a field that takes no focus.
            auto* l = qobject_cast<QLabel*>(w);
            if (l && l->buddy() && l->buddy()->focusPolicy() != Qt::NoFocus && l->objectName().isEmpty()
                && l->textFormat() != Qt::PlainText)
                l->setText(mitZugriffstaste(l->text(), belegt));
        }
    }
}

} // namespace listen
