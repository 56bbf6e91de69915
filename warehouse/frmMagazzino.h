#pragma once
// The warehouse editor: one article of "Magazzino.pro" at a time.
#include "common/ui/ArchiveEditor.h"
#include "common/ui/EditorFrame.h"
#include "common/ui/Screens.h"
#include "warehouse/ArticoloRecord.h"

#include <QStringList>

#include <array>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

class TfrmMagazzino : public editor::EditorFrame
{
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget *parent = nullptr);
    ~TfrmMagazzino() override;

    // The twenty edit boxes, in record order.
    QLineEdit *txtCodice = nullptr;
    QLineEdit *txtTipologia = nullptr;
    QLineEdit *txtMarca = nullptr;
    QLineEdit *txtModello = nullptr;
    QLineEdit *txtAccessori = nullptr;
    QLineEdit *txtDescrizione = nullptr;
    QLineEdit *txtFornitore = nullptr;
    QLineEdit *txtRecapiti = nullptr;
    QLineEdit *txtData = nullptr;
    QLineEdit *txtCosto = nullptr;
    QLineEdit *txtValore = nullptr;
    QLineEdit *txtDocumento = nullptr;
    QLineEdit *txtOrdine = nullptr;
    QLineEdit *txtPrezzo = nullptr;
    QComboBox *txtPercIva = nullptr;
    QLineEdit *txtPrezzo_con_Iva = nullptr;
    QLineEdit *txtCollocazione = nullptr;
    QLineEdit *txtGiacenza = nullptr;
    QLineEdit *txtSottoscorta = nullptr;
    QLineEdit *txtNote = nullptr;

    // Fields without an edit box, and the VAT rates read at each show.
    QLabel *memConsumo = nullptr;  // Altezza
    QLabel *memAderenza = nullptr; // Larghezza
    QLabel *memRumore = nullptr;   // Lunghezza
    QLabel *memOnde = nullptr;     // Scadenza
    QLabel *lblCartella = nullptr;
    QLabel *lblCartellaDesc = nullptr;
    QLabel *memIva01 = nullptr;
    QLabel *memIva02 = nullptr;
    QLabel *memIva03 = nullptr;

    // Buttons of the sections.
    QPushButton *btnAggiungi = nullptr;
    QPushButton *btnSottrai = nullptr;
    QPushButton *btnValore = nullptr;
    QPushButton *btnCalcola = nullptr;
    QPushButton *btnScorpora = nullptr;
    QPushButton *btnPneumatici = nullptr;

    // Commands.
    QToolButton *cmdNuovo = nullptr;
    QToolButton *cmdDuplica = nullptr;
    QToolButton *cmdFile = nullptr;
    QToolButton *cmdSalva = nullptr;
    QToolButton *cmdTrova = nullptr;
    QToolButton *cmdStampa = nullptr;
    QToolButton *cmdPDF = nullptr;
    QToolButton *cmdWeb = nullptr;
    QToolButton *cmdSottoscorta = nullptr;
    QToolButton *cmdEsporta = nullptr;
    QToolButton *cmdGuida = nullptr;
    QToolButton *cmdEsci = nullptr;

    // The 32 texts of the article as they stand, in record order.
    QStringList valori() const;
    // Shows an article as stored record k (each field trimmed); used by the
    // navigation and by the lists' hand-backs.
    void CaricaArticolo(const ArticoloRecord &r, qint64 k);

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdWebClick();
    void cmdSottoscortaClick();
    void cmdEsportaClick();
    void btnCalcolaClick();
    void btnScorporaClick();
    void btnValoreClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnPneumaticiClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildFields();
    void buildLayout();
    void wireKeys();
    void setValori(const QStringList &valori);
    void schedaVuota();
    void apriGiacenza(const QString &modo);
    QWidget *campo(int i) const;

    std::unique_ptr<archive::ArchiveEditor<ArticoloRecord>> m_archivio;
};

extern screens::Screen<TfrmMagazzino> frmMagazzino;
