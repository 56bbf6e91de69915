#include "common/RecordFile.h"

RecordFile::RecordFile(QString path, int recordSize) : m_path(std::move(path)), m_size(recordSize)
{
    m_file.setFileName(m_path);
}

RecordFile::~RecordFile()
{
    close();
}

bool RecordFile::open()
{
    if (m_file.isOpen())
        return true;
    if (!QFile::exists(m_path)) {
        // Create the missing archive, and only then; never truncate.
        QFile create(m_path);
        if (!create.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        create.close();
    }
    return m_file.open(QIODevice::ReadWrite);
}

void RecordFile::close()
{
    if (m_file.isOpen())
        m_file.close();
}

qint64 RecordFile::count()
{
    if (!m_file.isOpen() || m_size <= 0)
        return -1;
    return m_file.size() / m_size;
}

bool RecordFile::read(qint64 k, void *buffer)
{
    const qint64 n = count();
    if (n < 0 || k < 1 || k > n)
        return false;
    if (!m_file.seek((k - 1) * m_size))
        return false;
    return m_file.read(static_cast<char *>(buffer), m_size) == m_size;
}

bool RecordFile::overwrite(qint64 k, const void *buffer)
{
    const qint64 n = count();
    if (n < 0 || k < 1 || k > n)
        return false;
    if (!m_file.seek((k - 1) * m_size))
        return false;
    if (m_file.write(static_cast<const char *>(buffer), m_size) != m_size)
        return false;
    return m_file.flush();
}

bool RecordFile::append(const void *buffer, qint64 *newNumber)
{
    const qint64 n = count();
    if (n < 0)
        return false;
    if (!m_file.seek(n * m_size))
        return false;
    if (m_file.write(static_cast<const char *>(buffer), m_size) != m_size)
        return false;
    if (!m_file.flush())
        return false;
    if (newNumber)
        *newNumber = n + 1;
    return true;
}

bool RecordFile::readAll(QByteArray &bytes)
{
    const qint64 n = count();
    if (n < 0)
        return false;
    if (!m_file.seek(0))
        return false;
    bytes = m_file.read(n * m_size);
    return bytes.size() == n * m_size;
}

bool RecordFile::readRange(qint64 first, qint64 n, void *buffer)
{
    const qint64 total = count();
    if (total < 0 || first < 1 || n < 0 || first - 1 + n > total)
        return false;
    if (n == 0)
        return true;
    if (!m_file.seek((first - 1) * m_size))
        return false;
    return m_file.read(static_cast<char *>(buffer), n * m_size) == n * m_size;
}
