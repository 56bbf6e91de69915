/*
 * Implements the small dialog that either previews or prints the fleet editor's vehicle sheet; the
 * choice is fixed at construction. Showing the dialog takes the editor's current photo as the
 * sheet's picture. Pressing the main button builds the report and fills each field from the editor
 * box whose control name matches. It then runs the preview or the print, warns on failure and
 * closes the dialog.
 */
#include "fleet/frmSchedaAutomezzo.h"

#include "common/ui/WindowKit.h"
#include "fleet/SchedaVeicolo.h"
#include "fleet/frmAutoparco.h"
#include "fleet/ui/PhotoFrame.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ReportPrint.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

TfrmSchedaAutomezzoBase::TfrmSchedaAutomezzoBase(QWidget *owner, bool anteprima)
    : QDialog(owner), m_anteprima(anteprima)
{
    setObjectName(anteprima ? QStringLiteral("frmAnteprimaAutomezzo") : QStringLiteral("frmStampaAutomezzo"));
    setWindowTitle(anteprima ? QStringLiteral(" Anteprima di stampa") : QStringLiteral(" Stampa documento"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    auto *root = new QVBoxLayout(this);
    auto *row = new QHBoxLayout();
    auto *pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("imgDecoro"));
    pic->setPixmap(style()->standardIcon(anteprima ? QStyle::SP_FileDialogInfoView : QStyle::SP_FileDialogDetailedView)
                       .pixmap(48, 48));
    row->addWidget(pic);
    row->addWidget(kit::label(anteprima ? QStringLiteral("Anteprima della scheda del veicolo.")
                                        : QStringLiteral("Stampa della scheda del veicolo."),
                              this));
    root->addLayout(row);
    auto *btns = new QHBoxLayout();
    btnStampa = new QPushButton(anteprima ? QStringLiteral("Mostra anteprima") : QStringLiteral("Stampa"), this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btns->addStretch(1);
    btns->addWidget(btnStampa);
    btns->addWidget(btnAnnulla);
    root->addLayout(btns);
    setFixedSize(380, 130);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmSchedaAutomezzoBase::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    kit::noAutoDefault(this);
}

void TfrmSchedaAutomezzoBase::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    // The photo is read at each programmatic show, so the sheet carries the picture on screen at
    // that moment; with no editor or no picture, imgTemp is used.
    imgLogo = frmAutoparco ? frmAutoparco->imgFoto->picture() : QImage();
    if (imgLogo.isNull())
        imgLogo = imgTemp;
}

void TfrmSchedaAutomezzoBase::btnStampaClick()
{
    // The editor's photo gets a second try here, in case imgTemp was empty too.
    if (imgLogo.isNull() && frmAutoparco)
        imgLogo = frmAutoparco->imgFoto->picture();
    report::Report rep = autoparco::schedaVeicolo();
    // The callback maps a control name to the editor box at the same index in
    // autoparco::kControlli, checking the first 32 names. An unknown name or a missing editor
    // gives an empty string.
    autoparco::compilaScheda(rep, imgLogo, [](const QString &control) {
        if (!frmAutoparco)
            return QString();
        for (int i = 0; i < 32; ++i)
            if (control == QLatin1String(autoparco::kControlli[i]))
                return frmAutoparco->box(i)->text();
        return QString();
    });
    const report::PrintOutcome o = m_anteprima ? report::preview(rep, this) : report::print(rep, this);
    // Only Failed warns, advising a smaller photo; accept() follows in every case, so a failed
    // print still closes the dialog.
    if (o == report::PrintOutcome::Failed)
        platform::avviso(m_anteprima ? QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa del "
                                                      "documento non è andata a buon fine.\n\r\n\rSi consiglia di "
                                                      "ridurre le dimensioni della foto.")
                                     : QStringLiteral("Attenzione: la stampa del documento non è andata a buon "
                                                      "fine.\n\r\n\rSi consiglia di ridurre le dimensioni della foto."),
                         this);
    accept();
}
