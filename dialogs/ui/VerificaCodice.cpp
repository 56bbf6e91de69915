/*
 * Opens the check dialog that matches an editor's field and fills its input box with the field's
 * trimmed text. The dialog lives on the stack of verifica and is gone once its modal run ends.
 */
#include "dialogs/ui/VerificaCodice.h"

#include "common/Text.h"
#include "dialogs/Verifiche.h"
#include "dialogs/frmCarta.h"
#include "dialogs/frmCodFisc.h"
#include "dialogs/frmIban.h"
#include "dialogs/frmPartitaIva.h"
#include "platform/ui/Modal.h"

#include <QLineEdit>

namespace {
// campo points at the dialog's own QLineEdit member, so one template serves all four dialogs.
template <typename Dialog>
void verifica(QWidget *owner, QLineEdit *Dialog::*campo, const QString &testoCampo)
{
    Dialog dlg(owner);
    (dlg.*campo)->setText(text::trim(testoCampo));
    platform::execModal(&dlg);
}
} // namespace

void VerificaCodiceFiscale(QWidget *owner, const QString &testoCampo)
{
    // When CampoEPartitaIva accepts the text, the VAT-number dialog opens; otherwise the tax-code
    // one does.
    if (CampoEPartitaIva(testoCampo))
        verifica(owner, &TfrmPartitaIva::txtPartitaIva, testoCampo);
    else
        verifica(owner, &TfrmCodFisc::txtCodFisc, testoCampo);
}

void VerificaPartitaIva(QWidget *owner, const QString &testoCampo)
{
    verifica(owner, &TfrmPartitaIva::txtPartitaIva, testoCampo);
}

void VerificaCarta(QWidget *owner, const QString &testoCampo)
{
    verifica(owner, &TfrmCarta::txtNumero, testoCampo);
}

void VerificaIban(QWidget *owner, const QString &testoCampo)
{
    verifica(owner, &TfrmIban::txtIban, testoCampo);
}
