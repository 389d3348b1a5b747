// Qt's model checker (QAbstractItemModelTester) on a model for the life of the object: every complaint
// it makes fails the running test. For every item model of the program's tests.
#pragma once

#include <QAbstractItemModelTester>

#include <memory>

class Modellpruefung {
public:
    // modell must outlive the object.
    explicit Modellpruefung(QAbstractItemModel* modell);
    ~Modellpruefung();
    Modellpruefung(const Modellpruefung&) = delete;
    Modellpruefung& operator=(const Modellpruefung&) = delete;

private:
    static void meldung(QtMsgType art, const QMessageLogContext& kontext, const QString& text);

    std::unique_ptr<QAbstractItemModelTester> m_pruefer;
};
