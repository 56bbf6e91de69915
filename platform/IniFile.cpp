/*
 * Reads and rewrites an INI file as a list of lines, and every call reloads the whole file through
 * loadLines, so no state is kept between calls beyond the path. Reads walk the lines, track
 * whether the current section's name matches, and return the first matching key. A write edits or
 * inserts one line in that list, then writes every line back through writeWholeFile, each line
 * ended with CRLF.
 */
#include "platform/IniFile.h"

#include "platform/CheckedWrite.h"

#include "platform/Cp1252.h"

#include <QFile>

namespace platform {
namespace {

QString trimIni(const QString &s)
{
    // A trailing CR is dropped too, for a line whose CR was not followed by LF; a leading CR is
    // kept.
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t'))
        ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t' || s[e - 1] == u'\r'))
        --e;
    return s.mid(b, e - b);
}

bool sameName(const QString &a, const QString &b)
{
    // Only a-z are folded to upper case, so accented letters match only in the same case; names of
    // different lengths never match.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'a' && x <= u'z')
            x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z')
            y = char16_t(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

// "[name]" → name; otherwise a null string.
QString sectionName(const QString &line)
{
    const QString t = trimIni(line);
    if (!t.startsWith(u'['))
        return QString();
    // Text after the first ']' is ignored: "[a] x" names section a.
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return QString();
    return trimIni(t.mid(1, close - 1));
}

bool isSectionLine(const QString &line)
{
    const QString t = trimIni(line);
    // Because the line must start with '[', this is the same test as sectionName's; a '[' line
    // without ']' is treated as a key line.
    return t.startsWith(u'[') && t.indexOf(u']') > 0;
}

// Splits "key=value"; false for comments and lines without '='.
bool splitKey(const QString &line, QString &key, QString &value)
{
    const QString t = trimIni(line);
    if (t.isEmpty() || t.startsWith(u';'))
        return false;
    const qsizetype eq = t.indexOf(u'=');
    // An '=' at position 0 means an empty key, as in "=x", and the line is skipped.
    if (eq <= 0)
        return false;
    key = trimIni(t.left(eq));
    value = trimIni(t.mid(eq + 1));
    // One surrounding pair of the same quote is removed: "\"a\"" gives a, while "'a\"" stays as it
    // is.
    if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"'))
                              || (value.startsWith(u'\'') && value.endsWith(u'\''))))
        value = value.mid(1, value.size() - 2);
    return true;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

bool IniFile::loadLines(QStringList &lines) const
{
    lines.clear();
    QFile f(m_path);
    // A missing file reads as no lines, so reads give their defaults and writeString creates the
    // file.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFile::NoError)
        return false;
    QString text = cp1252::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines = text.split(u'\n');
    // The empty piece after the final line break is dropped, so a rewrite adds no blank line at
    // the end.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return true;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def, bool *ok) const
{
    QStringList lines;
    const bool loaded = loadLines(lines);
    if (ok)
        *ok = loaded;
    if (!loaded)
        return def;
    bool inSection = false;
    for (const QString &line : lines) {
        if (isSectionLine(line)) {
            // Each section header sets inSection again, so a section name that appears twice has
            // its keys searched in both places.
            inSection = sameName(sectionName(line), section);
            continue;
        }
        QString k, v;
        // The first matching key wins; a later duplicate is never returned.
        if (inSection && splitKey(line, k, v) && sameName(k, key))
            return v;
    }
    return def;
}

QStringList IniFile::readSectionKeys(const QString &section, bool *ok) const
{
    QStringList lines, keys;
    const bool loaded = loadLines(lines);
    if (ok)
        *ok = loaded;
    // When the file cannot be read, lines stays empty, so the result is an empty list with ok set
    // to false.
    bool inSection = false;
    for (const QString &line : lines) {
        if (isSectionLine(line)) {
            inSection = sameName(sectionName(line), section);
            continue;
        }
        QString k, v;
        if (inSection && splitKey(line, k, v))
            keys << k;
    }
    return keys;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    QStringList lines;
    if (!loadLines(lines))
        return false;
    // A line break in a value would end the line in the file and leave the
    // rest of the value on a line of its own, lost at the next read: every CR
    // and LF is written as a blank.
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString entry = key + u'=' + oneLine;
    // insertAt follows the last non-blank line of the section, so a new key goes before the blank
    // lines that separate it from the next section.
    qsizetype sectionStart = -1, insertAt = -1;
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        if (isSectionLine(lines[i])) {
            // Only the first section of that name is edited; a key that is missing from it is
            // added there, even when a later section of the same name holds it.
            if (sectionStart >= 0)
                break; // end of our section
            if (sameName(sectionName(lines[i]), section)) {
                sectionStart = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        QString k, v;
        if (splitKey(lines[i], k, v)) {
            if (sameName(k, key)) {
                lines[i] = entry;
                done = true;
            } else {
                insertAt = i + 1;
            }
        } else if (!trimIni(lines[i]).isEmpty()) {
            // Comment lines also move insertAt, so a new key goes after a section's trailing
            // comments.
            insertAt = i + 1;
        }
    }
    if (!done) {
        if (sectionStart < 0) {
            // A new section is set off by one blank line: lines "a=1" become "a=1", "", "[s]",
            // "k=v".
            if (!lines.isEmpty() && !trimIni(lines.last()).isEmpty())
                lines << QString();
            lines << u'[' + section + u']' << entry;
        } else {
            lines.insert(insertAt, entry);
        }
    }
    // Characters outside Windows-1252 are written as '?', so they read back changed.
    return writeWholeFile(m_path, cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

} // namespace platform
