#pragma once
// A file of fixed-size records with no header: record k (from 1) starts at
// byte (k-1) x size, and the count is the file length divided by the size.
// An archive is opened within one user action and closed at its end. A
// missing file is created empty; an existing file is never truncated.
//
// Several work stations may write one archive at once, and a disk may fail
// in the middle of a write, so every write is whole or not at all:
//  - the bytes go straight to the file with one checked system call (no
//    buffer that writes the rest later, when the file is closed);
//  - an append lands at the end of the file as it is at the moment of
//    writing (the file is in append mode for that write), and the record's
//    number is read from where it landed: two stations appending at once
//    both keep their record;
//  - a write that fails part-way puts back what the file held: the old bytes
//    of an overwritten record (read just before writing), or the length the
//    file had before an append (when nothing was appended after it since);
//  - the stations take turns: every write is made under a short exclusive
//    lock on the file among the stations that run this program (Lock,
//    below), so a station never sees another's write half-way, and a check
//    followed by a write (is the record still the one loaded? how many
//    records are there?) holds the turn across both.
// The lock is an advisory one on a byte far past any data, so readers and
// programs that do not lock are never held up, and no other file is made.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

class RecordFile
{
public:
    RecordFile(QString path, int recordSize);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // Opens the file for reading and writing; creates it only when missing.
    bool open();
    void close();
    bool isOpen() const { return m_fd >= 0; }
    // True when the last open() created the file (it did not exist).
    bool created() const { return m_created; }

    // The stations' turn on this file: an exclusive lock, among the stations
    // that run this program, held by this open file. Waits a few seconds at
    // most for another station's turn to end; false when it is not granted
    // (or the file is not open, or the lock call fails), and the caller
    // writes nothing. Where the file system answers that it keeps no locks
    // at all, the turn is granted without a lock. Turns nest: each write
    // takes one for itself unless its caller already holds it. Hold it for
    // the milliseconds of a check and a write, never while the user is asked
    // something. close() ends it.
    bool lock();
    void unlock();
    bool locked() const { return m_locks > 0; }
    // After a turn that was not granted (and the write that failed for it):
    // another station held the file for longer than the wait (or the lock
    // call was interrupted until the wait ended). The archive is busy, not
    // out of reach; nothing was written. False when the lock call failed
    // otherwise: the archive cannot be written now.
    bool busy() const { return m_busy; }
    // The turn for one scope.
    class Lock
    {
    public:
        explicit Lock(RecordFile &f) : m_f(&f), m_held(f.lock()) {}
        ~Lock() { release(); }
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;
        explicit operator bool() const { return m_held; }
        void release()
        {
            if (m_held)
                m_f->unlock();
            m_held = false;
        }

    private:
        RecordFile *m_f;
        bool m_held;
    };

    // Number of whole records (-1 on failure).
    qint64 count();
    bool read(qint64 k, void *buffer);
    // Overwrites an existing record; k beyond the count is a failure and
    // writes nothing.
    bool overwrite(qint64 k, const void *buffer);
    // Adds the record at the end of the file as it is when the bytes are
    // written (over a partial trailing record, which is cut first);
    // newNumber receives the number of the place it landed in.
    bool append(const void *buffer, qint64 *newNumber = nullptr);
    // The bytes of every whole record, read at once.
    bool readAll(QByteArray &bytes);
    // Reads records first .. first + n - 1 (1-based) into buffer, which holds
    // n records; false when they are not all there.
    bool readRange(qint64 first, qint64 n, void *buffer);
    // Writes n bytes at byte `offset` (at most the file's length: no gap is
    // made) over what is there, whole or not at all: on failure the bytes
    // that were there are put back and a file the write made longer is cut
    // back. What overwrite() is made of; for a file whose layout is not a
    // row of records (the planner's year).
    bool writeAt(qint64 offset, const void *bytes, qint64 n);
    // After a write that failed: what the file held could not be put back, so
    // the record written over may be left half new, half old.
    bool torn() const { return m_torn; }

    const QString &path() const { return m_path; }
    int recordSize() const { return m_size; }

private:
    qint64 fileSize() const;
    void stored();
    bool sameFileAsPath() const;
    bool readAt(qint64 offset, void *buffer, qint64 n) const;

    QString m_path;
    int m_size;
    int m_fd = -1;
    int m_locks = 0; // turns taken and not yet ended
    bool m_senzaTurno = false; // the turn held was granted without a lock
    bool m_busy = false;
    bool m_created = false;
    bool m_torn = false;
};

