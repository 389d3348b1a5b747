// The saved state of the settings tab: the one owner of "do the settings fields hold unsaved edits?".
#pragma once

#include <functional>

// EinstellungenGespeichert is true while the fields agree with what was last loaded, saved or put
// back; only the user's edits make it false.
class Einstellungsstand {
public:
    bool EinstellungenGespeichert() const { return m_gespeichert; }

    // Called after every change of the state, e.g. so the window title can show unsaved changes.
    std::function<void()> beiAenderung;

    // An edit of the user in a price, date or club-data field, or a salutation chosen; also a save
    // that did not reach the file, so the edit is asked about again.
    void bearbeitet() { setze(false); }

    // The fields hold what a save wrote.
    void gespeichert() { setze(true); }

    // The fields hold what was just loaded, or the user declined to save and the snapshots are back.
    void geladen() { setze(true); }

private:
    void setze(bool gespeichert)
    {
        const bool anders = gespeichert != m_gespeichert;
        m_gespeichert = gespeichert;
        if (anders && beiAenderung)
            beiAenderung();
    }

    bool m_gespeichert = true;
};
