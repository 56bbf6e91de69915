#pragma once
// Print and preview of the vehicle sheet of the vehicle shown in the fleet
// editor (read at the moment of use, saved or not).
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>

class TfrmSchedaAutomezzoBase : public QDialog
{
    Q_OBJECT
public:
    TfrmSchedaAutomezzoBase(QWidget *owner, bool anteprima);

    QPushButton *btnStampa, *btnAnnulla;
    QImage imgLogo; // the editor's photo, copied on show
    QImage imgTemp; // the empty picture used when that copy fails

    void btnStampaClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool m_anteprima;
};

class TfrmStampaAutomezzo : public TfrmSchedaAutomezzoBase
{
    Q_OBJECT
public:
    explicit TfrmStampaAutomezzo(QWidget *owner = nullptr) : TfrmSchedaAutomezzoBase(owner, false) {}
};

class TfrmAnteprimaAutomezzo : public TfrmSchedaAutomezzoBase
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaAutomezzo(QWidget *owner = nullptr) : TfrmSchedaAutomezzoBase(owner, true) {}
};
