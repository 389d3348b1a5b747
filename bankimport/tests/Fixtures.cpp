// Builders for the test statements.
#include "Fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

// Supplies the reader tests with input in two ways. Ready statement files are loaded as raw bytes
// from a folder whose root GARTOLAN_QUELLE fixes at compile time, and small CAMT documents are put
// together from strings. Entries from camtBuchung are concatenated and passed to camtDokument as
// the body, with the same version in both calls, because namespace and entry layout belong
// together. Texts go in unescaped.
QString fixturePfad(const QString& name) { return QStringLiteral(GARTOLAN_QUELLE "/bankimport/tests/daten/") + name; }

// A missing file is recorded as a non-fatal failure and gives empty bytes, so the calling test
// runs on.
QByteArray fixture(const QString& name)
{
    QFile f(fixturePfad(name));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "fixture missing: " << name.toStdString();
        return {};
    }
    return f.readAll();
}

QByteArray camtDokument(const QString& version, const QString& stmtInhalt)
{
    const QString ns = version.isEmpty() ? QString()
                                         : QStringLiteral(" xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.%1\"").arg(version);
    // The two-argument arg() fills both places in one pass, so a "%1" inside the body stays as it
    // is.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document%1><BkToCstmrStmt>"
                          "<GrpHdr><MsgId>T</MsgId></GrpHdr><Stmt><Id>1</Id>%2</Stmt></BkToCstmrStmt></Document>\n")
        .arg(ns, stmtInhalt)
        .toUtf8();
}

QString camtBuchung(const QString& version, const QString& betrag, const QString& richtung, const QString& tag,
                    const QString& name, const QString& zweck, const QString& ref)
{
    const bool pty = version == QLatin1String("08");
    // The counterparty of a credit is the debtor, that of a debit the creditor.
    const QString partei = richtung == QLatin1String("CRDT") ? QStringLiteral("Dbtr") : QStringLiteral("Cdtr");
    const QString nm = pty ? QStringLiteral("<Pty><Nm>%1</Nm></Pty>").arg(name) : QStringLiteral("<Nm>%1</Nm>").arg(name);
    const QString sts = pty ? QStringLiteral("<Sts><Cd>BOOK</Cd></Sts>") : QStringLiteral("<Sts>BOOK</Sts>");
    return QStringLiteral("<Ntry><Amt Ccy=\"EUR\">%1</Amt><CdtDbtInd>%2</CdtDbtInd>%3<BookgDt><Dt>%4</Dt></BookgDt>"
                          "%5<NtryDtls><TxDtls><RltdPties><%6>%7</%6></RltdPties><RmtInf><Ustrd>%8</Ustrd></RmtInf>"
                          "</TxDtls></NtryDtls></Ntry>")
        .arg(betrag, richtung, sts, tag, ref.isEmpty() ? QString() : QStringLiteral("<AcctSvcrRef>%1</AcctSvcrRef>").arg(ref),
             partei, nm, zweck);
}

void PrintTo(const kontoauszug::Umsatz& u, std::ostream* os)
{
    *os << u.buchungsdatum.toString(Qt::ISODate).toStdString() << ' ' << u.cent << " \"" << u.gegenName.toStdString()
        << "\" \"" << u.zweck.toStdString() << "\" ref " << u.referenz.toStdString();
}
