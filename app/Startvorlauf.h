// What the program's start reads ahead on other threads while it builds its window: the year's member
// files, and the bank file with the members' payment marks (see Form1::startVorlesen).
#pragma once

#include "Kontodatei.h"
#include "Mitgliedsdatei.h"

struct Startvorlauf {
    Mitgliedervorlauf mitglieder;
    Kontovorlauf konto;
};
