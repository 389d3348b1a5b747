// Access keys ("&" in a caption, Alt+letter) for every tab of a main window, so each control a tab
// shows can be reached by the keyboard with a key no other control on screen with it has.
#pragma once

#include <QStringList>

class QMainWindow;
class QTabWidget;

namespace listen {

// Gives the buttons, switches and field labels of every tab of reiter an access key that no other
// control on screen with it has, those of fenster's menu bar and top area included: the first letter
// of a word where it can, else any letter A-Z. Keys the captions carry already are kept; the buttons
// named in wechselnd (whose captions the program changes while it runs) are left as they are.
void zugriffstastenVergeben(QMainWindow& fenster, QTabWidget& reiter, const QStringList& wechselnd);

} // namespace listen
