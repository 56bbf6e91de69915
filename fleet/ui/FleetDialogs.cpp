/*
 * Each function builds one fleet dialog in a unique_ptr with the editor as owner, runs it through
 * platform::execModal and deletes it when that returns, so no dialog lives past its call. Two of
 * them pass data in before showing: the caller tag of the lookup and the picture of the zoom.
 */
#include "fleet/ui/FleetDialogs.h"

#include "dialogs/frmGuida.h"
#include "dialogs/frmAllegaCartella.h"
#include "fleet/frmExpAutoparco.h"
#include "fleet/frmFotoSchermo.h"
#include "fleet/frmSchedaAutomezzo.h"
#include "fleet/ui/PhotoFrame.h"
#include "fleet/frmTrovaAutomezzi.h"
#include "platform/ui/Modal.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace fleetdlg {

void apriTrovaAutomezzi(QWidget *owner, const QString &tag)
{
    std::unique_ptr<TfrmTrovaAutomezzi> dlg(new TfrmTrovaAutomezzi(owner));
    // The tag is set before the dialog runs, because the lookup reads lblMemory to choose which
    // registered screen receives the double-clicked vehicle.
    dlg->lblMemory->setText(tag);
    platform::execModal(dlg.get());
}

void apriAllegati(QWidget *owner)
{
    allegati::apri(owner, QStringLiteral("autoparco"));
}
void apriScheda(QWidget *owner, bool anteprima)
{
    // The base pointer holds either subclass; the two differ only in the anteprima flag given to
    // TfrmSchedaAutomezzoBase.
    std::unique_ptr<QDialog> dlg;
    if (anteprima)
        dlg.reset(new TfrmAnteprimaAutomezzo(owner));
    else
        dlg.reset(new TfrmStampaAutomezzo(owner));
    platform::execModal(dlg.get());
}
void apriEsporta(QWidget *owner)
{
    std::unique_ptr<TfrmExpAutoparco> dlg(new TfrmExpAutoparco(owner));
    platform::execModal(dlg.get());
}
void apriSlideshow(QWidget *owner)
{
    std::unique_ptr<TfrmSlideshow_Automezzi> dlg(new TfrmSlideshow_Automezzi(owner));
    platform::execModal(dlg.get());
}
void apriZoom(QWidget *owner, const QImage &picture)
{
    std::unique_ptr<TfrmZoom> dlg(new TfrmZoom(owner));
    // The picture goes into the zoom's PhotoFrame, which scales it to fit when it paints.
    dlg->imgFoto->setPicture(picture);
    platform::execModal(dlg.get());
}
void apriGuida(QWidget *owner, const QString &title, const QString &text)
{
    TfrmGuida::mostra(owner, title, text);
}

} // namespace fleetdlg
