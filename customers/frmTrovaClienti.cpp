/*
 * Builds the customer search dialog and owns the registry that receives a chosen customer. The
 * constructor points the list at clienti::archivePath and formats each line with
 * clienti::rigaCliente. It then adds ten text filters, each compared against one stored field, and
 * links them in an Enter ring. Finally it takes its hand-back targets from the shared registry.
 * frmRicontatta looks up its "clienti" entry in this same registry.
 */
#include "customers/frmTrovaClienti.h"

#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "customers/Clienti.h"

#include <QLineEdit>

namespace clienti {
handback::Registry<ClienteRecord> &consegne()
{
    // A function-local static is built on the first call, and every later caller gets that same
    // object. Registrations therefore stay in place across all dialogs that use consegne().
    static handback::Registry<ClienteRecord> registry;
    return registry;
}
} // namespace clienti

namespace {
lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.printTitle = QStringLiteral("Clienti in archivio");
    return s;
}
} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmTrovaClienti"), QStringLiteral(" Trova clienti in archivio"),
                        impostazioni(), &UltimaRicerca)
{
    archivePath = clienti::archivePath;
    lineOf = [](const ClienteRecord &r, lists::ListLine &l) { clienti::rigaCliente(r, l); };

    using R = const ClienteRecord &;
    // Each filter returns the stored value of a single field, which is what the text typed into
    // that box is checked against.
    txtCognome = addFilter(QStringLiteral("txtCognome"), QStringLiteral("Cognome cliente:"),
                           [](R r) { return lists::stored(r.Cognome); });
    txtDitta = addFilter(QStringLiteral("txtDitta"), QStringLiteral("Denominazione Ditta:"),
                         [](R r) { return lists::stored(r.Ditta); });
    txtPartitaIva = addFilter(QStringLiteral("txtPartitaIva"), QStringLiteral("Partita IVA:"),
                              [](R r) { return lists::stored(r.PartitaIva); });
    txtCodFisc = addFilter(QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"),
                           [](R r) { return lists::stored(r.CodFisc); });
    txtComuneRes = addFilter(QStringLiteral("txtComuneRes"), QStringLiteral("Comune di residenza:"),
                             [](R r) { return lists::stored(r.ComuneRes); });
    txtNumPat = addFilter(QStringLiteral("txtNumPat"), QStringLiteral("Numero patente:"),
                          [](R r) { return lists::stored(r.NumPat); });
    txtConducente = addFilter(QStringLiteral("txtConducente"), QStringLiteral("Conducente supplementare:"),
                              [](R r) { return lists::stored(r.Conducente); });
    txtCodiceDest = addFilter(QStringLiteral("txtCodiceDest"), QStringLiteral("Codice Destinatario:"),
                              [](R r) { return lists::stored(r.CodiceDest); });
    txtQuestioni = addFilter(QStringLiteral("txtQuestioni"), QStringLiteral("Questioni in sospeso:"),
                             [](R r) { return lists::stored(r.Questioni); });
    txtNote = addFilter(QStringLiteral("txtNote"), QStringLiteral("Note:"), [](R r) { return lists::stored(r.Note); });

    // Enter goes round the filters and never reaches "Cerca".
    kit::enterChain({txtCognome, txtDitta, txtPartitaIva, txtCodFisc, txtComuneRes, txtNumPat, txtConducente,
                     txtCodiceDest, txtQuestioni, txtNote, txtCognome});
    // focus::eff is applied to the same ten filters as the Enter chain.
    for (QLineEdit *e : {txtCognome, txtDitta, txtPartitaIva, txtCodFisc, txtComuneRes, txtNumPat, txtConducente,
                         txtCodiceDest, txtQuestioni, txtNote})
        focus::eff(e);

    // The chosen customer is handed back through the entries registered in clienti::consegne().
    handBacksFrom(clienti::consegne());
    setFirstFocus(txtCognome);
}
