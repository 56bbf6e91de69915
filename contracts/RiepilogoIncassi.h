#pragma once
// The income summary: the checks of its launcher (year, the two ends of the
// period) and the scan of a year's contracts signed in the period, with the
// total of their amounts.
#include "common/ListLines.h"
#include "contracts/SchedaContratto.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace contratti {

// The launcher's view command: the year as typed, the days and months of
// the two ends. On success dal and al hold the period as dd/mm/yyyy; on a
// failure they hold what was built so far (for the message).
Esito controllaPeriodo(const QString &anno, const QString &giornoInizio, const QString &meseInizio,
                       const QString &giornoFine, const QString &meseFine, QString &dal, QString &al);

struct Incassi
{
    QString totale = QStringLiteral("0,00");
    int scartati = 0;             // records whose date or amount does not convert
    bool letto = true;            // false: the file could not be opened or read
};

// The contracts signed from dal to al (both included) whose tax code holds
// `codFisc` and whose plate holds `targa` (A-Z without regard to case; an
// empty filter is not in use) and whose total is not empty: their lines, in
// file order with their records, go into `linee`. A contract whose date or
// total does not convert is left out and counted; the total is then the
// total of the listed contracts only. The year is read in parts at once from
// a few thousand contracts up (`parti` fixes their number; 0: by the size).
Incassi riepilogoIncassi(const QString &path, const QString &codFisc, const QString &targa, const QString &dal,
                         const QString &al, lists::LineBuffer &linee, int parti = 0);

// "Dal   dd/mm/yyyy   al   dd/mm/yyyy".
QString intervalloIncassi(const QString &dal, const QString &al);
// The warning when contracts were left out of the total.
QString avvisoScartati(int scartati);
// The printed summary: the lines, a rule, the period and the total.
QStringList righeStampaIncassi(const QStringList &linee, const QString &intervallo, const QString &totale);

} // namespace contratti
