// A work station in a process of its own, for the tests of stations that
// share one archive (a lock belongs to the open file, and the race it closes
// is between processes):
//
//   rotalis_postazione aggiungi <file> <station> <n> <size>
//       appends n records of `size` bytes ("station SS record NNNNNN" and
//       blanks), each in an open, append and close of its own as the
//       program saves, and prints the number each was told it landed at (0:
//       the append failed);
//   rotalis_postazione tieni <file> <ms>
//       takes the file's turn, prints "preso", keeps it ms milliseconds.
#include "common/RecordFile.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

int main(int argc, char **argv)
{
    if (argc == 6 && std::strcmp(argv[1], "aggiungi") == 0) {
        const QString path = QString::fromLocal8Bit(argv[2]);
        const int stazione = std::atoi(argv[3]);
        const int n = std::atoi(argv[4]);
        const int size = std::atoi(argv[5]);
        if (size < 24)
            return 2;
        std::string out;
        std::string rec(std::size_t(size) + 1, ' ');
        for (int i = 1; i <= n; ++i) {
            std::snprintf(rec.data(), 25, "station %02d record %06d", stazione, i);
            rec[24] = ' ';
            RecordFile f(path, size);
            qint64 k = 0;
            if (!f.open() || !f.append(rec.data(), &k))
                k = 0;
            out += std::to_string(k);
            out += '\n';
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "tieni") == 0) {
        RecordFile f(QString::fromLocal8Bit(argv[2]), 1);
        if (!f.open() || !f.lock())
            return 1;
        std::puts("preso");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));
        return 0;
    }
    std::fputs("uso: rotalis_postazione aggiungi <file> <postazione> <n> | tieni <file> <ms>\n", stderr);
    return 2;
}
