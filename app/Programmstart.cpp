// The program's start up to its window: see Programmstart.h.
#include "Programmstart.h"

#include "Form1.h"
#include "Programmstil.h"
#include "Startvorlauf.h"

#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <fontconfig/fontconfig.h>

namespace {

// The window icon's pictures, each read from the resources when it is first asked for: a window that
// never shows its icon (or shows one size) reads no more than that.
class Programmbildquelle : public QIconEngine {
public:
    QPixmap pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) override
    {
        const int seite = qMax(groesse.width(), groesse.height());
        std::size_t i = 0;
        while (i + 1 < kBildgroessen.size() && kBildgroessen[i] < seite)
            ++i;
        QPixmap& bild = m_bilder[i];
        if (bild.isNull())
            bild.load(QStringLiteral(":/icons/gartolan-%1.png").arg(kBildgroessen[i]), "PNG");
        if (bild.isNull() || bild.size() == groesse)
            return bild;
        return bild.scaled(groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* maler, const QRect& rahmen, QIcon::Mode modus, QIcon::State zustand) override
    {
        const qreal faktor = maler->device() ? maler->device()->devicePixelRatio() : 1.0;
        maler->drawPixmap(rahmen, pixmap(rahmen.size() * faktor, modus, zustand));
    }

    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override
    {
        const int seite = qMin(qMin(groesse.width(), groesse.height()), kBildgroessen.back());
        return {seite, seite};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> groessen;
        for (const int g : kBildgroessen)
            groessen.append(QSize(g, g));
        return groessen;
    }

    QIconEngine* clone() const override { return new Programmbildquelle(*this); }
    QString key() const override { return QStringLiteral("Programmbildquelle"); }
    bool isNull() override { return false; }

private:
    std::array<QPixmap, kBildgroessen.size()> m_bilder;
};

} // namespace

QIcon programmbild() { return QIcon(new Programmbildquelle); }

// The configuration is read once per process: Qt's font database takes the one read here.
Schriftvorlauf::Schriftvorlauf() : m_fertig(std::async(std::launch::async, [] { FcInit(); })) {}

Schriftvorlauf::~Schriftvorlauf() { abwarten(); }

void Schriftvorlauf::abwarten()
{
    if (m_fertig.valid())
        m_fertig.get();
}

Programmstart::Programmstart(const QString& datenordner)
{
    QApplication::setApplicationName(QStringLiteral("Gartolan"));
    Programmstil::einsetzen();
    QApplication::setWindowIcon(programmbild());
    // Wayland compositors take the window's icon and name from the desktop file of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("gartolan"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own dialogs (print dialog) in German where the translations are installed.
    if (m_qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&m_qtDeutsch);

    m_umgebung.datenordner = datenordner;
    m_umgebung.heute = [] { return QDate::currentDate(); };
    m_umgebung.meldungen = &m_meldungen;
    m_umgebung.druckdienst = &m_druckdienst;
    m_umgebung.wechselmedien = &m_medien;
    m_umgebung.dateiauswahl = &m_dateiauswahl;
}

std::unique_ptr<Form1> Programmstart::fensterZeigen(Schriftvorlauf& schriften)
{
    Startvorlauf vorlauf = Form1::startVorlesen(m_umgebung);
    schriften.abwarten();
    auto fenster = std::make_unique<Form1>(m_umgebung);
    fenster->vorlaufUebernehmen(std::move(vorlauf));
    fenster->show();
    fenster->starten();
    return fenster;
}
