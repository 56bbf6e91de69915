/*
 * Registers this folder's guide and attachments dialogs with the shared dialog hooks.
 */
#include "dialogs/ui/DialoghiComuni.h"

#include "common/ui/Dialoghi.h"
#include "dialogs/frmAllegaCartella.h"
#include "dialogs/frmGuida.h"

namespace dialoghi {

void installa()
{
    impostaGuida(&TfrmGuida::mostra);
    impostaAllegati(&allegati::apri);
}

} // namespace dialoghi
