#pragma once
// The tariff export: the whole of "Tariffario.pro" into "Tariffario.xls",
// worksheet "Tariffario Noleggi", 25 columns.
#include "common/ui/ExportDialog.h"
#include "tariffs/TariffaRecord.h"

class TfrmExpTariffario : public excel::ArchiveExportDialog<TariffaRecord>
{
    Q_OBJECT
public:
    explicit TfrmExpTariffario(QWidget *owner = nullptr);

    static excel::ExportSettings impostazioni();
};
