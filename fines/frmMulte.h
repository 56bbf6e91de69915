#pragma once
// The fine editor: one fine of "Multe.pro" at a time, the defaults of the
// "Multe" section of Rotalis.ini, and the commands that open the search, the
// contract import, the appeal letter, the pending list and the export.
#include "common/ui/ArchiveEditor.h"
#include "common/ui/EditorFrame.h"
#include "common/ui/Screens.h"
#include "contracts/ContrattoRecord.h"
#include "fines/Multe.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QToolButton;

class TfrmMulte : public editor::EditorFrame
{
    Q_OBJECT
public:
    explicit TfrmMulte(QWidget *parent = nullptr);
    ~TfrmMulte() override;

    // The 39 boxes, in record order.
    QLineEdit *txtDitta = nullptr;
    QLineEdit *txtNomeCont = nullptr;
    QLineEdit *txtTelCont = nullptr;
    QLineEdit *txtNumVerb = nullptr;
    QLineEdit *txtDataVerb = nullptr;
    QLineEdit *txtEnteVerb = nullptr;
    QLineEdit *txtCittaVerb = nullptr;
    QLineEdit *txtAgente = nullptr;
    QLineEdit *txtDataNot = nullptr;
    QLineEdit *txtImporto = nullptr;
    QLineEdit *txtProprietario = nullptr;
    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtIndirizzoRes = nullptr;
    QLineEdit *txtComuneRes = nullptr;
    QComboBox *txtProvRes = nullptr;
    QLineEdit *txtCapRes = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtRecapito = nullptr;
    QLineEdit *txtDataNasc = nullptr;
    QLineEdit *txtComuneNasc = nullptr;
    QComboBox *txtProvNasc = nullptr;
    QLineEdit *txtNumContratto = nullptr;
    QLineEdit *txtDataContratto = nullptr;
    QLineEdit *txtDataInizio = nullptr;
    QLineEdit *txtOraInizio = nullptr;
    QLineEdit *txtDataFine = nullptr;
    QLineEdit *txtOraFine = nullptr;
    QComboBox *txtVeicolo = nullptr;
    QLineEdit *txtMarca = nullptr;
    QLineEdit *txtModello = nullptr; // the colour
    QLineEdit *txtTarga = nullptr;
    QLineEdit *txtInfrazione = nullptr;
    QLineEdit *txtArticolo = nullptr;
    QLineEdit *txtDataInf = nullptr;
    QLineEdit *txtOraInf = nullptr;
    QLineEdit *txtEsito = nullptr;
    QLineEdit *txtLuogo = nullptr;
    QLineEdit *txtData = nullptr;
    QLineEdit *txtFirma = nullptr;
    QCheckBox *chkSospeso = nullptr;
    QToolButton *btnCodFisc = nullptr;

    QToolButton *cmdNuovo = nullptr;
    QToolButton *cmdSalva = nullptr;
    QToolButton *cmdTrova = nullptr;
    QToolButton *cmdImporta = nullptr;
    QToolButton *cmdFile = nullptr;
    QToolButton *cmdStampa = nullptr;
    QToolButton *cmdSospeso = nullptr;
    QToolButton *cmdEsporta = nullptr;
    QToolButton *cmdGuida = nullptr;
    QToolButton *cmdEsci = nullptr;

    // Box i (0..38) as a widget, its text, and the text written into it.
    QWidget *casella(int i) const { return m_caselle[std::size_t(i)]; }
    QString testo(int i) const;
    void setTesto(int i, const QString &value);
    // The 46 values as they stand on screen (Sospeso "Sì" or "No").
    multe::Valori valori() const;

    // Writes a stored fine into the controls (each value trimmed; a pending
    // flag that is neither "Sì" nor "No" leaves the check box alone) and
    // shows its number.
    void caricaScheda(const MultaRecord &r, qint64 k);
    void compilaScheda(MultaRecord &r) const;
    // Writes a contract's renter, rental and vehicle into their twenty boxes;
    // the rest of the fine and its position stay.
    void importaContratto(const ContrattoRecord &c);

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdImportaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdSospesoClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnCodFiscClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildFields();
    void buildLayout();
    QLineEdit *editOf(int i) const;

    std::array<QWidget *, multe::kCaselle> m_caselle{};
    std::unique_ptr<archive::ArchiveEditor<MultaRecord>> m_archivio;
};

extern screens::Screen<TfrmMulte> frmMulte;
