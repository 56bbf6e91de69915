#pragma once
// The password store: "unins000.dll" in the program's folder, an INI file
// whose [Accesso] Valore holds the scrambled password, two upper-case
// hexadecimal digits per character.
#include <QString>

#include <optional>

QString ScramblePassword(const QString &plain);
// The plain text, or nothing when a pair is not hexadecimal. An odd last
// character is ignored.
std::optional<QString> DescramblePassword(const QString &stored);

namespace passwordstore {

QString path();

enum class ReadResult { Ok, Unreadable, BadValue };
// Reads and descrambles the stored password, trimmed. A missing file, section
// or key gives the empty password.
ReadResult readStored(QString &password);
// Stores the password (already upper-cased and trimmed by the caller).
bool write(const QString &password);

// The typed text as the login compares it: a-z to A-Z, trimmed.
QString normalise(const QString &typed);

} // namespace passwordstore
