#pragma once
// The contract editor: the rental contracts of one calendar year, kept in
// that year's contract file. It first asks for the year, then shows one
// contract at a time on the editor frame.
#include "common/ui/Screens.h"
#include "contracts/ui/EditorContratto.h"
#include "dialogs/ui/NumeroAlPosto.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmContrattiRVD : public contratti::ui::EditorContratto
{
    Q_OBJECT
public:
    explicit TfrmContrattiRVD(QWidget *parent = nullptr);
    ~TfrmContrattiRVD() override;

    // Year panel: the company logo beside help and exit.
    QToolButton *icoLogo = nullptr;
    QLabel *lnkWeb = nullptr;

    QLabel *lblInizio = nullptr; // the numbering start read by the new command

    // Commands.
    QToolButton *cmdNuovo = nullptr, *cmdSalva = nullptr, *cmdTrova = nullptr, *cmdDaSaldare = nullptr;
    QToolButton *cmdImporta = nullptr, *cmdNumerazione = nullptr, *cmdFile = nullptr, *btnLogo = nullptr;
    QToolButton *cmdGuida = nullptr, *cmdEsci = nullptr;
    QToolButton *impCliente = nullptr, *impVeicolo = nullptr, *impTariffa = nullptr;
    QPushButton *btnCodFisc = nullptr, *btnPrivacy = nullptr;
    QToolButton *cmdStampa = nullptr, *cmdWord = nullptr, *cmdEsporta = nullptr;

    // Writes name/value pairs into the controls (the lookups' hand-backs).
    void scriviValori(const std::vector<std::pair<QString, QString>> &valori);

    void PulisciScheda() override;
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdDaSaldareClick();
    void cmdImportaClick();
    void cmdNumerazioneClick();
    void cmdFileClick();
    void btnLogoClick();
    void cmdStampaClick();
    void cmdWordClick();
    void cmdEsportaClick();
    void btnPrivacyClick();
    void btnCodFiscClick();
    void impClienteClick();
    void impVeicoloClick();
    void impTariffaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildYearPanel();
    void buildBoxes();
    void buildLayout();

    // The number "Nuovo" proposed, until the contract is stored.
    numerazione::NumeroAlPosto<ContrattoRecord, 30> m_numero;
};

extern screens::Screen<TfrmContrattiRVD> frmContrattiRVD;
