/*
 * Edits the number from which the quotes or the contracts are numbered. The caller's tag, kept in
 * the hidden lblMemory, selects both the stored value read on show and the place "Applica e
 * chiudi" writes to. When the box loses the focus, or when Apply is pressed, its text is
 * normalised and the focus highlight is hidden. A failed write leaves the dialog open.
 * numerazione::apri sets the tag before showing the dialog, which showEvent needs.
 */
#include "dialogs/frmNumerazione.h"

#include "common/Text.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "dialogs/Numerazione.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmNumerazione::TfrmNumerazione(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmNumerazione"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    root->setSpacing(12);

    grpInizio = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    grpInizio->setObjectName(QStringLiteral("grpInizio"));
    auto *g = new QVBoxLayout(grpInizio);
    g->setContentsMargins(16, 16, 16, 16);
    // Placeholder only: showEvent replaces it with the stored value.
    txtInizio = new QLineEdit(QStringLiteral("1"), grpInizio);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    txtInizio->setFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));
    txtInizio->setAlignment(Qt::AlignCenter);
    txtInizio->setFixedWidth(120);
    g->addWidget(txtInizio, 0, Qt::AlignHCenter);
    grpInizio->setMinimumWidth(280);
    root->addWidget(grpInizio);
    // The highlight frame may be null; txtInizioExit checks for that before hiding it.
    effInizio = focus::eff(txtInizio);

    // Must hold the tag before the dialog is shown, because showEvent reads it.
    lblMemory = kit::label(QString(), this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    btnApplica = dlgkit::button(QStringLiteral("Applica e chiudi"), this, QStringLiteral("btnApplica"));
    btnAnnulla = dlgkit::button(QStringLiteral("Annulla"), this, QStringLiteral("btnAnnulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    root->addLayout(buttons);
    dlgkit::dialogFrame(this, QStringLiteral(" Impostazione inizio numerazione"));

    // Digits only, typed or pasted, at most 5; Enter moves to "Applica e chiudi".
    kit::setTypingRule(txtInizio, kit::digitsOnly(5));
    dlgkit::onlyDigitKeys(txtInizio);
    kit::enterMovesTo(txtInizio, btnApplica);
    kit::onEvent(txtInizio, [this](QObject *, QEvent *e) {
        // Focus lost because another window was activated or a popup, such as the context menu,
        // opened is not treated as leaving the box.
        if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(e)->reason() != Qt::ActiveWindowFocusReason
            && static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason)
            txtInizioExit();
        // Returning false lets the box still receive its focus-out event.
        return false;
    });

    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
}

void TfrmNumerazione::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // A blank stored value starts the box at 1.
    QString inizio = numerazione::leggiInizio(lblMemory->text());
    if (text::trim(inizio).isEmpty())
        inizio = QStringLiteral("1");
    txtInizio->setText(inizio);
    txtInizio->setFocus(Qt::OtherFocusReason);
}

void TfrmNumerazione::txtInizioExit()
{
    if (effInizio)
        effInizio->hide();
    // Written back only when it differs, because setText clears the box's undo history and moves
    // the cursor.
    const QString normale = numerazione::NormalizzaInizio(txtInizio->text());
    if (normale != txtInizio->text())
        txtInizio->setText(normale);
}

void TfrmNumerazione::btnApplicaClick()
{
    // The value written is always the normalised one, however the button was
    // reached.
    txtInizioExit();
    // A tag with no section in the settings writes nothing, yet still closes with Accepted.
    if (numerazione::sezione(lblMemory->text()).isEmpty()) {
        accept(); // a tag that is neither writes nothing
        return;
    }
    if (!numerazione::scriviInizio(lblMemory->text(), text::trim(txtInizio->text()))) {
        platform::avviso(QStringLiteral("Attenzione: non è stato possibile scrivere il file delle impostazioni "
                                        "Rotalis.ini.\r\n\r\nL'inizio della numerazione non è stato salvato."),
                         this);
        // On a failed write the dialog stays open with the value typed, so the user can retry or
        // cancel.
        return;
    }
    accept();
}

void TfrmNumerazione::btnAnnullaClick()
{
    reject();
}

namespace numerazione {
int apri(QWidget *owner, const QString &tag, const QString &caption)
{
    TfrmNumerazione dlg(owner);
    // The tag and caption are set before execModal, so they are in place when showEvent runs.
    dlg.lblMemory->setText(tag);
    dlg.setWindowTitle(caption);
    return platform::execModal(&dlg);
}
} // namespace numerazione
