#pragma once
// Vehicle search and lookup: up to ten filters over "Parco_Automezzi.pro",
// the matching vehicles as list lines, and on a double-click the chosen
// vehicle written into the window named by the caller tag in lblMemory.
#include "fleet/AutomezzoRecord.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

class TfrmTrovaAutomezzi : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTrovaAutomezzi(QWidget *owner = nullptr);

    QWidget *panAvvio, *panContainer;
    QLineEdit *txtTipo, *txtDestinazione, *txtMarca, *txtModello, *txtTarga, *txtStato, *txtAutista,
        *txtMeccanico, *txtProprietario, *txtNote;
    QPushButton *btnCerca, *btnAnnulla;
    QLabel *lblConta, *lblAttendere, *lblMemory;
    QLineEdit *txtTrova;
    QPushButton *btnTrova, *btnStampa, *btnChiudi;
    QListWidget *lstRecords;
    QLabel *lblTrovate;

    void btnCercaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

    // The receiving windows by caller tag: each writes one vehicle (record
    // number k) into its screen. A tag not in the table writes nothing.
    using HandBack = void (*)(const AutomezzoRecord &, qint64 k);
    static HandBack handBackFor(const QString &tag);

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    QLineEdit *m_filtri[10] = {};
};
