#pragma once
// The list of the program's screens (the registry itself is in
// common/ui/Screens.h).
#include "common/ui/Screens.h"

// Declares every screen and builds the login; the other screens are built
// on their first use.
void createScreens();
