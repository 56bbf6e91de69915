#include "platform/CheckedWrite.h"

#include <QSaveFile>

#include <atomic>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace platform {

namespace {

std::atomic<int> g_fullDisk{0};

// Qt's commit() flushes and syncs too, but passes over a failure of either,
// and then renames a truncated temporary over the old file: every step is
// done and checked here first.
bool flushAndSync(QSaveFile &file)
{
    if (g_fullDisk.load() > 0)
        return false;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return false;
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return false;
#endif
    // What reached the disk must be as long as what was written.
    return file.size() >= file.pos();
}

} // namespace

bool writeWholeFile(const QString &path, const std::function<bool(QIODevice &)> &fill)
{
    if (path.isEmpty() || !fill)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!fill(file) || !flushAndSync(file)) {
        file.cancelWriting();
        return false; // the destructor removes the temporary
    }
    return file.commit();
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    return writeWholeFile(path, [&bytes](QIODevice &out) { return out.write(bytes) == bytes.size(); });
}

FullDiskForTests::FullDiskForTests()
{
    ++g_fullDisk;
}

FullDiskForTests::~FullDiskForTests()
{
    --g_fullDisk;
}

} // namespace platform
