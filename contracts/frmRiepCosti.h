#pragma once
// The income summary list: the contracts of the launcher's year signed in
// its period that pass its filters, in file order, with their total.
#include "common/ui/ListDialog.h"

class QLabel;
class QPushButton;
class QToolButton;

class TfrmRiepCosti : public lists::ListDialog
{
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget *owner = nullptr);

    QLabel *lblFile = nullptr;      // hidden: the year's contract file
    // What the launcher hands over before the list opens: its tax-code and
    // plate filters as typed and the two ends of its period (dd/mm/yyyy).
    QString codFisc, targa, dal, al;
    QLabel *lblTotCosti = nullptr;
    QLabel *lblIntervallo = nullptr;
    QLabel *lblTipologia = nullptr, *titTipologia = nullptr;
    QPushButton *btnEsci = nullptr;   // the list's closing button
    QToolButton *imgGuida = nullptr;

    void stampaClick();
    void imgGuidaClick();

    static inline QString UltimaRicerca;

protected:
    bool gatherLines(const lists::Filters &filters, lists::LineBuffer &lines) override;
    void handBackLine(const QString &, qint64) override {}
    QStringList printedLines() const override;
};
