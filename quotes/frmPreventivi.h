#pragma once
// The quote editor: one quote of the year's quote file at a time, with the
// issuing company, the customer, number, date and payment terms, thirty
// item lines on six pages of five, the VAT rate, the totals, the notes and
// the on-hold box.
#include "common/ui/ArchiveEditor.h"
#include "common/ui/EditorFrame.h"
#include "common/ui/Screens.h"
#include "dialogs/ui/NumeroAlPosto.h"
#include "quotes/SchedaPreventivo.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmPreventivi : public editor::EditorFrame
{
    Q_OBJECT

public:
    explicit TfrmPreventivi(QWidget *parent = nullptr);
    ~TfrmPreventivi() override;

    // Issuer block.
    QLineEdit *txtDitta = nullptr, *txtViaDitta = nullptr, *txtCapDitta = nullptr, *txtCittaDitta = nullptr;
    QComboBox *txtProvDitta = nullptr;
    QLineEdit *txtIvaDitta = nullptr, *txtCodFiscDitta = nullptr, *txtLibero01 = nullptr, *txtLibero02 = nullptr;
    QToolButton *btnIvaDitta = nullptr, *btnCodFiscDitta = nullptr, *btnCancDitta = nullptr, *btnLogo = nullptr;
    // Customer block.
    QLineEdit *txtCliente = nullptr, *txtViaCliente = nullptr, *txtCapCliente = nullptr, *txtCittaCliente = nullptr;
    QComboBox *txtProvCliente = nullptr;
    QLineEdit *txtIvaCliente = nullptr, *txtCodFiscCliente = nullptr, *txtRiferimenti = nullptr;
    QToolButton *impCliente = nullptr, *btnIvaCliente = nullptr, *btnCodFiscCliente = nullptr;
    QPushButton *cmdDatiComputer = nullptr;
    // Hidden vehicle data of the quote.
    QLabel *memVeicolo = nullptr, *memMarca = nullptr, *memColore = nullptr, *memImmatricolazione = nullptr;
    QLabel *memAlimentazione = nullptr, *memTarga = nullptr;
    // Number block.
    QLineEdit *txtNumFatt = nullptr, *txtData = nullptr, *txtPagamento = nullptr, *txtBanca = nullptr;
    QLineEdit *txtIban = nullptr;
    QToolButton *impOggi = nullptr;

    // One item line: txtQuantNN .. impMagNN.
    struct Riga
    {
        QLabel *lblNum = nullptr;
        QLineEdit *txtQuant = nullptr, *txtCodice = nullptr, *txtDesc = nullptr, *txtPrezzo = nullptr;
        QLineEdit *txtPercSconto = nullptr;
        QLabel *txtImporto = nullptr;
        QCheckBox *chkEs = nullptr;
        QToolButton *impMag = nullptr;
    };
    std::array<Riga, kRighePreventivo> righe;
    // The six pages grpPage01..06 and their arrows (the back arrow of page 1
    // and the forward arrow of page 6 are inert).
    std::array<QFrame *, 6> grpPage{};
    std::array<QToolButton *, 6> imgIndietro{}, imgAvanti{};

    // Totals.
    QLineEdit *txtPercIva = nullptr;
    QPushButton *cmdCalcola = nullptr;
    QLabel *txtTotImponibile = nullptr, *txtTotImposta = nullptr, *txtTotIva = nullptr, *txtTotEsente = nullptr;
    QLabel *txtTotFattura = nullptr;
    QLineEdit *txtNote = nullptr;
    QCheckBox *chkSaldata = nullptr;

    // Commands (the arrows and lblPosizione are the frame's).
    QToolButton *cmdNuovo = nullptr, *cmdSalva = nullptr, *cmdTrova = nullptr, *cmdSospese = nullptr;
    QToolButton *cmdAnteprima = nullptr, *cmdStampa = nullptr, *cmdPDF = nullptr;
    QToolButton *cmdNumerazione = nullptr, *cmdEsporta = nullptr, *cmdGuida = nullptr, *cmdEsci = nullptr;

    // Hidden.
    QLabel *lblFile = nullptr;   // full path of the year's quote file
    QLabel *lblInizio = nullptr; // numbering start while a new quote is numbered
    QPushButton *btnFocus = nullptr;

    // Handlers.
    void PulisciScheda();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdCalcolaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdNumerazioneClick();
    void btnFocusClick();
    void btnCancDittaClick();
    void impOggiClick();
    void impClienteClick();
    void cmdDatiComputerClick();
    // memVeicolo, memMarca, memColore, memImmatricolazione, memAlimentazione, memTarga.
    std::array<QLabel *, 6> etichetteVeicolo() const;
    // Empties a line's amount (riga 0..29, -1 for none) and the five totals:
    // every key in a quantity, price, discount or VAT-rate box does it.
    void svuotaImporti(int riga);
    // Shows page p (1..6) and gives the focus to its first quantity box.
    void vaiAPagina(int p);
    // The page on screen (1..6).
    int paginaVisibile() const;

    // The quote on screen as texts (every control as it shows it).
    preventivi::PreventivoTesti schermata() const;
    // Writes a stored quote into the controls (a flag that is neither "Sì"
    // nor "No" leaves its box as it is) and its number into lblPosizione.
    void MostraScheda(const PreventivoRecord &rec, qint64 k);
    // A quote chosen in a list: shown as above, with its number k in
    // lblPosizione, so the next save overwrites record k.
    void CaricaPreventivo(const PreventivoRecord &rec, qint64 k);

    // The control that shows a field or a line's column.
    QWidget *controllo(preventivi::Campo c) const;
    QWidget *cella(int riga, preventivi::Colonna c) const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildBlocks(QWidget *body);
    QWidget *buildPages(QWidget *body);
    QWidget *buildTotals(QWidget *body);
    void applica(const preventivi::PreventivoTesti &t);
    void applicaCalcolo(const preventivi::PreventivoTesti &t);
    void focusSu(const QString &name);
    void wireFields();
    void wireCommands();
    QString percorso() const;

    std::array<QWidget *, preventivi::kCampi> m_campi{};
    // The number "Nuovo" proposed, until the quote is stored.
    numerazione::NumeroAlPosto<PreventivoRecord, 30> m_numero;
    std::unique_ptr<archive::ArchiveEditor<PreventivoRecord>> m_archivio;
};

extern screens::Screen<TfrmPreventivi> frmPreventivi;
