#pragma once
// One call per check button of the editors. Each creates the check dialog
// with the editor as owner, writes the trimmed text of the editor's field into
// it, shows it modally and destroys it. Nothing comes back into the editor.
//
//   connect(cmdCodFisc, &QPushButton::clicked, this,
//           [this] { VerificaCodiceFiscale(this, txtCodFisc->text()); });
#include <QString>

class QWidget;

// The check button next to a tax-code field: a non-empty text made only of
// digits is a VAT number (TfrmPartitaIva); any other text, an empty one too,
// goes to the tax-code check (TfrmCodFisc).
void VerificaCodiceFiscale(QWidget *owner, const QString &testoCampo);
// The check button next to a VAT-number field (TfrmPartitaIva).
void VerificaPartitaIva(QWidget *owner, const QString &testoCampo);
// The card-number check (TfrmCarta) and the IBAN check (TfrmIban).
void VerificaCarta(QWidget *owner, const QString &testoCampo);
void VerificaIban(QWidget *owner, const QString &testoCampo);
