/*
 * Declares the about dialog; its constructor creates and lays out the public widget members.
 */
#pragma once
// The about box.
#include <QDialog>

class QLabel;
class QPushButton;

class TfrmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner);

    QLabel *imgSplash;
    QLabel *imgWeb;
    QLabel *lnkWeb;
    QPushButton *cmdChiudi;

    void lnkWebClick();
};
