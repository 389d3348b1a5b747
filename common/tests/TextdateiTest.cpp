// Windows-1252 round trips, line ends and the atomic writer.
#include "Cp1252.h"
#include "OhneLeserechte.h"
#include "Testumgebung.h"
#include "Textdatei.h"

#include <QDir>
#include <QFile>

#include <random>

// Checks the way from bytes to text and back: cp1252 converts single characters, and textdatei
// cuts the decoded bytes into lines and writes lines to disk. The conversion is tested first,
// because the line tests and the expected file bytes build on it. The line cutter is held against
// a small table and then against a simple second implementation on random bytes. The last two
// tests work in a folder of their own from Testumgebung and check that a write either succeeds
// byte for byte or leaves the old file as it was.
TEST(Cp1252, JedesByteKommtUnveraendertZurueck)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle.append(static_cast<char>(b));
    const QString text = cp1252::dekodieren(alle);
    // The round trip alone would also pass with two tables that are wrong in the same way, so
    // single code points are checked after it.
    EXPECT_EQ(cp1252::kodieren(text), alle);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0xE4], QChar(u'ä'));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0x8A], QChar(0x0160));
    EXPECT_EQ(text[0x96], QChar(0x2013));
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) // unassigned: the control character of the same number
        EXPECT_EQ(text[b], QChar(b)) << b;
    // Any stretch of bytes decodes as its bytes one by one do.
    for (int von = 0; von < 256; von += 37)
        for (int n : {0, 1, 2, 31, 64}) {
            // mid() stops at the end of the array: from 222 a length of 64 yields the last 34
            // bytes. The stretch from 111 with length 31 crosses from ASCII into the bytes from
            // 0x80 on.
            const QByteArray stueck = alle.mid(von, n);
            QString einzeln;
            for (char b : stueck)
                einzeln += cp1252::dekodieren(QByteArray(1, b));
            EXPECT_EQ(cp1252::dekodieren(stueck), einzeln) << von << " " << n;
        }
}

TEST(Cp1252, FremdeZeichenWerdenErkannt)
{
    EXPECT_FALSE(cp1252::ersterFremder(QString::fromUtf8("Müller € Straße")).has_value());
    EXPECT_EQ(cp1252::ersterFremder(QString::fromUtf8("Łukasz")).value(), QString::fromUtf8("Ł"));
    // The emoji is two QChars, a surrogate pair; both halves must come back together, or the
    // message would show half a character.
    EXPECT_EQ(cp1252::ersterFremder(QString::fromUtf8("Hallo 😀")).value(), QString::fromUtf8("😀"));
    const auto meldung = cp1252::pruefeFeld(QString::fromUtf8("Kowalczyk-Ł"), "Name");
    ASSERT_TRUE(meldung.has_value());
    EXPECT_TRUE(meldung->contains("\"Ł\""));
    EXPECT_TRUE(meldung->contains("\"Name\""));
}

TEST(Textdatei, ZeilenendenAllerArt)
{
    struct Fall { QByteArray bytes; QStringList zeilen; };
    // A line end closes a line and opens none: empty bytes give no line, "\r\n" gives one empty
    // line, and "a\r\nb" gives the same two lines with or without a final end.
    const Fall faelle[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bytes.toStdString());
        EXPECT_EQ(textdatei::zeilenAus(f.bytes), f.zeilen);
    }
}

