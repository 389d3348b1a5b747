// The command "Kontoauszug einlesen…": statement files chosen, read, reviewed and booked into the
// active ledger in memory; the references of what was booked are remembered once the ledger is saved.
#pragma once

#include "Abrechnung.h"
#include "Konten.h"
#include "Mitgliederbestand.h"
#include "Mitgliedskonten.h"
#include "Referenzen.h"
#include "Umgebung.h"

#include <QObject>
#include <QStringList>
#include <vector>

class QWidget;

class Kontoauszugimport : public QObject {
    Q_OBJECT
public:
    // Books into konten, matching against the members, their statement totals and their accounts. The
    // references must outlive the object. fenster is the parent of the dialogs.
    Kontoauszugimport(Konten& konten, const Mitgliederbestand& mitglieder, const abrechnung::Seitenlauf& abrechnungen,
                      const Mitgliedskonten& mitgliedskonten, const Umgebung& umgebung, QWidget* fenster);

signals:
    // Rows were booked: the window refreshes the ledger tab (order, balance, marks).
    void gebucht();

public slots:
    // Asks for one or several statement files (file dialog of the seam) and reads them.
    void einlesen();
    // Reads the files, shows the review dialog and books the rows kept. Files that cannot be read are
    // named in a message (when no file could be read) or in the review; nothing is written.
    void dateienEinlesen(const QStringList& pfade);
    // After the ledger was saved: the references of the rows booked into it go into its side file. A
    // failure is reported; the ledger file is not touched.
    void nachDemSpeichern();

private:
    void melde(const QString& text, Symbol symbol) const;

    Konten& m_konten;
    const Mitgliederbestand& m_mitglieder;
    const abrechnung::Seitenlauf& m_abrechnungen;
    const Mitgliedskonten& m_mitgliedskonten;
    const Umgebung& m_umgebung;
    QWidget* m_fenster;
    std::vector<kontoauszug::Vormerkung> m_vorgemerkt;
};
