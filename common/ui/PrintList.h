#pragma once
// "Stampa" of every list window: prints the list's lines, in list order and
// as shown (blanks included), under the window's title, on the list report
// (platform/report/ListReport.h: A4 landscape, title on the first page, the
// lines going on over as many pages as needed, "Stampa eseguita in data ...
// alle ore ..." at the foot of every page), through Qt's print dialog.
//
//     PrintList(this, QStringLiteral("Clienti in archivio"), lstRecords);
//
// The price list adds its closing lines after the list's own:
//
//     QStringList lines = listLines(lstRecords);
//     lines << QStringLiteral("--------------------------")
//           << QStringLiteral("Totale tariffe in listino: ") + total;
//     PrintList(this, title, lines);
//
// Cancelling the print dialog prints nothing and says nothing; a printer that
// fails is reported in a warning box, and the window stays as it was.
#include "platform/ui/ReportPrint.h"

#include <QString>
#include <QStringList>

class QListWidget;
class QWidget;

// The texts of the list's items, in list order.
QStringList listLines(const QListWidget *list);

report::PrintOutcome PrintList(QWidget *parent, const QString &title, const QStringList &lines);
report::PrintOutcome PrintList(QWidget *parent, const QString &title, const QListWidget *list);
