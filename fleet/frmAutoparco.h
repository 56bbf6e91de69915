#pragma once
// The fleet editor: the vehicle sheets of "Parco_Automezzi.pro" with their
// photos and attachments. A screen: one instance for the whole run.
#include "common/ui/ArchiveEditor.h"
#include "common/ui/EditorFrame.h"
#include "common/ui/Screens.h"
#include "fleet/AutomezzoRecord.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <memory>

class PhotoFrame;

class TfrmAutoparco : public editor::EditorFrame
{
    Q_OBJECT
public:
    explicit TfrmAutoparco(QWidget *parent = nullptr);
    ~TfrmAutoparco() override;

    // The help page's text (paragraphs joined by "\r\n\r\n").
    static QString testoGuida();

    // Record fields (control names as the vehicle record assigns them).
    QLineEdit *txtTipo, *txtDestinazione, *txtMarca, *txtModello, *txtTarga, *txtAnno, *txtColore,
        *txtTelaio, *txtPneumatici, *txtStato, *txtChilometri, *txtLettura, *txtAlimentazione,
        *txtCilindrata, *txtKW, *txtAmbiente, *txtPosti, *txtPortata, *txtCompagnia,
        *txtTelAssicuratore, *txtPolizza, *txtIncidenti, *txtProprietario, *txtAutista,
        *txtTelAutista, *txtMeccanico, *txtTelMeccanico, *txtScadRevisione, *txtScadTagliando,
        *txtScadAssicurazione, *txtScadBollo, *txtNote;
    // The attachment labels, lblPosizione, panInfo and the arrows are the frame's.
    PhotoFrame *imgFoto;
    QImage imgBianco; // the placeholder picture (hidden in the window)
    QPushButton *btnFocus;

    QToolButton *cmdNuovo, *cmdDuplica, *cmdSalva, *cmdTrova, *cmdFile, *cmdAnteprima, *cmdStampa,
        *cmdEsporta, *cmdSlideshow, *cmdGuida,
        *cmdEsci;
    QToolButton *btnCaricaFoto, *btnSalvaFoto, *btnCancFoto, *btnZoomFoto;

    // The 32 edit boxes in record order, then the six attachment labels.
    QLineEdit *box(int i) const { return m_boxes[i]; }
    QLabel *attachment(int i) const { return m_labels[i]; }

    void PulisciScheda();
    // Puts a record on screen (the 38 controls; not the label nor the photo).
    void mostraRecord(const AutomezzoRecord &r);
    // Builds the record from the controls.
    void compilaRecord(AutomezzoRecord &r) const;

    // The photo on screen: whether the next save must write it (a new,
    // loaded, cleared or duplicated picture), and whether the shown vehicle's
    // own photo file failed to load (it is then never replaced implicitly).
    bool fotoDaScrivere() const { return m_fotoDaScrivere; }
    void setFotoDaScrivere(bool v) { m_fotoDaScrivere = v; }

    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdSlideshowClick();
    void cmdGuidaClick();
    void btnCaricaFotoClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnZoomFotoClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void build();
    void afterNavigation(archive::Outcome o);
    QLineEdit *m_boxes[32] = {};
    QLabel *m_labels[6] = {};
    bool m_fotoDaScrivere = true;
    std::unique_ptr<archive::ArchiveEditor<AutomezzoRecord>> m_archivio;
};

extern screens::Screen<TfrmAutoparco> frmAutoparco;

// The photo operations on the fleet editor's frame (see the record header).
// ApriFotoScheda: the photo of the vehicle numbered in lblPosizione, or the
// placeholder. SalvaFotoScheda: stores the frame's picture under that number
// when it changed or the vehicle has no photo file yet; false when it could
// not be written.
void ApriFotoScheda();
bool SalvaFotoScheda();

namespace autoparco {
// The characters the plate box refuses (typed or pasted).
bool targaAmmessa(QChar c);
// True when a plate can be stored: it becomes part of file names elsewhere.
bool targaValida(const QString &targa);
} // namespace autoparco
