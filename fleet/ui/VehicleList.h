#pragma once
// The list box of the fleet's list dialogs (lookup and deadline lists):
// sorted lines in Courier New, the find command and the list print.
#include <QString>
#include <QStringList>

class QListWidget;
class QWidget;

namespace vlist {

QListWidget *createList(QWidget *parent);
// Replaces the lines; they take their sorted place. Lines are laid out 1600
// wide with scroll bars.
void fill(QListWidget *list, const QStringList &lines);
// Forgets the last find text (each showing of a dialog).
void resetFind(QListWidget *list);
// Finds the next line holding the text.
void find(QListWidget *list, const QString &text, QWidget *parent);
// Prints the lines under a title.
void print(QListWidget *list, const QString &title, QWidget *parent);
// The lines in list order.
QStringList lines(const QListWidget *list);

} // namespace vlist
