#pragma once
// Fines export: the whole of "Multe.pro" in a grid, written on request to
// "Multe.xls".
#include "common/ui/ExportDialog.h"
#include "fines/MultaRecord.h"

class TfrmExpMulte : public excel::ArchiveExportDialog<MultaRecord>
{
    Q_OBJECT
public:
    explicit TfrmExpMulte(QWidget *owner = nullptr);

    // The export window\'s settings, its guide page included.
    static excel::ExportSettings impostazioni();
};
