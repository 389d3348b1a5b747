// Hostile hand-edited files and failing writes against the whole window.
#include "Form1.h"
#include "Testumgebung.h"
