#pragma once
// The warehouse's list windows over "Magazzino.pro": the article search
// (TfrmTrovaMagazzino), the low-stock list (TfrmSottoscorta) and the
// inventory with its total value (TfrmValoreTotale), and the export
// (TfrmExpMagazzino). A double-click hands the chosen article to what the
// warehouse editor registered (handBack / handBackAlways).
#include "common/ui/ExportDialog.h"
#include "common/ui/ListDialog.h"
#include "warehouse/ArticoloRecord.h"
#include "warehouse/ListeMagazzino.h"

class QLabel;
class QLineEdit;

class TfrmTrovaMagazzino : public lists::ArchiveListDialog<ArticoloRecord>
{
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget *owner = nullptr);

    QLineEdit *txtCodice = nullptr;
    QLineEdit *txtTipologia = nullptr;
    QLineEdit *txtMarca = nullptr;
    QLineEdit *txtModello = nullptr;
    QLineEdit *txtDescrizione = nullptr;
    QLineEdit *txtAccessori = nullptr;
    QLineEdit *txtFornitore = nullptr;
    QLineEdit *txtDocumento = nullptr;
    QLineEdit *txtCollocazione = nullptr;
    QLineEdit *txtNote = nullptr;

private:
    static inline QString s_ultimaRicerca;
};

class TfrmSottoscorta : public lists::ArchiveListDialog<ArticoloRecord>
{
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *owner = nullptr);

private:
    static inline QString s_ultimaRicerca;
};

class TfrmValoreTotale : public lists::ArchiveListDialog<ArticoloRecord>
{
    Q_OBJECT
public:
    explicit TfrmValoreTotale(QWidget *owner = nullptr);

    QLabel *titValoreTotale = nullptr;
    QLabel *lblTotale = nullptr;

protected:
    bool gatherLines(const lists::Filters &filters, lists::LineBuffer &lines) override;
    QString printedTitle() const override;

private:
    static inline QString s_ultimaRicerca;
};

class TfrmExpMagazzino : public excel::ArchiveExportDialog<ArticoloRecord>
{
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget *owner = nullptr);

    static excel::ExportSettings impostazioni();
};
