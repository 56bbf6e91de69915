#pragma once
// The list of the program's screens (the registry itself is in
// common/ui/Screens.h).
#include "common/ui/Screens.h"

// Creates every screen, the login first.
void createScreens();