namespace recordfile {

// Runs with true when a write begins to wait for another station's turn, and
// with false when the wait is over (the turn granted or not): the windows
// show the wait cursor meanwhile. Set once, at start-up; runs in the thread
// that waits. Returns what was set before.
std::function<void(bool attende)> quandoAttendeTurno(std::function<void(bool attende)> fn);

// True once in a run: the first time it is asked after a write stored its
// bytes without a turn because the file system of its archive keeps no locks
// (the lock call refused as unsupported, as some network shares answer; never
// for a turn another station holds, nor for a write that failed). The windows
// ask after a save that stored something, and then say that such a folder is
// for one station at a time.
bool senzaTurniDaDire();

} // namespace recordfile

// For tests only: moments of a record write that a test must bring about,
// which a real disk and a second station give only by chance. In the program
// nothing is set, and a write checks one flag.
namespace recordfile::prova {

// fn runs once, at the next write of a record file, when where the bytes go
// is decided and nothing is written yet: another station's action at that
// very moment (fn may write through a RecordFile of its own; the writing
// station holds its turn then, so such a write waits for it, and in the same
// thread gives up after attesaTurno()).
void primaDellaProssimaScrittura(std::function<void()> fn);
// The next write of a record file writes its first `byte` bytes and then
// fails, as a disk that fails part-way; durevole: so does every write after
// it (putting back what was there included) until ripristina().
void interrompiScrittura(qint64 byte, bool durevole = false);
// Each of the next writes fails after its own number of bytes, in order (a
// write, then the put-back of what it replaced...); the writes after them
// go through.
void interrompiScritture(const std::vector<qint64> &byte);
// How long a station waits for another's turn before it gives up (3
// seconds in the program).
void attesaTurno(int millisecondi);
// Writes take no turn (the benchmarks' comparison with writes unlocked).
void senzaTurni(bool senza);
// Every lock call that takes a turn fails with errno `errore`, as a file
// system answers: ENOLCK, EINVAL, EOPNOTSUPP or ENOSYS where it keeps no
// locks (writes go on without a turn), EAGAIN or EACCES where another station
// holds the turn, anything else where the file cannot be written now. 0: the
// real call again.
void erroreDelTurno(int errore);
// The next `volte` lock calls that take a turn are interrupted (EINTR) before
// they answer; -1: every one, until ripristina() or turnoInterrotto(0) (which
// may come from another thread).
void turnoInterrotto(int volte);
// All of these undone.
void ripristina();

} // namespace recordfile::prova

// Typed access for a record struct whose bytes are the record's bytes.
template <typename Rec>
class TypedRecordFile : public RecordFile
{
    static_assert(std::is_trivially_copyable_v<Rec>);

public:
    explicit TypedRecordFile(QString path) : RecordFile(std::move(path), int(sizeof(Rec))) {}
    bool read(qint64 k, Rec &rec) { return RecordFile::read(k, &rec); }
    bool overwrite(qint64 k, const Rec &rec) { return RecordFile::overwrite(k, &rec); }
    bool append(const Rec &rec, qint64 *newNumber = nullptr) { return RecordFile::append(&rec, newNumber); }
    // Every record in file order, read straight into the vector.
    bool readAll(std::vector<Rec> &records)
    {
        const qint64 n = count();
        if (n < 0)
            return false;
        records.resize(std::size_t(n));
        return RecordFile::readRange(1, n, records.data());
    }
};

// Scan: every record in file order, read in blocks (the file is read once,
// without holding it whole in memory). each(record, k) receives record k
// (1-based). False when the file cannot be opened or a block cannot be read;
// the records before the failure have been handed to each.
template <typename Rec, typename F>
bool scanRecords(const QString &path, F &&each)
{
    static_assert(std::is_trivially_copyable_v<Rec>);
    RecordFile f(path, int(sizeof(Rec)));
    if (!f.open())
        return false;
    const qint64 n = f.count();
    if (n < 0)
        return false;
    constexpr qint64 block = 256;
    std::vector<Rec> buffer(std::size_t(n < block ? n : block));
    for (qint64 first = 1; first <= n; first += block) {
        const qint64 m = n - first + 1 < block ? n - first + 1 : block;
        if (!f.readRange(first, m, buffer.data()))
            return false;
        for (qint64 i = 0; i < m; ++i)
            each(static_cast<const Rec &>(buffer[std::size_t(i)]), first + i);
    }
    f.close();
    return true;
}

// Opens, reads every record and closes: what lists, searches and exports do.
template <typename Rec>
bool readAllRecords(const QString &path, std::vector<Rec> &records)
{
    TypedRecordFile<Rec> f(path);
    if (!f.open())
        return false;
    return f.readAll(records);
}
