#pragma once
// The kinds of the system's message boxes and their answers, for window-free
// code that chooses which box a message goes in (the boxes themselves are in
// platform/ui/MessageBox.h).

namespace platform {

enum class MsgKind { Warning, Error, Information, Confirmation, Plain };
enum class MsgAnswer { Ok, Cancel, Yes, No };

} // namespace platform
