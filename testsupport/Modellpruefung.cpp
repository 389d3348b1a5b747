// The checker reports through Qt's message log; a handler of its own turns its category into failures.
#include "Modellpruefung.h"

#include <gtest/gtest.h>

namespace {
// One handler for every checker alive: installed by the first, taken back by the last.
int lebende = 0;
QtMessageHandler vorher = nullptr;
} // namespace

Modellpruefung::Modellpruefung(QAbstractItemModel* modell)
{
    if (lebende++ == 0)
        vorher = qInstallMessageHandler(&Modellpruefung::meldung);
    m_pruefer = std::make_unique<QAbstractItemModelTester>(modell, QAbstractItemModelTester::FailureReportingMode::Warning);
}

Modellpruefung::~Modellpruefung()
{
    m_pruefer.reset();
    if (--lebende == 0)
        qInstallMessageHandler(vorher);
}

void Modellpruefung::meldung(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (art != QtDebugMsg && art != QtInfoMsg && kontext.category && QByteArray(kontext.category) == "qt.modeltest")
        ADD_FAILURE() << "QAbstractItemModelTester: " << text.toStdString();
    else if (vorher)
        vorher(art, kontext, text);
}
