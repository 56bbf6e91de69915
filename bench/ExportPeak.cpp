// The memory of the customer export: an archive of N customers (100 000
// unless a number is given), the export window opened offscreen, the grid
// filled, then "Clienti.xls" written as the user's "Esporta" writes it.
// Prints the peak resident memory of the whole process (VmHWM) in the two
// phases: filling the grid, and writing the file; the high-water mark is
// reset between them through /proc/self/clear_refs.
//
//   build-bench/bench/rotalis_export_peak [customers]
#include "customers/ClienteRecord.h"
#include "customers/frmExpClienti.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A line of /proc/self/status ("VmHWM", "VmRSS") in MB.
double statusMB(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// The next peak counts from the memory in use now.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Customers with every exported field filled as an office fills them.
bool writeArchive(const QString &path, int n)
{
    static const char *const surnames[] = {"Rossi", "Bianchi", "Ferrari", "Russo", "Esposito", "Romano", "Colombo",
                                           "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Costa"};
    static const char *const towns[] = {"Roma", "Milano", "Napoli", "Torino", "Forlì", "Bologna", "Firenze"};
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block;
    for (int i = 0; i < n; ++i) {
        ClienteRecord r{};
        r.Cognome.set(QString::fromLatin1(surnames[i % 15]) + QString::number(i % 97));
        r.Nome.set(QStringLiteral("Nome%1").arg(i));
        r.Ditta.set(QStringLiteral("Ditta %1 & C. S.r.l.").arg(i % 50));
        r.Sesso.set(i % 2 ? "M" : "F");
        r.Recapito.set(QStringLiteral("333%1").arg(i, 7, 10, QLatin1Char('0')));
        r.IndirizzoRes.set(QStringLiteral("Via Giuseppe Garibaldi %1").arg(i % 300));
        r.ComuneRes.set(QString::fromUtf8(towns[i % 7]));
        r.ProvRes.set("RM");
        r.CapRes.set(QStringLiteral("%1").arg(i % 100000, 5, 10, QLatin1Char('0')));
        r.TelCasa.set(QStringLiteral("06 %1").arg(i, 8, 10, QLatin1Char('0')));
        r.TelUff.set(QStringLiteral("06 %1").arg(i + 1, 8, 10, QLatin1Char('0')));
        r.TelCel.set(QStringLiteral("347 %1").arg(i, 7, 10, QLatin1Char('0')));
        r.Pec.set(QStringLiteral("cliente%1@pec.esempio.it").arg(i));
        r.Email.set(QStringLiteral("cliente%1@esempio.it").arg(i));
        r.CodFisc.set(QStringLiteral("RSSMRA80A01H%1U").arg(i % 1000, 3, 10, QLatin1Char('0')));
        r.Carta.set(QStringLiteral("4111 1111 %1").arg(i, 8, 10, QLatin1Char('0')));
        r.PartitaIva.set(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')));
        r.Iban.set(QStringLiteral("IT60X05428111010000%1").arg(i, 8, 10, QLatin1Char('0')));
        r.TipoPat.set("B");
        r.NumPat.set(QStringLiteral("RM%1").arg(i, 7, 10, QLatin1Char('0')));
        r.EnteRil.set("MCTC");
        r.DataRil.set("01/01/2010");
        r.DataSca.set("01/01/2030");
        r.Conducente.set(i % 4 ? "" : "Bianchi Anna, patente B");
        r.Questioni.set(i % 10 ? "" : "Franchigia da saldare");
        r.Note.set(QStringLiteral("Cliente dal %1, note varie sulla scheda").arg(2000 + i % 25));
        r.CodiceDest.set("ABC1234");
        block.append(reinterpret_cast<const char *>(&r), sizeof r);
        if (block.size() > (8 << 20)) {
            if (f.write(block) != block.size())
                return false;
            block.resize(0);
        }
    }
    return f.write(block) == block.size() && f.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    platform::setProgramFolder(dir.path());
    if (!writeArchive(clienti::archivePath(), n)) {
        std::fprintf(stderr, "cannot write the archive\n");
        return 1;
    }
    // "Esporta": yes to the question, no to opening the file.
    int asked = 0;
    platform::setMessageHandler([&](platform::MsgKind, const QString &, platform::MsgAnswer) {
        return ++asked == 1 ? platform::MsgAnswer::Yes : platform::MsgAnswer::No;
    });

    const double before = statusMB("VmRSS");
    resetPeak();
    QElapsedTimer t;
    t.start();
    TfrmExpClienti dlg(nullptr);
    dlg.show(); // fills the grid
    QApplication::processEvents();
    const qint64 fillMs = t.restart();
    const double fillPeak = statusMB("VmHWM");

    resetPeak();
    dlg.cmdEsportaClick();
    const qint64 writeMs = t.elapsed();
    const double writePeak = statusMB("VmHWM");
    const qint64 size = QFileInfo(dlg.filePath()).size();

    std::printf("customers: %d, file: %.1f MB, resident before opening: %.0f MB\n", n, size / 1048576.0, before);
    std::printf("peak filling the grid: %.0f MB (%lld ms)\n", fillPeak, static_cast<long long>(fillMs));
    std::printf("peak writing the file: %.0f MB (%lld ms)\n", writePeak, static_cast<long long>(writeMs));
    return size > 0 && asked == 2 ? 0 : 1;
}
