// The controls of the top area and their signals; what they do is the window's business.
#include "Kopfzeile.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QWheelEvent>

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The object name makes the button reachable through findChild(); the parent owns it.
QPushButton* knopf(const QString& text, const QString& name, QWidget* eltern)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

// Scales the label's inherited font rather than setting a fixed size, so the heading follows the
// desktop's setting: 10 pt with factor 1.8 becomes 18 pt.
QLabel* gross(const QString& text, const QString& name, double faktor, bool fett, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    QFont schrift = l->font();
    schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    schrift.setBold(fett);
    l->setFont(schrift);
    return l;
}

} // namespace

// Lays the controls out from left to right and turns their clicks into signals. No state is
// changed here: a step or a typed year shows up only when the window answers with jahrZeigen().
Kopfzeile::Kopfzeile(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Kopfzeile"));
    auto* kopf = new QHBoxLayout(this);
    kopf->setContentsMargins(0, 0, 0, 0);
    m_titel = gross(QStringLiteral("Gartolan"), QStringLiteral("Label1_0"), 1.8, true, this);
    kopf->addWidget(m_titel);
    kopf->addSpacing(24);

    m_vereinsname = gross(QStringLiteral("Vereinsname"), QStringLiteral("Label1_1"), 1.3, false, this);
    m_vereinsname->setTextFormat(Qt::PlainText); // the club name as typed, never as markup
    // The stretch gives all spare width to the club name and pushes the year controls to the right
    // edge.
    kopf->addWidget(m_vereinsname, 1);

    m_vereinsEingabe = new QLineEdit(this);
    m_vereinsEingabe->setObjectName(QStringLiteral("Text5"));
    m_vereinsEingabe->setToolTip(QStringLiteral("Hier bitte Ihren Vereinsnamen eingeben z.B.: Kleingartenverein Sonnenhang e.V."));
    m_vereinsEingabe->setPlaceholderText(QStringLiteral("Vereinsname"));
    m_vereinsEingabe->setMinimumWidth(260);
    kopf->addWidget(m_vereinsEingabe);
    m_vereinsOkKnopf = knopf(QStringLiteral("OK"), QStringLiteral("Command22"), this);
    kopf->addWidget(m_vereinsOkKnopf);
    kopf->addSpacing(24);

    auto* jahrBeschriftung = new QLabel(QStringLiteral("&Jahr"), this);
    kopf->addWidget(jahrBeschriftung);
    m_jahrFeld = new QLineEdit(this);
    // The buddy makes the label's access key, Alt+J, put the cursor into the year field.
    jahrBeschriftung->setBuddy(m_jahrFeld);
    m_jahrFeld->setObjectName(QStringLiteral("Text2"));
    // Four digits; Enter loads the year typed, the arrow keys and the wheel step it as "+" and "-" do.
    m_jahrFeld->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), m_jahrFeld));
    // The filter sees keys and wheel before the line edit does; eventFilter() handles them.
    m_jahrFeld->installEventFilter(this);
    m_jahrFeld->setAlignment(Qt::AlignCenter);
    m_jahrFeld->setFixedWidth(64);
    kopf->addWidget(m_jahrFeld);
    // Both buttons are kept as members because eventFilter() clicks them.
    auto* plus = m_plusKnopf = knopf(QStringLiteral("+"), QStringLiteral("Command3_0"), this);
    auto* minus = m_minusKnopf = knopf(QStringLiteral("-"), QStringLiteral("Command3_1"), this);
    plus->setFixedWidth(32);
    minus->setFixedWidth(32);
    kopf->addWidget(plus);
    kopf->addWidget(minus);
    m_ladenKnopf = knopf(QStringLiteral("&Laden"), QStringLiteral("Command4"), this);
    kopf->addWidget(m_ladenKnopf);
    kopf->addSpacing(24);
    auto* beenden = knopf(QStringLiteral("Beenden"), QStringLiteral("Command8"), this);
    kopf->addWidget(beenden);

    connect(m_vereinsOkKnopf, &QPushButton::clicked, this, [this] { emit vereinsnameBestaetigt(m_vereinsEingabe->text()); });
    // returnPressed comes only for text the validator accepts, but the pattern also accepts an
    // empty field or "20". The receiver must therefore check the year itself.
    connect(m_jahrFeld, &QLineEdit::returnPressed, this, [this] { emit jahrEingegeben(m_jahrFeld->text()); });
    connect(plus, &QPushButton::clicked, this, [this] { emit jahrSchritt(1); });
    connect(minus, &QPushButton::clicked, this, [this] { emit jahrSchritt(-1); });
    connect(m_ladenKnopf, &QPushButton::clicked, this, &Kopfzeile::ladenGeklickt);
    connect(beenden, &QPushButton::clicked, this, &Kopfzeile::beendenGeklickt);
}

// With eingeben set, the entry field and its OK button appear, emptied of earlier text; otherwise
// both are hidden and only the label remains.
void Kopfzeile::vereinsnameZeigen(const QString& text, bool eingeben)
{
    m_vereinsname->setText(text);
    if (eingeben)
        m_vereinsEingabe->clear();
    m_vereinsEingabe->setVisible(eingeben);
    m_vereinsOkKnopf->setVisible(eingeben);
}

// jahr is the loaded year, auswahl the one "Laden" would load. With 2023 loaded and 2024 selected,
// the button is emphasised and the tool tip names both years; with equal years it names one. With
// no year loaded there is no emphasis, and the empty text clears an older tool tip. setText()
// emits no returnPressed, so showing a year never triggers a load.
void Kopfzeile::jahrZeigen(const QString& jahr, const QString& auswahl)
{
    m_jahrFeld->setText(auswahl);
    const bool anders = !jahr.isEmpty() && auswahl != jahr;
    m_ladenKnopf->setDefault(anders);
    QString hinweisText;
    if (anders)
        hinweisText = QStringLiteral("Geladen ist das Jahr %1. „Laden“ (F5) lädt das Jahr %2.").arg(jahr, auswahl);
    else if (!jahr.isEmpty())
        hinweisText = QStringLiteral("Geladen ist das Jahr %1.").arg(jahr);
    m_jahrFeld->setToolTip(hinweisText);
    m_ladenKnopf->setToolTip(hinweisText);
}

// Translates Up and Down and the wheel into clicks on "+" and "-", so these take the same path
// through jahrSchritt as the mouse. Events of other objects and all other keys go on to the base
// class.
bool Kopfzeile::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_jahrFeld) {
        if (ereignis->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            // The same step as the buttons take.
            if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
                (taste == Qt::Key_Up ? m_plusKnopf : m_minusKnopf)->click();
                // True consumes the key, so the line edit does not get it as well.
                return true;
            }
        } else if (ereignis->type() == QEvent::Wheel) {
            const int delta = static_cast<QWheelEvent*>(ereignis)->angleDelta().y();
            // One wheel event is one step, however large its delta: 120 and 240 both add one year.
            // A purely horizontal movement has a delta of 0 and steps nothing, but is consumed
            // like the rest.
            if (delta != 0)
                (delta > 0 ? m_plusKnopf : m_minusKnopf)->click();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
