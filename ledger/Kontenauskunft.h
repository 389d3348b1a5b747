// What the ledger tab asks about the members' accounts, answered by whoever keeps them: the marks of the
// name list, and whom a booking for a member picked there is assigned to.
#pragma once

#include "Buchung.h"

#include <QString>
#include <Qt>
#include <vector>

// A member's row in the name list: ticked when the statement is paid, half ticked when paid in part;
// the tooltip tells the amounts.
struct Namensmarke {
    Qt::CheckState haken = Qt::Unchecked;
    QString tipp;
};
using Namensmarken = std::vector<Namensmarke>;

class Kontenauskunft {
public:
    virtual ~Kontenauskunft() = default;
    // One mark per member of the loaded year, in the members' order, as the ledgers in memory stand.
    virtual Namensmarken namensmarken() const = 0;
    // The assignment of a payment of member i of the loaded year for the loaded year's statement.
    virtual Zahlungsbezug bezugFuer(qsizetype mitglied) const = 0;
    // Whether another member of the loaded year has the same printed surname.
    virtual bool namensvetter(qsizetype mitglied) const = 0;
};
