#pragma once
// The booking list shared by the booking search and the booking import: ten
// filters over a yearly booking file, the booking list line, the Enter ring
// and the focus rectangles of the filters.
#include "bookings/PrenotazioneRecord.h"
#include "common/ui/ListDialog.h"

class QLineEdit;

class ListaPrenotazioni : public lists::ArchiveListDialog<PrenotazioneRecord>
{
    Q_OBJECT
public:
    ListaPrenotazioni(QWidget *owner, const QString &name, const QString &caption, const QString &printTitle,
                      QString *ultimaRicerca);

    QLineEdit *txtDataRit = nullptr;
    QLineEdit *txtDataRic = nullptr;
    QLineEdit *txtVeicolo = nullptr;
    QLineEdit *txtMarca = nullptr;
    QLineEdit *txtModello = nullptr;
    QLineEdit *txtTarga = nullptr;
    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtSedeRit = nullptr;
    QLineEdit *txtSedeRic = nullptr;
};
