#pragma once
// What the two editors of a yearly contract file share: the contract editor
// (TfrmContrattiRVD) and the return-report editor (TfrmVerbali_Riconsegna)
// show the same record in the same boxes. This base holds the year panel and
// its "Apri", the 50 boxes with the "Saldato" check box and "Calcola", the
// open year's file in lblFile, the arrows over that file, the contract on
// screen and its loading, the Enter chain, the tab order and the date boxes.
// Each editor adds its commands, its layout, its clearing and its save.
#include "common/ui/ArchiveEditor.h"
#include "common/ui/EditorFrame.h"
#include "contracts/ContrattoRecord.h"
#include "contracts/SchedaContratto.h"
#include "contracts/ui/CaselleContratto.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace contratti::ui {

// The frame of both editors: commands in two columns beside the fields.
editor::FrameSettings impostazioniEditore(const QString &titolo, const QString &statusStyle);

// A section of an editor: its title, an import picture beside it, rows of
// boxes (see Caselle::sezione).
struct Sezione
{
    const char16_t *titolo;
    QToolButton *importa;
    std::vector<std::vector<int>> righe;
};

class EditorContratto : public editor::EditorFrame
{
    Q_OBJECT
public:
    static constexpr int kCaselle = contratti::ui::kCaselle;

    // Year panel.
    QWidget *panAvvio = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QToolButton *imgGuida = nullptr, *imgEsci = nullptr;

    // The boxes (QLineEdit, or QComboBox for the six drop-downs), in record order.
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
    QPushButton *cmdCalcola = nullptr;

    // Hidden state.
    QLabel *lblFile = nullptr; // the open year's file
    QPushButton *btnFocus = nullptr;

    // Box i (0..49) and its text; a box by its control name.
    QWidget *casella(int i) const { return m_caselle[i]; }
    QWidget *casella(const QString &controllo) const { return m_caselle.per(controllo); }
    QString testo(const QString &controllo) const { return m_caselle.testo(controllo); }
    void setTesto(const QString &controllo, const QString &valore) { m_caselle.setTesto(controllo, valore); }
    // The contract on screen (boxes as they stand, Saldato, attachments).
    Scheda scheda() const;
    // Writes a contract into every control and shows it as record k (0: not
    // stored); the check box keeps its state for a flag that is neither "Sì"
    // nor "No".
    void caricaScheda(const ContrattoRecord &r, qint64 k);

    // "Apri" on the year panel: a four-digit year opens the work panel on a
    // cleared editor, without opening the file.
    void btnApriClick();
    virtual void PulisciScheda() = 0;
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdCalcolaClick();

protected:
    // titolo(anno): the window caption once a year is open.
    EditorContratto(const QString &name, const QString &caption, editor::FrameSettings settings,
                    QString (*titolo)(const QString &anno), QWidget *parent);
    ~EditorContratto() override;

    // The 50 boxes in body(), the check box, Calcola, lblFile and btnFocus.
    void creaCaselle();
    // The arrows over the open year's file; `salva` fills a record for the
    // archive editor's save (the return-report editor saves on its own).
    void creaArchivio(std::function<void(ContrattoRecord &)> salva);
    // The year panel: its title, the year box in `annoStile`; returns the row
    // of its pictures, where an editor may add its own.
    QHBoxLayout *creaPannelloAnno(const QString &titolo, const QString &annoStile);
    // Lays the sections in three columns in body(); `coda(n)` may give a
    // widget for the foot of column n. Then the focus rectangles of
    // `visibili`, the tints and the province rule.
    void disponi(const std::vector<Sezione> (&colonne)[3], const std::vector<int> &visibili,
                 const Caselle::Extra &extra, const Caselle::Etichetta &etichetta = {},
                 const std::function<QWidget *(int)> &coda = {});
    // Enter walks `visibili` in order, the last back to the first; the three
    // date boxes open the date picker with their tag (prefisso + "_data",
    // "_datainizio", "_datafine"); the tab order adds "Saldato" after DataSca
    // and Calcola after TotGiorni.
    void catena(const std::vector<int> &visibili, const QString &prefisso);
    void mostraAnno(bool anno);
    // The box being edited gives up the focus and hides its highlight, as when
    // the focus moves to the hidden btnFocus (Qt never focuses a hidden
    // button, so the exit rules run here). False when no box had it.
    bool leaveField();
    void focusOn(const QString &controllo);
    QString path() const;

    // Runs an archive editor's command, its access error in a box of that kind.
    void run(archive::Outcome (archive::ArchiveEditor<ContrattoRecord>::*command)(), platform::MsgKind accessKind);

    Caselle m_caselle;
    std::unique_ptr<archive::ArchiveEditor<ContrattoRecord>> m_archivio;

private:
    QString (*m_titolo)(const QString &);
};

} // namespace contratti::ui
