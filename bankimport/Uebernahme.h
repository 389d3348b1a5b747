// Booking the proposals the user kept into the active ledger, each as the ledger's own "OK" posts it.
#pragma once

#include "Konten.h"
#include "Referenzen.h"
#include "Vorschlag.h"

#include <QStringList>
#include <vector>

namespace kontoauszug {

struct Uebernahme {
    int gebucht = 0;
    std::vector<Vormerkung> vormerkungen; // the references of the booked rows, to remember on saving
    QStringList abgelehnt;                // the ledger's message for a row it refused (its position first)
};

// Appends every ticked proposal to the active ledger of konten as a new entry (never replacing the
// entry picked in the ledger view) with its zahlungsbezug and marks the ledger changed; the caller
// refreshes the view, which orders by date, sums and marks the paid members. Nothing is written to a
// file.
Uebernahme uebernehmen(Konten& konten, const std::vector<Vorschlag>& vorschlaege, const Kontext& kontext);

} // namespace kontoauszug
