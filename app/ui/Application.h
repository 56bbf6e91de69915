#pragma once
#include <QApplication>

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

// Start-up: fonts, program folder check, screens (login first), event loop.
int runRotalis(int argc, char **argv);
