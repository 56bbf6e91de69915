#pragma once
// Contract export: every contract of the year open in the contract editor
// (the year file named by the editor's lblFile), in file order, written to
// "Contratti_RVD.xls".
#include "common/ui/ExportDialog.h"
#include "contracts/ContrattoRecord.h"

class TfrmExpContratti : public excel::ArchiveExportDialog<ContrattoRecord>
{
    Q_OBJECT
public:
    // `owner` is the contract editor: its lblFile names the year file.
    explicit TfrmExpContratti(QWidget *owner = nullptr);

    // The export window\'s settings, its guide page included.
    static excel::ExportSettings impostazioni();
};
