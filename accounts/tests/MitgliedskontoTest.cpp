#include "Mitgliedskonto.h"

#include <gtest/gtest.h>
