#pragma once
// The customer export: every customer of "Clienti.pro" into "Clienti.xls"
// (worksheet "Riepilogo Clienti", 25 columns). The customer editor opens it
// from cmdEsporta as a per-use dialog:
//
//   TfrmExpClienti::apri(this);
#include "common/ui/ExportDialog.h"
#include "customers/ClienteRecord.h"

class TfrmExpClienti : public excel::ArchiveExportDialog<ClienteRecord>
{
public:
    explicit TfrmExpClienti(QWidget *owner);

    // The settings of the customer export: file, worksheet, columns, guide.
    static excel::ExportSettings impostazioni();
    // The 25 exported values of a customer, each field trimmed.
    static QStringList riga(const ClienteRecord &r);
    // Creates the window with the owner, shows it modally and frees it.
    static void apri(QWidget *owner);
};
