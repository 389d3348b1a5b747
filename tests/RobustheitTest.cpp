// probe
#include "Cp1252.h"
#include "Testumgebung.h"
#include <QLineEdit>
#include <QComboBox>
#include <cstdio>

TEST(Probe, LineEdit)
{
    QLineEdit e;
    QComboBox c; c.setEditable(true); c.addItems({"Herr", "Frau"});
    for (int b = 0; b < 256; ++b) {
        QByteArray by = "a"; by += char(b); by += "b";
        const QString s = cp1252::dekodieren(by);
        e.setText(s);
        if (e.text() != s) std::printf("lineedit differs for 0x%02X: len %d\n", b, (int)e.text().size());
        c.setCurrentIndex(-1); c.setEditText(s);
        if (c.currentText() != s) std::printf("combo differs for 0x%02X\n", b);
    }
}
