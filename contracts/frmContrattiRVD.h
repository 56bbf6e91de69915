#pragma once
// The contract editor: the rental contracts of one calendar year, kept in
// that year's contract file. It first asks for the year, then shows one
// contract at a time on the editor frame.
#include "common/ui/ArchiveEditor.h"
#include "common/ui/EditorFrame.h"
#include "contracts/SchedaContratto.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmContrattiRVD : public editor::EditorFrame
{
    Q_OBJECT
public:
    explicit TfrmContrattiRVD(QWidget *parent = nullptr);
    ~TfrmContrattiRVD() override;

    static constexpr int kCaselle = 50; // the boxes, Ditta .. Note, in record order

    // Year panel.
    QWidget *panAvvio = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QToolButton *imgGuida = nullptr, *imgEsci = nullptr, *icoLogo = nullptr;
    QLabel *lnkWeb = nullptr;

    // The boxes (QLineEdit, or QComboBox for the six drop-downs).
    QLineEdit *txtDitta = nullptr, *txtNumContratto = nullptr, *txtData = nullptr, *txtLuogo = nullptr;
    QLineEdit *txtCliente = nullptr, *txtSesso = nullptr, *txtIndirizzoRes = nullptr, *txtComuneRes = nullptr;
    QComboBox *txtProvRes = nullptr;
    QLineEdit *txtCapRes = nullptr, *txtCodFisc = nullptr, *txtRecapito = nullptr, *txtDataNasc = nullptr;
    QLineEdit *txtComuneNasc = nullptr;
    QComboBox *txtProvNasc = nullptr;
    QLineEdit *txtTipoPat = nullptr, *txtNumPat = nullptr, *txtEnteRil = nullptr, *txtDataRil = nullptr;
    QLineEdit *txtDataSca = nullptr, *txtConducente = nullptr;
    QComboBox *txtVeicolo = nullptr;
    QLineEdit *txtMarca = nullptr, *txtColore = nullptr;
    QComboBox *txtAlimentazione = nullptr;
    QLineEdit *txtTarga = nullptr, *txtPosti = nullptr, *txtImpianti = nullptr;
    QComboBox *txtTariffa = nullptr;
    QLineEdit *txtConteggio = nullptr, *txtEccedenza = nullptr, *txtImporto = nullptr, *txtTotale = nullptr;
    QLineEdit *txtDataInizio = nullptr, *txtOraInizio = nullptr, *txtSedeRit = nullptr, *txtDataFine = nullptr;
    QLineEdit *txtOraFine = nullptr, *txtSedeRic = nullptr, *txtTotGiorni = nullptr;
    QComboBox *txtLivello = nullptr;
    QLineEdit *txtKmParte = nullptr, *txtKmRientro = nullptr, *txtCauzione = nullptr, *txtDifetti = nullptr;
    QLineEdit *txtPagamento = nullptr, *txtForo = nullptr, *txtAssicurazioni = nullptr, *txtPrivacy = nullptr;
    QLineEdit *txtNote = nullptr;
    QCheckBox *chkDaSaldare = nullptr;

    // Hidden state.
    QLabel *lblFile = nullptr;   // the open year's file ("FilePath" until a year is opened)
    QLabel *lblInizio = nullptr; // the numbering start read by the new command
    QPushButton *btnFocus = nullptr;

    // Commands.
    QToolButton *cmdNuovo = nullptr, *cmdSalva = nullptr, *cmdTrova = nullptr, *cmdDaSaldare = nullptr;
    QToolButton *cmdImporta = nullptr, *cmdNumerazione = nullptr, *cmdFile = nullptr, *btnLogo = nullptr;
    QToolButton *cmdGuida = nullptr, *cmdEsci = nullptr;
    QToolButton *impCliente = nullptr, *impVeicolo = nullptr, *impTariffa = nullptr;
    QPushButton *btnCodFisc = nullptr, *cmdCalcola = nullptr, *btnPrivacy = nullptr;
    QToolButton *cmdStampa = nullptr, *cmdWord = nullptr, *cmdEsporta = nullptr;

    // Box i (0..49) and its text; a box by its control name.
    QWidget *casella(int i) const { return m_box[std::size_t(i)]; }
    QWidget *casella(const QString &controllo) const;
    QString testo(const QString &controllo) const;
    void setTesto(const QString &controllo, const QString &valore);
    // The contract on screen (boxes as they stand, Saldato, attachments).
    contratti::Scheda scheda() const;
    // Writes a contract into the controls and shows it as record k (0: not
    // stored); the check box keeps its state for a flag that is neither "Sì"
    // nor "No".
    void caricaScheda(const ContrattoRecord &r, qint64 k);
    // Writes name/value pairs into the controls (the lookups' hand-backs).
    void scriviValori(const std::vector<std::pair<QString, QString>> &valori);

    void btnApriClick();
    void PulisciScheda();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdCalcolaClick();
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
    void mostraAnno(bool anno);
    void leaveField();
    void focusOn(const QString &controllo);
    QString path() const;
    void run(archive::Outcome (archive::ArchiveEditor<ContrattoRecord>::*command)(), platform::MsgKind accessKind);

    std::array<QWidget *, kCaselle> m_box{};
    std::array<QFrame *, kCaselle> m_eff{};
    std::unique_ptr<archive::ArchiveEditor<ContrattoRecord>> m_archivio;
};

extern TfrmContrattiRVD *frmContrattiRVD;
