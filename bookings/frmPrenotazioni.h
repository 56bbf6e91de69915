#pragma once
// The booking editor: the vehicle bookings of one calendar year, kept in that
// year's booking file. It first asks for the year, then shows one booking at
// a time.
#include "bookings/Prenotazioni.h"
#include "common/ui/ArchiveEditor.h"
#include "common/ui/EditorFrame.h"
#include "common/ui/Screens.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmPrenotazioni : public editor::EditorFrame
{
    Q_OBJECT

public:
    explicit TfrmPrenotazioni(QWidget *parent = nullptr);
    ~TfrmPrenotazioni() override;

    // Year prompt.
    QWidget *panAvvio = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QLabel *lblApri = nullptr;
    QLabel *lblFile = nullptr; // hidden: full path of the open year's file
    QToolButton *imgGuida = nullptr;
    QToolButton *imgEsci = nullptr;

    // Working area (the frame's work area; panInfo, lblPosizione and the
    // arrows are the frame's).
    QWidget *panContainer = nullptr;
    QComboBox *txtGiornoRit = nullptr, *txtMeseRit = nullptr, *txtOreRit = nullptr, *txtMinutiRit = nullptr;
    QComboBox *txtGiornoRic = nullptr, *txtMeseRic = nullptr, *txtOreRic = nullptr, *txtMinutiRic = nullptr;
    QLabel *lblAnnoRit = nullptr, *lblAnnoRic = nullptr;
    QLabel *lblDataRit = nullptr, *lblOraRit = nullptr, *lblDataRic = nullptr, *lblOraRic = nullptr; // hidden
    QLineEdit *txtSedeRit = nullptr, *txtSedeRic = nullptr;
    QLineEdit *txtVeicolo = nullptr, *txtMarca = nullptr, *txtModello = nullptr, *txtColore = nullptr;
    QLineEdit *txtAlimentazione = nullptr, *txtTarga = nullptr, *txtPosti = nullptr;
    QLineEdit *txtCliente = nullptr, *txtCodFisc = nullptr, *txtRecapito = nullptr, *txtTelCel = nullptr;
    QLineEdit *txtEmail = nullptr;

    QToolButton *cmdNuovo = nullptr, *cmdSalva = nullptr, *cmdTrova = nullptr, *cmdEsporta = nullptr;
    QToolButton *cmdStampa = nullptr, *cmdAnteprima = nullptr;
    QToolButton *cmdRiepGiornaliero = nullptr, *cmdRiepMensile = nullptr, *cmdRiepAnnuale = nullptr;
    QToolButton *cmdGuida = nullptr, *cmdEsci = nullptr;
    QToolButton *btnCodFisc = nullptr, *impCliente = nullptr, *impVeicolo = nullptr;
    QToolButton *impRitiro = nullptr, *impRiconsegna = nullptr, *cmdEmail = nullptr, *icoWhatsapp = nullptr;

    // Handlers.
    void btnApriClick();
    void PulisciScheda();
    void cmdNuovoClick() { PulisciScheda(); }
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void impRitiroClick();
    void impRiconsegnaClick();
    void cmdEmailClick();
    void icoWhatsappClick();
    void btnCodFiscClick();
    void impClienteClick();
    void impVeicoloClick();
    void cmdTrovaClick();
    void cmdEsportaClick();
    void cmdRiepGiornalieroClick();
    void cmdRiepMensileClick();
    void cmdRiepAnnualeClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdGuidaClick();

    // The booking on screen, every control trimmed (year labels and hidden
    // derived labels included).
    prenotazioni::BookingTexts schermata() const;
    // Writes a booking into the controls and record number k into
    // lblPosizione (navigation and the search's hand-back).
    void caricaScheda(const PrenotazioneRecord &rec, qint64 k);

    // The eight day, month, hour and minute fields.
    QList<QComboBox *> elenchi() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildYearPrompt();
    void buildWorkArea();
    void wireKeys();
    void wireHints();
    void perdiSelezione();
    QWidget *control(const QString &name) const;
    void focusOn(const QString &name);
    void setNow(QComboBox *day, QComboBox *month, QComboBox *hours, QComboBox *minutes);
    QString path() const;

    std::unique_ptr<archive::ArchiveEditor<PrenotazioneRecord>> m_archivio;
    // The checked booking the save writes.
    prenotazioni::BookingTexts m_daSalvare;
};

extern screens::Screen<TfrmPrenotazioni> frmPrenotazioni;
