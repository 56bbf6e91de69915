/*
 * Turns a typed value into RTF text: it trims the value, converts it to Windows-1252, then puts a
 * backslash before each backslash and brace.
 */
#include "common/Rtf.h"

#include "common/Text.h"
#include "platform/Cp1252.h"

namespace rtf {

QByteArray valore(const QString &testo)
{
    const QByteArray bytes = cp1252::encode(text::trim(testo));
    QByteArray out;
    out.reserve(bytes.size() + 8);
    for (char c : bytes) {
        if (c == '\\' || c == '{' || c == '}')
            out.append('\\');
        out.append(c);
    }
    return out;
}

} // namespace rtf
