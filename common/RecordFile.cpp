#include "common/RecordFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <deque>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Prova
{
    bool armato = false;                   // something below is set
    std::function<void()> primaDiScrivere; // runs once, at the next write
    std::deque<qint64> guasti;             // the next writes fail after these many bytes each
    qint64 guastoDurevole = -1;            // ...then every later one after this many
    int attesaTurno = 3000;                // ms a station waits for another's turn
    bool senzaTurni = false;               // writes take no turn
    int erroreTurno = 0;                   // the lock call fails with this errno (0: the real call)
};
Prova stato;
// The next lock calls interrupted (-1: every one). Atomic: a test that
// finds a write still trying past its wait ends the interruptions from
// another thread.
std::atomic<int> interruzioniTurno{0};

// A write stored its bytes without a turn because the file system of its
// archive keeps no locks, and whether the user has been told (once in a run).
struct SenzaTurni
{
    bool visto = false;
    bool detto = false;
};
SenzaTurni turniMancati;

// What the windows do while a write waits for another station's turn.
std::function<void(bool)> &attesaTurnoAvvisata()
{
    static std::function<void(bool)> fn;
    return fn;
}

// Says that a wait has begun, once, and that it is over when the scope ends.
class Attesa
{
public:
    Attesa() = default;
    Attesa(const Attesa &) = delete;
    Attesa &operator=(const Attesa &) = delete;
    ~Attesa()
    {
        if (m_iniziata && attesaTurnoAvvisata())
            attesaTurnoAvvisata()(false);
    }
    void inizia()
    {
        if (m_iniziata)
            return;
        m_iniziata = true;
        if (attesaTurnoAvvisata())
            attesaTurnoAvvisata()(true);
    }

private:
    bool m_iniziata = false;
};

// The byte the stations lock to take turns on a file: far past the data of
// any archive, as other programs that share files do, so that it never
// covers a byte that anyone reads.
constexpr off_t kByteDelTurno = off_t(1) << 62;

// What one try at the stations' turn answered.
enum class Turno {
    Preso,      // taken
    Tenuto,     // another station holds it
    Interrotto, // the call was interrupted before it answered: it is tried again
    SenzaLock,  // this file system keeps no locks
    Negato,     // anything else: the file cannot be written now
};

