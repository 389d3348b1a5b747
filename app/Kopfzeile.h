// The top area of the main window: the program's name, the club name (or the field to type it at the
// first start), the year field with "+", "-" and "Laden", and "Beenden".
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class Kopfzeile : public QWidget {
    Q_OBJECT
public:
    explicit Kopfzeile(QWidget* parent = nullptr);

    // The label shows text; with eingeben the field and its "OK" are shown for typing the club name
    // (the first start, without V.dat), the field emptied.
    void vereinsnameZeigen(const QString& text, bool eingeben);
    // The year field shows auswahl; a selection that is not the loaded year jahr waits for "Laden":
    // the button looks like the default and both say what "Laden" would load.
    void jahrZeigen(const QString& jahr, const QString& auswahl);

signals:
    // "OK" beside the club-name field, with the text typed.
    void vereinsnameBestaetigt(const QString& name);
    // "+" (1) and "-" (-1), and the arrow keys and the wheel on the year field.
    void jahrSchritt(int schritt);
    // A year typed into the year field and confirmed with Enter.
    void jahrEingegeben(const QString& jahr);
    void ladenGeklickt();
    void beendenGeklickt();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QLabel* m_titel = nullptr;
    QLabel* m_vereinsname = nullptr;
    QLineEdit* m_vereinsEingabe = nullptr;
    QPushButton* m_vereinsOkKnopf = nullptr;
    QLineEdit* m_jahrFeld = nullptr;
    QPushButton* m_ladenKnopf = nullptr;
    QPushButton* m_plusKnopf = nullptr;
    QPushButton* m_minusKnopf = nullptr;
};
