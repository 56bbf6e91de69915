#pragma once
// INI files as Windows reads and writes them: sections and keys matched
// without regard to letter case (A-Z only), values trimmed, Windows-1252 text,
// every other line of the file kept as it is. A write replaces the whole file
// through a temporary file, so a failed write leaves the old file intact.
#include <QString>
#include <QStringList>

namespace platform {

class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // The value of [section] key, or def when the file, the section or the
    // key is missing. ok (when given) is false only when the file exists but
    // cannot be read.
    QString readString(const QString &section, const QString &key, const QString &def = QString(),
                       bool *ok = nullptr) const;
    // Writes [section] key=value, creating the file, the section or the key as
    // needed; CR and LF in the value are written as blanks, so the value stays
    // on its one line. Returns false when the file could not be written.
    bool writeString(const QString &section, const QString &key, const QString &value);

    // The keys of a section in file order (used by read-only lists of values).
    QStringList readSectionKeys(const QString &section, bool *ok = nullptr) const;

private:
    bool loadLines(QStringList &lines) const;
    QString m_path;
};

} // namespace platform
