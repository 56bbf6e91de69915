#pragma once
// The tariff editor: one tariff of "Tariffario.pro" at a time.
#include "common/ui/ArchiveEditor.h"
#include "common/ui/EditorFrame.h"
#include "common/ui/Screens.h"
#include "tariffs/TariffaRecord.h"

#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmTariffario : public editor::EditorFrame
{
    Q_OBJECT
public:
    explicit TfrmTariffario(QWidget *parent = nullptr);
    ~TfrmTariffario() override;

    // The 25 fields, in record order.
    QComboBox *txtTariffa = nullptr;
    QLineEdit *txtDescrizione = nullptr;
    QLineEdit *txtCodice = nullptr;
    QLineEdit *txtImporto = nullptr;
    QLineEdit *txtConteggio = nullptr;
    QLineEdit *txtEccedenza = nullptr;
    QComboBox *txtVeicolo = nullptr;
    QComboBox *txtClasse = nullptr;
    QComboBox *txtAlimentazione = nullptr;
    QLineEdit *txtPosti = nullptr;
    QLineEdit *txtRitiro = nullptr;
    QLineEdit *txtRiconsegna = nullptr;
    QLineEdit *txtListino = nullptr;
    QLineEdit *txtPrezzoList = nullptr;
    QLineEdit *txtDescList = nullptr;
    QLineEdit *txtPagamento = nullptr;
    QLineEdit *txtBanca = nullptr;
    QLineEdit *txtCauzione = nullptr;
    QLineEdit *txtIban = nullptr;
    QLineEdit *txtIntestatario = nullptr;
    QLineEdit *txtNote = nullptr;
    QLineEdit *txtPatente = nullptr;
    QLineEdit *txtDocumenti = nullptr;
    QLineEdit *txtAssicurazioni = nullptr;
    QLineEdit *txtRequisiti = nullptr;

    // The attachment labels, lblPosizione and panInfo are the frame's.
    QPushButton *btnFocus = nullptr;
    QPushButton *btnIban = nullptr;

    // Commands.
    QToolButton *cmdNuovo = nullptr;
    QToolButton *cmdDuplica = nullptr;
    QToolButton *cmdSalva = nullptr;
    QToolButton *cmdTrova = nullptr;
    QToolButton *cmdFile = nullptr;
    QToolButton *cmdStampa = nullptr;
    QToolButton *cmdEsporta = nullptr;
    QToolButton *cmdListino = nullptr;
    QToolButton *cmdGuida = nullptr;
    QToolButton *cmdEsci = nullptr;

    // Field i (0..24) as a widget, and its text.
    QWidget *campo(int i) const { return m_campi[std::size_t(i)]; }
    QString testo(int i) const;
    void setTesto(int i, const QString &value);
    // The 25 texts as they stand.
    QStringList valori() const;

    // Loads a record into the controls (each text trimmed) and shows it as
    // stored record k; used by navigation and by the search's hand-back.
    void caricaScheda(const TariffaRecord &r, qint64 k);
    // Fills a record from the controls.
    void compilaScheda(TariffaRecord &r) const;

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsportaClick();
    void cmdListinoClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnIbanClick();
    void btnFocusClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildFields();
    void buildLayout();
    void leaveField();

    std::array<QWidget *, tariffe::kCampiScheda> m_campi{};
    std::array<QFrame *, tariffe::kCampiScheda> m_eff{};
    std::unique_ptr<archive::ArchiveEditor<TariffaRecord>> m_archivio;
};

extern screens::Screen<TfrmTariffario> frmTariffario;
