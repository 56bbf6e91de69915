/*
 * Runs the password-change window reached from the login window. OK stays disabled until all three
 * fields hold non-blank text. On OK, the stored password is read and the old one is checked
 * against it, then the new one against its confirmation. The new password is then normalised,
 * checked for one-byte characters and written. Every way the window closes, including success,
 * returns to the login window with its field cleared.
 */
#include "app/frmCambiaPassword.h"

#include "app/PasswordStore.h"
#include "app/frmPassword.h"
#include "app/ui/FocusFrame.h"
#include "app/ui/Screens.h"
#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "platform/ui/MessageBox.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

screens::Screen<TfrmCambiaPassword> frmCambiaPassword{"frmCambiaPassword"};

namespace {
// Shown both when the stored password cannot be read and when the new one cannot be written.
const QString kErroreModifica = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.");

// All three fields share this masked, bold look and minimum width.
QLineEdit *passwordBox(QWidget *parent, const QString &name)
{
    auto *e = kit::named(new QLineEdit(parent), name);
    e->setEchoMode(QLineEdit::Password);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(14);
    f.setBold(true);
    e->setFont(f);
    e->setMinimumWidth(240);
    return e;
}

// True when every character fits in one byte, which is all the scrambler keeps. An empty string
// passes.
bool fitsOneByte(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}
} // namespace

// Among the customised window hints only the title hint is set, so on platforms that honour the
// hints the title bar offers no close button.
TfrmCambiaPassword::TfrmCambiaPassword()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Cambia password"));
    setProperty("rotalisFixedSize", true);

    txtPasswordOld = passwordBox(this, QStringLiteral("txtPasswordOld"));
    txtPasswordNew = passwordBox(this, QStringLiteral("txtPasswordNew"));
    txtConferma = passwordBox(this, QStringLiteral("txtConferma"));
    effPasswordOld = new FocusFrame(txtPasswordOld, QStringLiteral("effPasswordOld"), this);
    effPasswordNew = new FocusFrame(txtPasswordNew, QStringLiteral("effPasswordNew"), this);
    effConferma = new FocusFrame(txtConferma, QStringLiteral("effConferma"), this);
    cmdOK = kit::named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"));
    cmdEsci = kit::named(new QPushButton(QStringLiteral("Chiudi"), this), QStringLiteral("cmdEsci"));
    lblMemory = kit::label(QString(), this, QStringLiteral("lblMemory"));
    lblMemory->hide();
    // Starts disabled; aggiornaOK enables it once all three fields are non-blank.
    cmdOK->setEnabled(false);

    auto *grid = new QGridLayout;
    grid->addWidget(kit::label(QStringLiteral("Vecchia password:"), this), 0, 0);
    grid->addWidget(effPasswordOld, 0, 1);
    grid->addWidget(kit::label(QStringLiteral("Nuova password:"), this), 1, 0);
    grid->addWidget(effPasswordNew, 1, 1);
    grid->addWidget(kit::label(QStringLiteral("Conferma nuova password:"), this), 2, 0);
    grid->addWidget(effConferma, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 16, 20, 16);
    lay->addLayout(grid);
    lay->addLayout(buttons);
    kit::noAutoDefault(this);
    setFixedSize(sizeHint());

    // Each field updates the OK state on text change and also, through the event filter, on key
    // release. The filter also handles Enter.
    for (QLineEdit *e : {txtPasswordOld, txtPasswordNew, txtConferma}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] { aggiornaOK(); });
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
}

void TfrmCambiaPassword::aggiornaOK()
{
    cmdOK->setEnabled(!text::trim(txtPasswordOld->text()).isEmpty() && !text::trim(txtPasswordNew->text()).isEmpty()
                      && !text::trim(txtConferma->text()).isEmpty());
}

// Enter is consumed in the three fields, so it never reaches the buttons. Other keys pass on to
// the default handling.
bool TfrmCambiaPassword::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease)
        aggiornaOK();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves along old → new → confirmation → old; it never runs OK.
            if (watched == txtPasswordOld)
                txtPasswordNew->setFocus();
            else if (watched == txtPasswordNew)
                txtConferma->setFocus();
            else if (watched == txtConferma)
                txtPasswordOld->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmCambiaPassword::cmdOKClick()
{
    QString stored;
    // Any read failure, whether an unreadable file or a non-hex value, stops here before the typed
    // text is looked at.
    if (passwordstore::readStored(stored) != passwordstore::ReadResult::Ok) {
        platform::messaggio(kErroreModifica, this);
        return;
    }
    lblMemory->setText(stored);
    // The typed old password is upper-cased (a-z only) and trimmed before the comparison, so "
    // abc" matches a stored "ABC".
    if (passwordstore::normalise(txtPasswordOld->text()) != stored) {
        platform::messaggio(QStringLiteral("Attenzione: vecchia password errata."), this);
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        return;
    }
    // New and confirmation are compared after trimming only, before normalisation, so they must
    // also match in letter case: "abc" against "ABC" is refused here.
    if (text::trim(txtPasswordNew->text()) != text::trim(txtConferma->text())) {
        platform::messaggio(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                           "E' necessario reinserire entrambi i valori."),
                            this);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    const QString nuova = passwordstore::normalise(txtPasswordNew->text());
    if (!fitsOneByte(nuova)) {
        // The store keeps one byte per character: such a password could never
        // be typed again at the login.
        platform::messaggio(QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi. "
                                           "Utilizzare soltanto lettere, cifre e simboli presenti sulla tastiera."),
                            this);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    // On a write failure the window stays open with the fields as typed.
    if (!passwordstore::write(nuova)) {
        platform::messaggio(kErroreModifica, this);
        return;
    }
    platform::messaggio(QStringLiteral("Modifica della password completata con successo."), this);
    // Closing runs closeEvent, which brings back the login window.
    close();
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}

void TfrmCambiaPassword::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The fields are reset only when the program shows the window. They are left alone when the
    // window system shows it again, for instance after it is restored.
    if (event->spontaneous())
        return;
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus();
    aggiornaOK();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *event)
{
    event->accept();
    // However this window closes, the login window is brought back with its field emptied and
    // focused, provided its screen exists.
    if (frmPassword) {
        frmPassword->txtPassword->clear();
        frmPassword->lblMemory->clear();
        showScreen(frmPassword);
        frmPassword->txtPassword->setFocus();
    }
}
