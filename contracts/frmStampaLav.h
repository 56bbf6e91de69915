#pragma once
// Print of the rental contract shown in the contract editor (read when a
// button is pressed, saved or not): the front printed or previewed, or the
// back with the general conditions printed.
#include <QDialog>
#include <QImage>

class QPushButton;

class TfrmStampaLav : public QDialog
{
    Q_OBJECT
public:
    // `editor` is the contract editor whose controls are printed.
    explicit TfrmStampaLav(QWidget *editor = nullptr);

    QPushButton *btnStampa, *btnCondizioni, *btnAnteprima, *btnAnnulla;
    QImage imgLogo; // the company logo, loaded on show (built-in one when missing)

    void btnStampaClick();
    void btnAnteprimaClick();
    void btnCondizioniClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void fronte(bool anteprima);
    QWidget *m_editor;
};
