#pragma once
// The one way a whole file is written (settings, password store, exports,
// documents, pictures, attachment copies):
//
//   if (!platform::writeWholeFile(path, bytes))
//       ... show the failure, never the success ...
//   platform::writeWholeFile(path, [&](QIODevice &out) { return QImageWriter(&out, "bmp").write(img); });
//
// The contents go to a temporary file beside the target; the temporary is
// flushed, synced to disk and checked, and only then renamed over the target.
// On any failure (the target cannot be created, the contents cannot be
// written, the last flush or the sync fails, as they do on a full disk) the
// temporary is removed, the old file stays byte for byte as it was, and the
// caller gets false.
#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace platform {

bool writeWholeFile(const QString &path, const QByteArray &bytes);
// fill writes the contents to the open device and returns false when it
// could not; the file is then left as it was.
bool writeWholeFile(const QString &path, const std::function<bool(QIODevice &)> &fill);

// For tests: while an object of this type lives, the last flush of every
// whole-file write fails, as on a disk that has just filled up.
class FullDiskForTests
{
public:
    FullDiskForTests();
    ~FullDiskForTests();
    FullDiskForTests(const FullDiskForTests &) = delete;
    FullDiskForTests &operator=(const FullDiskForTests &) = delete;
};

} // namespace platform
