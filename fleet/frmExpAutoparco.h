#pragma once
// The fleet export: the whole of "Parco_Automezzi.pro" into
// "Parco_Automezzi.xls", worksheet "Parco Veicoli", 25 columns.
#include "common/ui/ExportDialog.h"
#include "fleet/AutomezzoRecord.h"

class TfrmExpAutoparco : public excel::ArchiveExportDialog<AutomezzoRecord>
{
    Q_OBJECT
public:
    explicit TfrmExpAutoparco(QWidget *owner = nullptr);

    static excel::ExportSettings impostazioni();
    // The 25 exported values of a vehicle, trimmed.
    static QStringList riga(const AutomezzoRecord &r);
};
