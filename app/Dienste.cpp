// Message boxes with German button texts whatever translations are installed.
#include "Dienste.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

Antwort QtMeldungen::zeige(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titel);
    // Messages carry member names, file names and texts from files: shown as they stand, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (symbol) {
    case Symbol::Keins: box.setIcon(QMessageBox::NoIcon); break;
    case Symbol::Warnung: box.setIcon(QMessageBox::Warning); break;
    case Symbol::Information: box.setIcon(QMessageBox::Information); break;
    case Symbol::Fehler: box.setIcon(QMessageBox::Critical); break;
    }
    // "&" gives each answer its key: J, N or A answers the question from the keyboard, as in any desktop box.
    switch (knoepfe) {
    case Knoepfe::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Knoepfe::OkAbbrechen:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Abbrechen"));
        break;
    case Knoepfe::JaNein:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
        break;
    case Knoepfe::JaNeinAbbrechen:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Abbrechen"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    if (auto* ok = box.button(QMessageBox::Ok))
        ok->setText(QStringLiteral("OK"));
    switch (box.exec()) {
    case QMessageBox::Ok: return Antwort::Ok;
    case QMessageBox::Yes: return Antwort::Ja;
    case QMessageBox::No: return Antwort::Nein;
    case QMessageBox::Cancel: return Antwort::Abbrechen;
    default: break;
    }
    // Closing the box by Escape or its title bar is the safe answer.
    return knoepfe == Knoepfe::JaNein ? Antwort::Nein : knoepfe == Knoepfe::Ok ? Antwort::Ok : Antwort::Abbrechen;
}

QtDruckdienst::QtDruckdienst() = default;
QtDruckdienst::~QtDruckdienst() = default;

QPrinter* QtDruckdienst::druckerWaehlen(QWidget* eltern, const Druckvorschlag& vorschlag)
{
    if (!m_drucker)
        m_drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_drucker->setDocName(vorschlag.titel);
    // A file printed to last time gives way to this command's file; a printer chosen last stays chosen.
    if (!vorschlag.dateipfad.isEmpty() && !m_drucker->outputFileName().isEmpty())
        m_drucker->setOutputFileName(vorschlag.dateipfad);
    // The pages to print come from the fields "Seite" and "bis" of the tab; a second range in the dialog
    // would be applied on top of it by some print systems.
    m_drucker->setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(m_drucker.get(), eltern);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // The file field of Qt's own dialog (it has no interface for it); other dialogs keep their proposal.
    if (auto* datei = dialog.findChild<QLineEdit*>(QStringLiteral("filename")); datei && !vorschlag.dateipfad.isEmpty())
        datei->setText(vorschlag.dateipfad);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return m_drucker.get();
}

std::optional<QString> QtMeldungen::eingeben(const QString& text, const QString& titel, const QString& vorschlag)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(titel);
    dialog.setLabelText(text);
    dialog.setTextValue(vorschlag);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString QtDateiauswahl::start(const QString& startordner) const
{
    if (!startordner.isEmpty())
        return startordner;
    if (!m_zuletzt.isEmpty())
        return m_zuletzt;
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QStringList QtDateiauswahl::dateienWaehlen(QWidget* eltern, const QString& titel, const QString& startordner,
                                           const QString& filter)
{
    const QStringList dateien = QFileDialog::getOpenFileNames(eltern, titel, start(startordner), filter);
    if (!dateien.isEmpty())
        m_zuletzt = QFileInfo(dateien.first()).absolutePath();
    return dateien;
}

QString QtDateiauswahl::ordnerWaehlen(QWidget* eltern, const QString& titel, const QString& startordner)
{
    const QString ordner = QFileDialog::getExistingDirectory(eltern, titel, start(startordner));
    if (!ordner.isEmpty())
        m_zuletzt = ordner;
    return ordner;
}
