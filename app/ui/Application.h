#pragma once
#include <QApplication>

#include <memory>

// The application object: any error that escapes a handler is shown in an
// error box and the event loop goes on.
class RotalisApplication : public QApplication
{
public:
    RotalisApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

class QTranslator;

// Loads Qt's own Italian texts (print dialog, print preview, file dialogs)
// into the application; nullptr when they are not installed.
QTranslator *installItalianQtTexts(QCoreApplication &app);

// The start-up's last step: the program folder check, the screens declared
// and the login, the only screen built now, shown.
void showLogin();

// What the start-up sets once the application object is made: Qt's Italian
// texts, a typing rule for every edit box, the font substitutes, the command
// pictures' theme, the edit boxes that show a text the program writes from
// its start.
void prepareRotalis(RotalisApplication &app);

// The start-up up to the login: the application object, made while the
// fonts' configuration is read beside it (platform/FontWarmUp.h), then
// prepareRotalis. Windows may ask for fonts once it returns. `argc` must
// outlive the application object.
std::unique_ptr<RotalisApplication> startRotalis(int &argc, char **argv);

// Start-up: startRotalis, the login, the event loop.
int runRotalis(int argc, char **argv);
