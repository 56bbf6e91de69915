// A process that starts as the program does (runRotalis), in the program
// folder named on its command line, and ends at the login's first paint,
// printing what was shown: the screens built and the password box's font.
#include "app/frmPassword.h"
#include "app/ui/Application.h"
#include "app/ui/Screens.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

class LoginPainted : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_seen && o == frmPassword.built()) {
            m_seen = true;
            QTimer::singleShot(0, [] { report(); });
        }
        return false;
    }

private:
    static void report()
    {
        QStringList built;
        for (QWidget *w : builtScreens())
            built << w->objectName() + (w->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        const QFontInfo font(frmPassword->txtPassword->font());
        std::printf("%s; password font %s%s, %d px\n", qPrintable(built.join(QStringLiteral(", "))),
                    qPrintable(font.family()), font.bold() ? ", bold" : "", font.pixelSize());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }
    bool m_seen = false;
};

// Runs inside the application object's constructor.
void watchTheLogin()
{
    QCoreApplication::instance()->installEventFilter(new LoginPainted(QCoreApplication::instance()));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    platform::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    qAddPreRoutine(watchTheLogin);
    return runRotalis(argc, argv);
}