// One try at the turn (F_OFD_SETLK: the lock belongs to the open file, so two
// opens of one file take turns even within one process).
Turno prendiTurno(int fd)
{
    int errore = 0;
    if (const int n = interruzioniTurno.load(std::memory_order_relaxed); n != 0) [[unlikely]] {
        if (n > 0)
            interruzioniTurno.store(n - 1, std::memory_order_relaxed);
        errore = EINTR;
    } else if (stato.erroreTurno != 0) [[unlikely]] {
        errore = stato.erroreTurno;
    } else {
        struct flock fl = {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = kByteDelTurno;
        fl.l_len = 1;
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
            return Turno::Preso;
        errore = errno;
    }
    if (errore == EAGAIN || errore == EACCES)
        return Turno::Tenuto;
    if (errore == EINTR)
        return Turno::Interrotto;
    // Only an answer that the call itself is not supported lets a write go
    // on without a turn. Any other failure (a bad descriptor, no memory, EIO
    // as NFS reports a lock it lost, a deadlock) says nothing of whether
    // another station holds its turn: writing past it would lose that
    // station's work, so the file is not written now.
    if (errore == ENOLCK || errore == EINVAL || errore == EOPNOTSUPP || errore == ENOSYS)
        return Turno::SenzaLock;
    return Turno::Negato;
}

// Ends the turn this open file holds. An interrupted call is made again a
// few times; a turn that still does not end ends when the file is closed.
void lasciaTurno(int fd)
{
    struct flock fl = {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kByteDelTurno;
    fl.l_len = 1;
    for (int i = 0; i < 8; ++i)
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0 || errno != EINTR)
            return;
}

// The moment a write starts: runs the tests' hook, if any, and gives how many
// bytes the write may put down before it fails (-1: as many as it has).
qint64 primaDiScrivere()
{
    if (!stato.armato) [[likely]]
        return -1;
    if (std::function<void()> fn = std::exchange(stato.primaDiScrivere, nullptr))
        fn();
    qint64 limite = stato.guastoDurevole;
    if (!stato.guasti.empty()) {
        limite = stato.guasti.front();
        stato.guasti.pop_front();
    }
    stato.armato = !stato.guasti.empty() || stato.guastoDurevole >= 0 || stato.primaDiScrivere;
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

namespace recordfile {

std::function<void(bool attende)> quandoAttendeTurno(std::function<void(bool attende)> fn)
{
    return std::exchange(attesaTurnoAvvisata(), std::move(fn));
}

bool senzaTurniDaDire()
{
    if (!turniMancati.visto || turniMancati.detto)
        return false;
    turniMancati.detto = true;
    return true;
}

} // namespace recordfile

namespace recordfile::prova {

void primaDellaProssimaScrittura(std::function<void()> fn)
{
    stato.primaDiScrivere = std::move(fn);
    stato.armato = true;
}

void interrompiScrittura(qint64 byte, bool durevole)
{
    stato.guasti = {byte};
    stato.guastoDurevole = durevole ? byte : -1;
    stato.armato = true;
}

void interrompiScritture(const std::vector<qint64> &byte)
{
    stato.guasti.assign(byte.begin(), byte.end());
    stato.guastoDurevole = -1;
    stato.armato = true;
}

void attesaTurno(int millisecondi)
{
    stato.attesaTurno = millisecondi;
}

void senzaTurni(bool senza)
{
    stato.senzaTurni = senza;
}

void erroreDelTurno(int errore)
{
    stato.erroreTurno = errore;
}

void turnoInterrotto(int volte)
{
    interruzioniTurno.store(volte, std::memory_order_relaxed);
}

void ripristina()
{
    stato = Prova();
    interruzioniTurno.store(0, std::memory_order_relaxed);
    turniMancati = SenzaTurni();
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
        ::close(m_fd); // ends the turn, if this file held it
    m_fd = -1;
    m_locks = 0;
    m_senzaTurno = false;
}

bool RecordFile::lock()
{
    if (m_fd < 0)
        return false;
    if (m_locks > 0 || stato.senzaTurni) {
        ++m_locks;
        return true;
    }
    m_busy = false;
    Attesa attesa;
    // Another station's turn lasts the milliseconds of a write: try again
    // shortly, a little less often the longer it lasts, up to the limit.
    using namespace std::chrono;
    const auto limite = steady_clock::now() + milliseconds(stato.attesaTurno);
    auto pausa = microseconds(200);
    for (;;) {
        const Turno t = prendiTurno(m_fd);
        if (t == Turno::SenzaLock) {
            // A file system that keeps no locks (some network shares) is
            // written as before rather than not at all; the windows say
            // once that such a folder is for one station at a time.
            m_senzaTurno = true;
            ++m_locks;
            return true;
        }
        if (t == Turno::Negato)
            return false; // not busy: the archive cannot be written now
        if (t == Turno::Preso) {
            if (sameFileAsPath()) {
                ++m_locks;
                return true;
            }
            // The station whose turn this waited for removed the file (a
            // planner file it made and could not fill): the turn is taken
            // on the file the name now gives, or on a new one.
            lasciaTurno(m_fd);
            close();
            if (!open())
                return false;
        }
        // A call interrupted again and again is still a turn not granted
        // within the wait, as one another station keeps.
        const auto ora = steady_clock::now();
        if (ora >= limite) {
            m_busy = true;
            return false;
        }
        if (t != Turno::Tenuto)
            continue; // a new file, or an interrupted call: tried again at once
        attesa.inizia();
        std::this_thread::sleep_for(std::min<steady_clock::duration>(pausa, limite - ora));
        pausa = std::min<microseconds>(pausa * 2, milliseconds(20));
    }
}

bool RecordFile::sameFileAsPath() const
{
    struct stat aperto, nome;
    if (::fstat(m_fd, &aperto) != 0 || ::stat(QFile::encodeName(m_path).constData(), &nome) != 0)
        return false;
    return aperto.st_dev == nome.st_dev && aperto.st_ino == nome.st_ino;
}

void RecordFile::unlock()
{
    if (m_locks <= 0 || --m_locks > 0 || m_fd < 0 || stato.senzaTurni)
        return;
    if (!std::exchange(m_senzaTurno, false))
        lasciaTurno(m_fd);
}

void RecordFile::stored()
{
    if (m_senzaTurno)
        turniMancati.visto = true;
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
    m_torn = false;
    Lock turno(*this);
    if (!turno)
        return false;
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
    if (ok) {
        stored();
        return true;
    }
    // Put back what was there (even when the failed call reported nothing
    // written: it may have written some) and the length the file had, unless
    // something was written after our bytes since.
    bool back = false;
    if (held > 0)
        scrivi(m_fd, old.constData(), held, offset, back);
    if (fileSize() == offset + written && offset + written > size)
        (void)::ftruncate(m_fd, off_t(size));
    // Whether the old bytes are there again, as read back: a put-back that
    // failed after writing the very bytes the write had changed still
    // leaves them whole.
    if (held > 0) {
        QByteArray now(held, Qt::Uninitialized);
        m_torn = !readAt(offset, now.data(), held) || now != old;
    }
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
    m_torn = false;
    if (m_size <= 0)
        return false;
    Lock turno(*this);
    if (!turno)
        return false;
    const qint64 size = fileSize();
    if (size < 0)
        return false;
    // Under the turn, a tail that is not a whole record is what is left of a
    // write that died (never another station's write under way): replaced.
    if (size % m_size != 0 && ::ftruncate(m_fd, off_t(size - size % m_size)) != 0)
        return false;
    if (::fcntl(m_fd, F_SETFL, O_APPEND) != 0)
        return false;
    bool ok = false;
    const qint64 written = scrivi(m_fd, static_cast<const char *>(buffer), m_size, -1, ok);
    const qint64 end = written > 0 ? qint64(::lseek(m_fd, 0, SEEK_CUR)) : -1;
    // Cut short, or out of step with the records (a program that takes no
    // turn wrote part of a record just before it): the bytes are taken back
    // while they are still the last ones in the file.
    const bool landed = ok && end > 0 && end % m_size == 0;
    if (landed)
        stored();
    if (!landed && written > 0 && end > 0 && fileSize() == end)
        (void)::ftruncate(m_fd, off_t(end - written));
    if (::fcntl(m_fd, F_SETFL, 0) != 0) {
        turno.release();
        close(); // a descriptor whose every write goes to the end is not kept
    }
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
