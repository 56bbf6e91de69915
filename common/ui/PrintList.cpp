/*
 * Turns a list widget's items into lines and prints them through report::listReport and
 * report::print. Only a Failed outcome brings a warning; a cancelled or finished print says
 * nothing. The outcome goes back to the caller in every case.
 */
#include "common/ui/PrintList.h"

#include "platform/report/ListReport.h"
#include "platform/ui/MessageBox.h"

#include <QListWidget>

QStringList listLines(const QListWidget *list)
{
    QStringList lines;
    // A null list gives no lines, and printing still goes ahead with them.
    if (!list)
        return lines;
    lines.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

report::PrintOutcome PrintList(QWidget *parent, const QString &title, const QStringList &lines)
{
    const report::Report rep = report::listReport(title, lines);
    const report::PrintOutcome outcome = report::print(rep, parent);
    if (outcome == report::PrintOutcome::Failed)
        platform::avviso(QStringLiteral("Attenzione: la stampa dell'elenco non è andata a buon fine."), parent);
    return outcome;
}

report::PrintOutcome PrintList(QWidget *parent, const QString &title, const QListWidget *list)
{
    return PrintList(parent, title, listLines(list));
}
