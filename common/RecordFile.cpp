#include "common/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Prova
{
    bool armato = false;                   // something below is set
    std::function<void()> primaDiScrivere; // runs once, at the next write
    qint64 guastoDopo = -1;                // the next write fails after this many bytes
    bool guastoDurevole = false;           // ...and so does every later one
};
Prova stato;

// The moment a write starts: runs the tests' hook, if any, and gives how many
// bytes the write may put down before it fails (-1: as many as it has).
qint64 primaDiScrivere()
{
    if (!stato.armato) [[likely]]
        return -1;
    if (std::function<void()> fn = std::exchange(stato.primaDiScrivere, nullptr))
        fn();
    const qint64 limite = stato.guastoDopo;
    if (!stato.guastoDurevole)
        stato.guastoDopo = -1;
    stato.armato = stato.guastoDopo >= 0 || stato.primaDiScrivere;
    return limite;
}

// Writes the n bytes at `offset`, or where the file ends when offset < 0 (the
// descriptor is then in append mode). Returns how many were written; `ok`
// when all of them were. An append is one call: a part written short is not
// followed by the rest, which could land after another station's record.
qint64 scrivi(int fd, const char *bytes, qint64 n, qint64 offset, bool &ok)
{
    const qint64 limite = primaDiScrivere();
    qint64 fatti = 0;
    while (fatti < n) {
        qint64 ora = n - fatti;
        if (limite >= 0) {
            if (fatti >= limite) {
                errno = EIO;
                break;
            }
            ora = std::min(ora, limite - fatti);
        }
        const ssize_t w = offset < 0 ? ::write(fd, bytes + fatti, size_t(ora))
                                     : ::pwrite(fd, bytes + fatti, size_t(ora), off_t(offset + fatti));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            break;
        fatti += w;
        if (offset < 0 && fatti < n)
            break;
    }
    ok = fatti == n;
    return fatti;
}

} // namespace

namespace recordfile::prova {

void primaDellaProssimaScrittura(std::function<void()> fn)
{
    stato.primaDiScrivere = std::move(fn);
    stato.armato = true;
}

void interrompiScrittura(qint64 byte, bool durevole)
{
    stato.guastoDopo = byte;
    stato.guastoDurevole = durevole;
    stato.armato = true;
}

void ripristina()
{
    stato = Prova();
}

} // namespace recordfile::prova

RecordFile::RecordFile(QString path, int recordSize) : m_path(std::move(path)), m_size(recordSize) {}

RecordFile::~RecordFile()
{
    close();
}

bool RecordFile::open()
{
    if (m_fd >= 0)
        return true;
    m_created = false;
    if (m_path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(m_path);
    int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // Create the missing archive, and only then; never truncate.
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            m_created = true;
        else if (errno == EEXIST) // another station created it meanwhile
            fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    }
    m_fd = fd;
    return m_fd >= 0;
}

void RecordFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

qint64 RecordFile::fileSize() const
{
    struct stat st;
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return -1;
    return qint64(st.st_size);
}

bool RecordFile::readAt(qint64 offset, void *buffer, qint64 n) const
{
    char *p = static_cast<char *>(buffer);
    qint64 done = 0;
    while (done < n) {
        const ssize_t r = ::pread(m_fd, p + done, size_t(n - done), off_t(offset + done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        done += r;
    }
    return true;
}

qint64 RecordFile::count()
{
    if (m_size <= 0)
        return -1;
    const qint64 size = fileSize();
    return size < 0 ? -1 : size / m_size;
}

bool RecordFile::read(qint64 k, void *buffer)
{
    const qint64 n = count();
    if (n < 0 || k < 1 || k > n)
        return false;
    return readAt((k - 1) * m_size, buffer, m_size);
}

bool RecordFile::writeAt(qint64 offset, const void *bytes, qint64 n)
{
    const qint64 size = fileSize();
    if (size < 0 || offset < 0 || offset > size || n < 0)
        return false;
    // What the bytes replace, read just before they are written.
    const qint64 held = std::min(n, size - offset);
    QByteArray old(held, Qt::Uninitialized);
    if (held > 0 && !readAt(offset, old.data(), held))
        return false;
    bool ok = false;
    const qint64 written = scrivi(m_fd, static_cast<const char *>(bytes), n, offset, ok);
    if (ok)
        return true;
    // Put back what was there (even when the failed call reported nothing
    // written: it may have written some) and the length the file had, unless
    // something was written after our bytes since.
    bool back = false;
    if (held > 0)
        scrivi(m_fd, old.constData(), held, offset, back);
    if (fileSize() == offset + written && offset + written > size)
        (void)::ftruncate(m_fd, off_t(size));
    return false;
}

bool RecordFile::overwrite(qint64 k, const void *buffer)
{
    const qint64 n = count();
    if (n < 0 || k < 1 || k > n)
        return false;
    return writeAt((k - 1) * m_size, buffer, m_size);
}

bool RecordFile::append(const void *buffer, qint64 *newNumber)
{
    const qint64 size = fileSize();
    if (size < 0 || m_size <= 0)
        return false;
    // A partial trailing record (an append cut short) is replaced.
    if (size % m_size != 0 && ::ftruncate(m_fd, off_t(size - size % m_size)) != 0)
        return false;
    if (::fcntl(m_fd, F_SETFL, O_APPEND) != 0)
        return false;
    bool ok = false;
    const qint64 written = scrivi(m_fd, static_cast<const char *>(buffer), m_size, -1, ok);
    const qint64 end = written > 0 ? qint64(::lseek(m_fd, 0, SEEK_CUR)) : -1;
    // Cut short, or out of step with the records (another station's partial
    // record came in just before it): the bytes are taken back while they
    // are still the last ones in the file.
    const bool landed = ok && end > 0 && end % m_size == 0;
    if (!landed && written > 0 && end > 0 && fileSize() == end)
        (void)::ftruncate(m_fd, off_t(end - written));
    if (::fcntl(m_fd, F_SETFL, 0) != 0)
        close(); // a descriptor whose every write goes to the end is not kept
    if (!landed)
        return false;
    if (newNumber)
        *newNumber = end / m_size;
    return true;
}

bool RecordFile::readAll(QByteArray &bytes)
{
    const qint64 n = count();
    if (n < 0)
        return false;
    bytes.resize(n * m_size);
    if (readAt(0, bytes.data(), n * m_size))
        return true;
    bytes.clear();
    return false;
}

bool RecordFile::readRange(qint64 first, qint64 n, void *buffer)
{
    const qint64 total = count();
    if (total < 0 || first < 1 || n < 0 || first - 1 + n > total)
        return false;
    return n == 0 || readAt((first - 1) * m_size, buffer, n * m_size);
}
