#pragma once
// Quote export: every quote of the year open in the quote editor (the year
// file named by the editor's lblFile), in file order, written to
// "Preventivi.xls".
#include "common/ui/ExportDialog.h"
#include "quotes/PreventivoRecord.h"

class TfrmExpPreventivi : public excel::ArchiveExportDialog<PreventivoRecord>
{
    Q_OBJECT
public:
    // `owner` is the quote editor: its lblFile names the year file.
    explicit TfrmExpPreventivi(QWidget *owner = nullptr);

    // The export window\'s settings, its guide page included.
    static excel::ExportSettings impostazioni();
};
