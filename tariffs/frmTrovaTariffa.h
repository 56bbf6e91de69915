#pragma once
// Tariff search and lookup: ten filters over "Tariffario.pro"; a double-click
// hands the chosen tariff back to the window named by the caller tag.
#include "common/ui/ListDialog.h"
#include "tariffs/TariffaRecord.h"

class QLineEdit;

class TfrmTrovaTariffa : public lists::ArchiveListDialog<TariffaRecord>
{
    Q_OBJECT
public:
    explicit TfrmTrovaTariffa(QWidget *owner = nullptr);

    QLineEdit *txtTariffa = nullptr;
    QLineEdit *txtDescrizione = nullptr;
    QLineEdit *txtCodice = nullptr;
    QLineEdit *txtConteggio = nullptr;
    QLineEdit *txtVeicolo = nullptr;
    QLineEdit *txtClasse = nullptr;
    QLineEdit *txtAlimentazione = nullptr;
    QLineEdit *txtPatente = nullptr;
    QLineEdit *txtListino = nullptr;
    QLineEdit *txtNote = nullptr;

protected:
    // The same search and hand-back under another window's name, caption and
    // settings (the tariff import of a quote line, whose filters are sought
    // as typed).
    TfrmTrovaTariffa(QWidget *owner, const QString &name, const QString &caption, lists::ListSettings settings);
    // The search's own settings.
    static lists::ListSettings impostazioni();

private:
    static inline QString s_ultimaRicerca;
};

namespace tariffe {
// The caller tags of the lookup: each screen that receives tariffs registers
// its entry where it is built, e.g. tariffe::consegne().add("tariffario", ...).
handback::Registry<TariffaRecord> &consegne();
} // namespace tariffe
