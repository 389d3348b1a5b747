// The year's end commands "Kassenbericht…" and "Exportieren…": print the cash report through the
// print dialog of the statements, write the CSV exports into a folder the treasurer picks.
#pragma once

#include "Abrechnung.h"
#include "Einstellungsstand.h"
#include "Konten.h"
#include "Mitgliederbestand.h"
#include "Mitgliedskonten.h"
#include "Umgebung.h"

#include <QObject>
#include <QString>

class QWidget;

class Jahresabschluss : public QObject {
    Q_OBJECT
public:
    // Reads the ledgers, the members, their accounts (the statement totals come with them) and the club
    // data of the loaded year; the references must outlive the object. fenster is the parent of the dialogs.
    Jahresabschluss(const Konten& konten, const Mitgliederbestand& mitglieder, const Mitgliedskonten& mitgliedskonten,
                    const Einstellungsstand& einstellungen, const Umgebung& umgebung, QWidget* fenster);

public slots:
    // "Kassenbericht…": the report of the loaded year on A4, printed through the print dialog (or into
    // a PDF file, as the dialog offers). A cancelled dialog does nothing; a failed print is reported.
    void kassenbericht();
    // "Exportieren…": asks for a folder and writes Mitglieder<Jahr>.csv, Konto<Jahr>.csv and
    // HandKasse<Jahr>.csv there, each whole and atomically. A file that exists is replaced only after
    // a "Ja"; at the end a message names what was written.
    void exportieren();

private:
    const Konten& m_konten;
    const Mitgliederbestand& m_mitglieder;
    const Mitgliedskonten& m_mitgliedskonten;
    const Einstellungsstand& m_einstellungen;
    const Umgebung& m_umgebung;
    QWidget* m_fenster;
    QString m_letzterOrdner; // the folder dialog opens where the last export went (empty: the service's choice)
};