// Lines cut from the bytes, against the plain rule: the whole text decoded, then cut at "\r\n", "\n" or
// "\r". Random files with a fixed seed, rich in line ends and in the bytes 0x80-0x9F.
TEST(Textdatei, ZeilenWieNachDerSchlichtenRegel)
{
    // For "a\r\nb" the "\r" at 1 closes "a", the "\n" after it is skipped and start becomes 3; the
    // rest "b" is added after the loop.
    const auto schlicht = [](const QByteArray& bytes) {
        QStringList zeilen;
        const QString text = cp1252::dekodieren(bytes);
        qsizetype start = 0;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text[i];
            if (c == u'\r' || c == u'\n') {
                zeilen.append(text.mid(start, i - start));
                if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                    ++i;
                start = i + 1;
            }
        }
        if (start < n)
            zeilen.append(text.mid(start));
        return zeilen;
    };
    // The sequence of mt19937 is fixed by the C++ standard, and plain % is used instead of a
    // distribution, whose results may differ between libraries. A failing case number thus means
    // the same bytes everywhere.
    std::mt19937 zufall(20261219);
    for (int fall = 0; fall < 3000; ++fall) {
        QByteArray bytes;
        const int laenge = static_cast<int>(zufall() % (fall < 2000 ? 40 : 2000));
        for (int i = 0; i < laenge; ++i) {
            const unsigned r = zufall() % 10;
            // Of ten draws two give "\r", two "\n", two a byte from 0x80-0x9F and four any byte,
            // so "\r\n" pairs and empty lines are frequent.
            bytes.append(r < 2 ? '\r' : r < 4 ? '\n' : r < 6 ? static_cast<char>(0x80 + zufall() % 32) : static_cast<char>(zufall() % 256));
        }
        const QStringList zeilen = textdatei::zeilenAus(bytes);
        const QStringList erwartet = schlicht(bytes);
        ASSERT_EQ(zeilen, erwartet) << fall << " " << bytes.toHex().toStdString();
        // QString compares a null and an empty text as equal, so the list comparison cannot see
        // this difference.
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            ASSERT_EQ(zeilen[i].isNull(), erwartet[i].isNull()) << fall << " " << i;
    }
}

TEST(Textdatei, SchreibenIstAtomarUndByteGenau)
{
    Testumgebung t;
    const QString pfad = t.pfad("Konto2012.jb");
    const QStringList zeilen = {QString::fromUtf8("02.01.2012;Übertrag Saldo 2011;10,00 €;0,00"), "x"};
    ASSERT_OK(textdatei::schreiben(pfad, zeilen));
    // The literal is split after \xDC because a hex escape takes every hex digit that follows: "b"
    // and "e" would become part of it.
    EXPECT_EQ(t.lies("Konto2012.jb"), QByteArray("02.01.2012;\xDC" "bertrag Saldo 2011;10,00 \x80;0,00\r\nx\r\n"));
    QStringList gelesen;
    ASSERT_OK(textdatei::lesen(pfad, gelesen));
    EXPECT_EQ(gelesen, zeilen);
    // Hidden files are listed too, so a temporary file left behind by the writer would show up.
    EXPECT_EQ(QDir(t.ordner()).entryList(QDir::Files | QDir::Hidden), QStringList{"Konto2012.jb"});
}

TEST(Textdatei, FehlerLassenDieAlteDateiStehen)
{
    Testumgebung t;
    t.schreibe("Konto2012.jb", "alt\r\n");
    // "Ł" has no byte in Windows-1252, so the write has to fail with the old content still in
    // place.
    const Ergebnis fremd = textdatei::schreiben(t.pfad("Konto2012.jb"), {QString::fromUtf8("Łódź")});
    EXPECT_FALSE(fremd.ok);
    EXPECT_TRUE(fremd.meldung.contains("Konto2012.jb"));
    EXPECT_EQ(t.lies("Konto2012.jb"), "alt\r\n");

    // A folder that already bears the file's name makes the write fail on the target itself.
    QDir(t.ordner()).mkdir("Config.ini");
    const Ergebnis ordner = textdatei::schreiben(t.pfad("Config.ini"), {"x"});
    EXPECT_FALSE(ordner.ok);
    EXPECT_TRUE(ordner.meldung.contains("Config.ini"));

    // A folder without write permission, for root as well (without its file rights for the moment).
    QFile::setPermissions(t.ordner(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        // The object takes effect only until the end of this block, so the calls after it run with
        // the usual rights again.
        const OhneLeserechte wieEinBenutzer;
        EXPECT_FALSE(textdatei::schreiben(t.pfad("Konto2012.jb"), {"neu"}).ok);
    }
    // Files in a folder without write permission cannot be removed, so the folder gets it back
    // before the test ends.
    QFile::setPermissions(t.ordner(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(t.lies("Konto2012.jb"), "alt\r\n");
}
