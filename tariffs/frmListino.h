#pragma once
// The price-list view: the tariffs of one price list (or all of them) as list
// lines with their number; lines may be dropped from the view and the list
// printed with its total. The archive is only read.
#include "common/ui/ListDialog.h"
#include "tariffs/TariffaRecord.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmListino : public lists::ArchiveListDialog<TariffaRecord>
{
    Q_OBJECT
public:
    explicit TfrmListino(QWidget *owner = nullptr);

    // Selection panel (panAvvio)
    QLineEdit *txtTipologia = nullptr;
    QPushButton *btnVisualizza = nullptr; // the list's "Cerca"
    QToolButton *btnGuida = nullptr;
    QToolButton *imgEsci = nullptr;
    // List panel (panContainer)
    QLabel *titTipologia = nullptr;
    QLabel *lblTotale = nullptr;
    QPushButton *btnElimina = nullptr;
    QPushButton *btnEsci = nullptr;
    QToolButton *imgGuida = nullptr;

    void btnVisualizzaClick();
    void btnEliminaClick();
    void guidaClick();

protected:
    QString printedTitle() const override;
    QStringList printedLines() const override;

private:
    static inline QString s_ultimaRicerca;
};
