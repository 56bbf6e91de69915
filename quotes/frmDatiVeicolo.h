#pragma once
// The vehicle data of the quote on screen: six boxes filled from the quote
// editor's hidden labels and, on "Applica e chiudi", handed back to the
// screen named by the caller tag in lblMemory.
#include "common/HandBacks.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmDatiVeicolo : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDatiVeicolo(QWidget *owner = nullptr);

    QLabel *lblMemory = nullptr; // hidden: the caller tag
    QLineEdit *txtVeicolo = nullptr, *txtMarca = nullptr, *txtColore = nullptr, *txtImmatricolazione = nullptr;
    QLineEdit *txtAlimentazione = nullptr, *txtTarga = nullptr;
    QPushButton *btnApplica = nullptr, *btnAnnulla = nullptr;

    // The six boxes in their order (type, class, pick-up, return, fuel, seats).
    std::array<QLineEdit *, 6> caselle() const;
    void btnApplicaClick();

protected:
    void showEvent(QShowEvent *event) override;
};

namespace dativeicolo {
// The six values, trimmed, in the boxes' order.
using Valori = std::array<QString, 6>;
// What each caller tag does with the values (the quote editor registers
// "preventivi"); the record number is not used.
handback::Registry<Valori> &consegne();
} // namespace dativeicolo
