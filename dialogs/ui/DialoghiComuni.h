#pragma once
// Hands the guide and the attachments dialog of this folder to the shared
// windows below it (common/ui/Dialoghi.h). Called once at start-up, before the
// screens are built.
namespace dialoghi {
void installa();
} // namespace dialoghi
