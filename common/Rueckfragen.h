// The one question a tab asks of the window: before something discards what memory holds (a reload
// after a member save, a restore), the window settles the unsaved edits of the other tabs.
#pragma once

class Rueckfragen {
public:
    virtual ~Rueckfragen() = default;
    // Offers the unsaved ledger postings and settings for saving, as the window asks about them. False
    // when a save the user wanted failed: the caller then stops, and nothing is lost.
    virtual bool ungesichertesKlaeren() = 0;
};
