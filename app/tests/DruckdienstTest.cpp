// The real print dialog behind the seam: the document name and the PDF file it offers for printing to a
// file, looked at while the dialog is open, then answered.
#include "Dienste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs mitDemDialog on the print dialog as soon as it is open.
void imDialog(std::function<void(QPrintDialog&)> mitDemDialog)
{
    QTimer::singleShot(0, [mitDemDialog] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        mitDemDialog(*dialog);
    });
}

QString dateifeld(QPrintDialog& d)
{
    auto* feld = d.findChild<QLineEdit*>(QStringLiteral("filename"));
    return feld ? feld->text() : QString();
}

} // namespace

TEST(QtDruckdienst, BietetDenVorgeschlagenenDateinamenAn)
{
    QTemporaryDir ordner;
    const QString erste = ordner.filePath(QStringLiteral("Abrechnungen_2012.pdf"));
    const QString zweite = ordner.filePath(QStringLiteral("Abrechnungen_2013.pdf"));
    QtDruckdienst dienst;

    // Cancelled: nothing chosen, but the dialog offered the file of this command.
    QString angeboten;
    imDialog([&angeboten](QPrintDialog& d) {
        angeboten = dateifeld(d);
        d.reject();
    });
    EXPECT_EQ(dienst.druckerWaehlen(nullptr, {QStringLiteral("Abrechnungen 2012 – KGV"), erste}), nullptr);
    EXPECT_EQ(angeboten, erste);

    // Printed to that file; the next command offers its own file in place of the last one.
    imDialog([](QPrintDialog& d) {
        auto* drucker = d.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(drucker, nullptr);
        drucker->setCurrentIndex(drucker->count() - 1); // "Print to File (PDF)"
        d.accept();
    });
    QPrinter* p = dienst.druckerWaehlen(nullptr, {QStringLiteral("Abrechnungen 2012 – KGV"), erste});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->outputFileName(), erste);
    EXPECT_EQ(p->docName(), QStringLiteral("Abrechnungen 2012 – KGV"));

    imDialog([&angeboten](QPrintDialog& d) {
        angeboten = dateifeld(d);
        d.accept();
    });
    p = dienst.druckerWaehlen(nullptr, {QStringLiteral("Abrechnungen 2013 – KGV"), zweite});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(angeboten, zweite);
    EXPECT_EQ(p->outputFileName(), zweite);

    // Nothing proposed (another print command): the dialog keeps its own choice.
    imDialog([&angeboten](QPrintDialog& d) {
        angeboten = dateifeld(d);
        d.reject();
    });
    EXPECT_EQ(dienst.druckerWaehlen(nullptr), nullptr);
    EXPECT_EQ(angeboten, zweite);
}
