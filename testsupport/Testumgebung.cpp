// Fakes and the temporary data folder for the tests.
#include "Testumgebung.h"

#include "Textdatei.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

Antwort FakeMeldungen::zeige(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol)
{
    Antwort a;
    if (!m_antworten.empty()) {
        // Answers leave the queue in the order given, and none is checked against knoepfe: a
        // queued Ja is returned even for a box that only has OK.
        a = m_antworten.front();
        m_antworten.pop_front();
    } else {
        a = knoepfe == Knoepfe::JaNein ? Antwort::Nein
            : knoepfe == Knoepfe::JaNeinAbbrechen ? Antwort::Abbrechen
                                                   : Antwort::Ok;
    }
    // Stored before the callback runs, so beimZeigen sees the entry with its answer already fixed.
    // It gets a reference into the vector, which another message shown from inside the callback
    // may invalidate.
    gezeigt.push_back({text, titel, knoepfe, symbol, a});
    if (beimZeigen)
        beimZeigen(gezeigt.back());
    return a;
}

QStringList FakeMeldungen::texte() const
{
    QStringList t;
    for (const auto& m : gezeigt)
        t << m.text;
    return t;
}

QStringList FakeDateiauswahl::dateienWaehlen(QWidget*, const QString& titel, const QString& startordner,
                                             const QString& filter)
{
    // Recorded before the queue is looked at, so a cancelled dialog counts as a call too.
    aufrufe.push_back({titel, startordner, filter});
    if (dateien.empty())
        return {};
    QStringList antwort = dateien.front();
    dateien.pop_front();
    return antwort;
}

QString FakeDateiauswahl::ordnerWaehlen(QWidget*, const QString& titel, const QString& startordner)
{
    // Shares aufrufe with the file dialog, so the order across both kinds is kept; the filter
    // stays empty here.
    aufrufe.push_back({titel, startordner, {}});
    if (ordner.empty())
        return {};
    QString antwort = ordner.front();
    ordner.pop_front();
    return antwort;
}

Testumgebung::Testumgebung(QDate heute) : datum(heute)
{
    umgebung.datenordner = m_ordner.path();
    // Reads datum at each call, so a test can change the day midway. The lambda and the pointers
    // below refer to this object, which must outlive every user of umgebung.
    umgebung.heute = [this] { return datum; };
    umgebung.meldungen = &meldungen;
    umgebung.wechselmedien = &medien;
    umgebung.dateiauswahl = &dateiauswahl;
}

void Testumgebung::schreibe(const QString& name, const QByteArray& bytes) const
{
    QFile f(pfad(name));
    // A failed ASSERT leaves only this function; the calling test runs on, marked as failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    f.write(bytes);
}

void Testumgebung::schreibeZeilen(const QString& name, const QStringList& zeilen) const
{
    schreibe(name, textdatei::bytesAus(zeilen));
}

QByteArray Testumgebung::lies(const QString& name) const
{
    QFile f(pfad(name));
    // A missing file and an empty one both give empty bytes; gibt tells them apart.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList Testumgebung::liesZeilen(const QString& name) const { return textdatei::zeilenAus(lies(name)); }

bool Testumgebung::gibt(const QString& name) const { return QFile::exists(pfad(name)); }

QString demoOrdner()
{
    const QDir demo(QStringLiteral(GARTOLAN_QUELLE "/demo"));
    return demo.exists(QStringLiteral("V.dat")) ? demo.absolutePath() : QString();
}

bool Testumgebung::unlesbarMachen(const QString& name) const
{
    // QFile::link does not replace an existing file.
    QFile::remove(pfad(name));
    return QFile::link(QStringLiteral("/proc/self/mem"), pfad(name));
}

bool Testumgebung::demoKopieren() const
{
    const QString quelle = demoOrdner();
    if (quelle.isEmpty())
        return false;
    const QDir d(quelle);
    for (const QString& name : d.entryList(QDir::Files)) {
        if (name == QLatin1String("README.md"))
            continue;
        // QFile::copy refuses to overwrite, so an earlier file of that name goes first.
        QFile::remove(pfad(name));
        if (!QFile::copy(d.filePath(name), pfad(name)))
            return false;
        // The copy takes over the source's permissions; a read-only demo folder would otherwise
        // give files the program cannot write.
        QFile(pfad(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return true;
}
