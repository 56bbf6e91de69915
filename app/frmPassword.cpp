/*
 * Runs the login window, the program's first window. OK is enabled only while the field holds
 * non-blank text, and Enter in the field does the same as OK. OK reads the stored password and
 * compares it with the normalised typed text; on a match it opens the main menu and hides itself.
 * Closing the window or pressing Esci ends the program. The change-password button swaps this
 * window for the change window.
 */
#include "app/frmPassword.h"

#include "app/PasswordStore.h"
#include "app/frmCambiaPassword.h"
#include "app/ui/FocusFrame.h"
#include "app/ui/Screens.h"
#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "platform/ui/MessageBox.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

screens::Screen<TfrmPassword> frmPassword{"frmPassword"};

namespace {
QFont loginFont()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(14);
    f.setBold(true);
    return f;
}
} // namespace

// Only the title hint among the customised hints, as in the change-password window.
TfrmPassword::TfrmPassword() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0 - Autenticazione"));
    setProperty("rotalisFixedSize", true);

    lblIstruzioni = kit::label(QStringLiteral("Immetti la password e premi OK."), this, QStringLiteral("lblIstruzioni"));
    txtPassword = kit::named(new QLineEdit(this), QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setFont(loginFont());
    txtPassword->setMinimumWidth(260);
    effPassword = new FocusFrame(txtPassword, QStringLiteral("effPassword"), this);
    cmdOK = kit::named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"));
    cmdEsci = kit::named(new QPushButton(QStringLiteral("Esci"), this), QStringLiteral("cmdEsci"));
    btnCambiaPassword =
        kit::named(new QPushButton(QStringLiteral("Cambia password"), this), QStringLiteral("btnCambiaPassword"));
    lblMemory = kit::label(QString(), this, QStringLiteral("lblMemory"));
    lblMemory->hide();
    cmdOK->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnCambiaPassword);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 16, 20, 16);
    lay->addWidget(lblIstruzioni);
    lay->addWidget(effPassword);
    lay->addLayout(buttons);
    kit::noAutoDefault(this);
    // At least 400 by 150 pixels, larger if the contents need it.
    setFixedSize(sizeHint().expandedTo(QSize(400, 150)));

    txtPassword->installEventFilter(this);
    connect(txtPassword, &QLineEdit::textChanged, this, [this] { aggiornaOK(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
    connect(btnCambiaPassword, &QPushButton::clicked, this, [this] { btnCambiaPasswordClick(); });
}

void TfrmPassword::aggiornaOK()
{
    cmdOK->setEnabled(!text::trim(txtPassword->text()).isEmpty());
}

bool TfrmPassword::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPassword) {
        if (event->type() == QEvent::KeyRelease)
            aggiornaOK();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter with a blank field is swallowed without a message, matching the disabled
                // OK button.
                if (!text::trim(txtPassword->text()).isEmpty())
                    cmdOKClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmPassword::cmdOKClick()
{
    QString stored;
    const auto result = passwordstore::readStored(stored);
    // Unreadable and BadValue both lead to the same message, and the typed text is kept.
    if (result != passwordstore::ReadResult::Ok) {
        platform::messaggio(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                           "della password. Si consiglia di reinstallare il software."),
                            this);
        return;
    }
    lblMemory->setText(stored);
    if (passwordstore::normalise(txtPassword->text()) != stored) {
        platform::messaggio(QStringLiteral("Attenzione: password errata."), this);
        txtPassword->clear();
        txtPassword->setFocus();
        return;
    }
    // The menu is shown before the login window hides.
    showMainMenu();
    hide();
}

void TfrmPassword::cmdEsciClick()
{
    // Set before close so that closeEvent does not also call terminateApplication, which this
    // method calls once itself.
    m_ending = true;
    close();
    terminateApplication();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    // The login window hides whether or not the change window's screen exists. The change window
    // brings the login back when it closes.
    if (frmCambiaPassword)
        showScreen(frmCambiaPassword);
    hide();
}

void TfrmPassword::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Focus and the OK state are refreshed on every show, including when the change window brings
    // this one back.
    txtPassword->setFocus();
    aggiornaOK();
}

void TfrmPassword::closeEvent(QCloseEvent *event)
{
    // Closing the login ends the program, like "Esci".
    event->accept();
    // A close started by Esci terminates in cmdEsciClick, so only other closes terminate here.
    if (!m_ending)
        terminateApplication();
}
