/*
 * Builds the contract search window over the year file open in the contract editor, and holds the
 * two shared hooks through which that editor plugs into the contract lists. The public constructor
 * passes to the protected one this window's name, the static last search text, a year getter that
 * reads contratti::archivioAperto() on each call, and a hand-back that looks up the "contrattirvd"
 * entry of contratti::consegne() when a contract is chosen. The protected constructor ties the ten
 * criteria boxes to the search fields, their focus rectangles and an Enter chain, then registers
 * the hand-back under its tag.
 */
#include "contracts/frmTrovaContrattiRVD.h"

#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "contracts/ListaContratti.h"
#include "dialogs/ui/DialogKit.h"

#include <QLabel>
#include <QLineEdit>

namespace contratti {
// A function-local static: one registry, built on first call and shared by every caller, so the
// entry the editor registers is the one the search looks up.
handback::Registry<ContrattoRecord> &consegne()
{
    static handback::Registry<ContrattoRecord> r;
    return r;
}

// Stays empty until the editor assigns it; callers must test it before calling, as the default
// constructor does, which then yields an empty path.
std::function<QString()> &archivioAperto()
{
    static std::function<QString()> f;
    return f;
}
} // namespace contratti

namespace {
lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.trimFilters = false; // a criterion is matched as typed, trailing blanks included
    s.printTitle = QStringLiteral("Riepilogo contratti R.V.D.");
    s.countText = [](int n) { return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(n); };
    return s;
}
} // namespace

TfrmTrovaContrattiRVD::TfrmTrovaContrattiRVD(QWidget *owner)
    : TfrmTrovaContrattiRVD(
          owner, QStringLiteral("frmTrovaContrattiRVD"), &UltimaRicerca,
          [] { return contratti::archivioAperto() ? contratti::archivioAperto()() : QString(); },
          QStringLiteral("contrattirvd"),
          [](const ContrattoRecord &r, qint64 k) {
              // The handler is looked up at the moment of the double-click, not at construction,
              // so an editor that registers after the window is built is still found; with no
              // entry for the tag nothing is loaded.
              if (const auto carica = contratti::consegne().find(QStringLiteral("contrattirvd")))
                  carica(r, k);
          })
{
    setBoxFont(dlgkit::font(QStringLiteral("Verdana"), 12, false));
}

TfrmTrovaContrattiRVD::TfrmTrovaContrattiRVD(QWidget *owner, const QString &name, QString *ultimaRicerca,
                                             std::function<QString()> anno, const QString &tag, HandBack carica)
    : ArchiveListDialog(owner, name, QStringLiteral(" Trova contratti R.V.D. in archivio"), impostazioni(), ultimaRicerca)
{
    // The year open in the editor, read at every search and double-click.
    archivePath = std::move(anno);
    lineOf = [](const ContrattoRecord &r, lists::ListLine &l) { contratti::lineaContratto(r, l); };
    struct Criterio
    {
        QLineEdit **edit;
        const char *nome;
        const char *etichetta;
        const char *eff;
    };
    // Each row pairs with campi[i] by position, so reordering this table without campiRicerca()
    // attaches a box to the wrong field.
    const Criterio criteri[] = {
        {&txtNumContratto, "txtNumContratto", "Contratto n.", "effCampo01"},
        {&txtData, "txtData", "Data stipula:", "effCampo02"},
        {&txtCliente, "txtCliente", "Cognome e nome cliente:", "effCampo09"},
        {&txtCodFisc, "txtCodFisc", "Codice fiscale:", "effCampo10"},
        {&txtConducente, "txtConducente", "Conducente supplementare:", "effCampo05"},
        {&txtTariffa, "txtTariffa", "Tipologia tariffa:", "effCampo06"},
        {&txtMarca, "txtMarca", "Marca e modello veicolo:", "effCampo07"},
        {&txtTarga, "txtTarga", "Targa:", "effCampo08"},
        {&txtDifetti, "txtDifetti", "Difetti veicolo al rientro:", "effCampo03"},
        {&txtNote, "txtNote", "Note:", "effCampo04"},
    };
    const auto &campi = contratti::campiRicerca();
    for (std::size_t i = 0; i < std::size(criteri); ++i) {
        const Criterio &c = criteri[i];
        *c.edit = addFilter(QLatin1StringView(c.nome), QString::fromUtf8(c.etichetta), campi[i]);
        focus::eff(*c.edit, QLatin1StringView(c.eff));
    }
    setFirstFocus(txtNumContratto);
    // The chain ends on the first box again, so Enter on Note wraps back to the contract number.
    kit::enterChain({txtNumContratto, txtData, txtCliente, txtCodFisc, txtConducente, txtTariffa, txtMarca, txtTarga,
                     txtDifetti, txtNote, txtNumContratto});

    handBack(tag, std::move(carica));
}
