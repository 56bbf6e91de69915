/*
 * Starts the program and keeps its event loop alive. runRotalis gets the application from
 * startRotalis, which starts a font warm-up, constructs the QApplication, applies prepareRotalis's
 * global settings and waits for the warm-up. runRotalis then calls showLogin, which warns if the
 * program folder is not writable, declares the screens and shows the login. After exec returns it
 * calls destroyScreens. notify catches exceptions from any event handler, shows them in an error
 * box and lets the loop continue.
 */
#include "app/ui/Application.h"

#include "app/frmPassword.h"
#include "app/ui/Screens.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/TextStart.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialoghiComuni.h"
#include "platform/FontWarmUp.h"
#include "platform/Fonts.h"
#include "platform/ui/MessageBox.h"
#include "common/ui/WaitCursor.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ProgramFolder.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

RotalisApplication::RotalisApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Rotalis R.V.D."));
    setApplicationVersion(QStringLiteral("5.0"));
    // With this off, closing every window does not end exec(); the loop ends only when quit or
    // exit is called.
    setQuitOnLastWindowClosed(false);
}

// Keeps C++ exceptions from unwinding through Qt's event dispatch. After an error is shown, false
// reports the event as not handled.
bool RotalisApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        platform::errore(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        platform::errore(QStringLiteral("Si è verificato un errore imprevisto."));
    }
    return false;
}

// The translator is parented to the application, so the application deletes it. The file name is
// "qtbase" plus "_" plus the locale's name variants (for example qtbase_it_IT, then qtbase_it),
// looked up in Qt's translations folder. If loading or installing fails, the translator is deleted
// at once and nullptr is returned.
QTranslator *installItalianQtTexts(QCoreApplication &app)
{
    auto *qt = new QTranslator(&app);
    if (!qt->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(qt)) {
        delete qt;
        return nullptr;
    }
    return qt;
}

void showLogin()
{
    // This is only a warning; start-up continues even when the folder cannot be written.
    if (!platform::programFolderWritable()) {
        platform::messaggio(QStringLiteral(
                                "Attenzione: la cartella del programma non è scrivibile:\n\n%1\n\n"
                                "Gli archivi non potranno essere salvati. Installare il programma in una cartella "
                                "di cui si possiedono i privilegi di scrittura.")
                                .arg(platform::programFolder()));
    }
    dialoghi::installa();
    // This must come before showScreen, because createScreens declares frmPassword and builds it.
    createScreens();
    showScreen(frmPassword);
}

void prepareRotalis(RotalisApplication &app)
{
    // The result is ignored: when the texts are missing, Qt's dialogs keep their built-in wording
    // and start-up goes on.
    installItalianQtTexts(app);
    kit::typingRulesForEveryBox(&app);
    kit::enterPressesFocusedButton(&app);
    installFontSubstitutes();
    pictures::useTheme();
    kit::showProgramTextFromStart();
    platform::windowsComeBackTogether(&app);
    kit::waitCursorWhileStationsTakeTurns(&app);
}

std::unique_ptr<RotalisApplication> startRotalis(int &argc, char **argv)
{
    platform::FontWarmUp fonts;
    auto app = std::make_unique<RotalisApplication>(argc, argv);
    prepareRotalis(*app);
    // Nothing so far asks for a font (the first is asked for when the login
    // lays out its text), so the fonts' configuration has been read beside all
    // of it. A font asked for before this wait would have the configuration
    // read a second time, at once.
    fonts.wait();
    return app;
}

// argc is a local here and is passed by reference, so it lives in this frame, which outlasts the
// application object that keeps referring to it.
int runRotalis(int argc, char **argv)
{
    const auto app = startRotalis(argc, argv);
    showLogin();
    const int rc = app->exec();
    // This runs before app goes out of scope, so the screens are destroyed while the QApplication
    // still exists.
    destroyScreens();
    return rc;
}
