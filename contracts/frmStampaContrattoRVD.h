#pragma once
// Writes the contract shown in the contract editor as the document
// "Contratto_RVD.rtf" and offers to open it, so that its text can be edited
// before it is printed from the word processor.
#include <QDialog>

class QLabel;
class QPushButton;

class TfrmStampaContrattoRVD : public QDialog
{
    Q_OBJECT
public:
    // `editor` is the contract editor whose controls are written.
    explicit TfrmStampaContrattoRVD(QWidget *editor = nullptr);

    QPushButton *btnStampa, *btnAnnulla;
    QLabel *lblMemory; // hidden: the caller tag ("contrattirvd")

    void btnStampaClick();

private:
    QWidget *m_editor;
};

// Asks, writes the document from the editor's controls and offers to open it.
void CreaContrattoRtf(QWidget *editor, QWidget *parent);
