// The floor of start-up: a plain window of four tabs holding as many controls of each kind as the
// program's window, laid out in grids, nothing loaded. Shared by the in-process benchmark and the
// start-up probe, which builds it in a process of its own.
#pragma once

#include <QCalendarWidget>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <memory>

namespace schlicht {

// A window's controls by kind: those with a name of the program (no Qt internals).
inline QMap<QString, int> steuerelemente(const QWidget& w)
{
    QMap<QString, int> arten;
    for (const QWidget* k : w.findChildren<QWidget*>()) {
        if (k->objectName().isEmpty() || k->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++arten[QString::fromLatin1(k->metaObject()->className())];
    }
    return arten;
}

// The plain window of those controls, built, not shown.
inline std::unique_ptr<QWidget> fenster(const QMap<QString, int>& arten)
{
    auto fenster = std::make_unique<QWidget>();
    auto* tabs = new QTabWidget(fenster.get());
    auto* aussen = new QVBoxLayout(fenster.get());
    aussen->addWidget(tabs);
    QGridLayout* raster[4];
    for (int i = 0; i < 4; ++i) {
        auto* seite = new QWidget;
        raster[i] = new QGridLayout(seite);
        tabs->addTab(seite, QStringLiteral("Reiter %1").arg(i + 1));
    }
    int n = 0;
    const auto setzen = [&](QWidget* w) {
        raster[n % 4]->addWidget(w, (n / 4) / 6, (n / 4) % 6);
        ++n;
    };
    const std::map<QString, std::function<QWidget*()>> bauen{
        {"QLabel", [] { return new QLabel(QStringLiteral("Beschriftung")); }},
        {"QLineEdit", [] { return new QLineEdit(QStringLiteral("Text")); }},
        {"QPushButton", [] { return new QPushButton(QStringLiteral("Knopf")); }},
        {"QCheckBox", [] { return new QCheckBox(QStringLiteral("Wahl")); }},
        {"QRadioButton", [] { return new QRadioButton(QStringLiteral("Option")); }},
        {"QGroupBox", [] { return new QGroupBox(QStringLiteral("Rahmen")); }},
        {"QListView", [] { return new QListView; }},
        {"QListWidget", [] { return new QListWidget; }},
        {"QTreeView", [] { return new QTreeView; }},
        {"QCalendarWidget", [] { return new QCalendarWidget; }},
        {"QScrollBar", [] { return new QScrollBar; }},
    };
    for (auto it = arten.cbegin(); it != arten.cend(); ++it) {
        const auto b = bauen.find(it.key());
        for (int i = 0; i < it.value(); ++i)
            setzen(b != bauen.end() ? b->second() : new QWidget);
    }
    return fenster;
}

// The kinds as program arguments, "QLabel=40", and back.
inline QStringList alsArgumente(const QMap<QString, int>& arten)
{
    QStringList a;
    for (auto it = arten.cbegin(); it != arten.cend(); ++it)
        a << it.key() + u'=' + QString::number(it.value());
    return a;
}

inline QMap<QString, int> ausArgumenten(const QStringList& argumente)
{
    QMap<QString, int> arten;
    for (const QString& a : argumente)
        if (const qsizetype i = a.indexOf(u'='); i > 0)
            arten[a.left(i)] = a.mid(i + 1).toInt();
    return arten;
}

} // namespace schlicht
