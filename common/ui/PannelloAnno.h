#pragma once
// The year panel in front of an import list: a title, "Indicare l'anno solare
// e premere Apri.", the year box with "Apri", two notes, "Cerca" (disabled)
// and "Chiudi". "Apri" takes a valid year, puts its file in the hidden
// lblFile and brings the filters forward; any other year is refused.
#include <QFont>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lists {

class ListDialog;

struct PannelloAnno
{
    QWidget *panAnno = nullptr;
    QLabel *lblTitolo = nullptr;
    QLabel *lblInfoAnno = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnNoCerca = nullptr;
    QLabel *lblInfo01 = nullptr;
    QLabel *lblInfo02 = nullptr;
    QLabel *lblFile = nullptr; // hidden: the chosen year's file

    // Builds the panel on top of the dialog's filter and result panels, the
    // year box in `annoFont`; Enter in the year box moves to "Apri",
    // "Chiudi" closes the dialog.
    void costruisci(ListDialog *dlg, const QString &titolo, const QString &info01, const QString &info02,
                    const QFont &annoFont, bool aCapoInfo01 = false);
    // When the dialog opens: this panel in front with the current year.
    void mostra(ListDialog *dlg);
    // "Apri": a valid year sets lblFile to fileDellAnno(the typed year) and
    // brings the filters forward with the focus on `primo`; any other year is
    // refused with the usual warning. True when the year was taken.
    bool apri(ListDialog *dlg, const std::function<QString(const QString &)> &fileDellAnno, QWidget *primo);
};

} // namespace lists
