#pragma once
// The return-report editor: completes, when the vehicle comes back, a
// contract of a yearly contract file (kilometres at the return, defects,
// settled flag and any other shown field), rewrites that same record and
// prints or previews the return report with the diagram of the chosen body
// type. It never creates a contract: one is reached through the three lists
// or the arrows. It shows the contract in the contract editor's boxes,
// twelve of them hidden.
#include "common/ui/Screens.h"
#include "contracts/ui/EditorContratto.h"
#include "returns/Carrozzerie.h"

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

class TfrmVerbali_Riconsegna : public contratti::ui::EditorContratto
{
    Q_OBJECT
public:
    explicit TfrmVerbali_Riconsegna(QWidget *parent = nullptr);
    ~TfrmVerbali_Riconsegna() override;

    // Commands.
    QToolButton *cmdApri = nullptr, *cmdTrova = nullptr, *cmdSalva = nullptr, *cmdDaSaldare = nullptr;
    QToolButton *cmdAnteprima = nullptr, *cmdStampa = nullptr, *btnLogo = nullptr;
    QToolButton *cmdGuida = nullptr, *cmdEsci = nullptr;
    QPushButton *btnBerlina = nullptr, *btnMonovolume = nullptr, *btnFurgone = nullptr, *btnSUV = nullptr;
    // The body-type diagrams: exactly one is shown.
    QLabel *graBerlina = nullptr, *graMonovolume = nullptr, *graFurgone = nullptr, *graSUV = nullptr;

    // The body type whose diagram is shown.
    carrozzeria::Tipo tipoCarrozzeria() const;

    // Empties every field, with no defaults.
    void PulisciScheda() override;
    void cmdSalvaClick();
    void cmdApriClick();
    void cmdTrovaClick();
    void cmdDaSaldareClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void btnLogoClick();
    void scegliCarrozzeria(carrozzeria::Tipo tipo);
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    QWidget *buildCarrozzerie();

    std::array<QLabel *, 4> m_grafici{};
};

extern screens::Screen<TfrmVerbali_Riconsegna> frmVerbali_Riconsegna;
