#pragma once
// The tariff import of a quote line: the tariff search over "Tariffario.pro"
// under its own caption, its filters sought as typed; a double-click hands the
// chosen tariff to the line named by the caller tag ("pre_art_01" ..
// "pre_art_30"), which the quote editor registers in tariffe::consegne().
#include "tariffs/frmTrovaTariffa.h"

class TfrmImportaTariffa : public TfrmTrovaTariffa
{
    Q_OBJECT
public:
    explicit TfrmImportaTariffa(QWidget *owner = nullptr);
};
