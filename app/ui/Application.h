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

// Start-up: fonts, program folder check, screens (login first), event loop.
int runRotalis(int argc, char **argv);
