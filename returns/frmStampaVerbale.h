#pragma once
// Print and preview of the return report of the contract shown in the
// return-report editor, one pair of windows per body type. All eight behave
// alike: they read the editor's controls when the action button is pressed
// (saved or not), put the company logo and the body type's drawing on the
// page, and print it or show it on screen.
#include "returns/Carrozzerie.h"

#include <QDialog>
#include <QImage>

class QPushButton;

class TfrmStampaVerbale : public QDialog
{
    Q_OBJECT
public:
    // `editor` is the return-report editor whose controls are printed.
    TfrmStampaVerbale(QWidget *editor, carrozzeria::Tipo tipo, bool anteprima);

    QPushButton *btnSchedaVerifica, *btnAnnulla;
    QImage imgLogo; // the company logo, loaded on show
    QImage imgTemp; // the built-in logo, used when Logo.bmp cannot be loaded

    carrozzeria::Tipo tipo() const { return m_tipo; }
    bool anteprima() const { return m_anteprima; }

    void btnSchedaVerificaClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    QWidget *m_editor;
    carrozzeria::Tipo m_tipo;
    bool m_anteprima;
};

#define ROTALIS_STAMPA_VERBALE(Classe, Corpo, Anteprima)                                                           \
    class Classe : public TfrmStampaVerbale                                                                       \
    {                                                                                                             \
    public:                                                                                                       \
        explicit Classe(QWidget *editor = nullptr) : TfrmStampaVerbale(editor, carrozzeria::Tipo::Corpo, Anteprima) \
        {                                                                                                         \
        }                                                                                                         \
    };

ROTALIS_STAMPA_VERBALE(TfrmStampa_Berlina, Berlina, false)
ROTALIS_STAMPA_VERBALE(TfrmStampa_Monovolume, Monovolume, false)
ROTALIS_STAMPA_VERBALE(TfrmStampa_Furgone, Furgone, false)
ROTALIS_STAMPA_VERBALE(TfrmStampa_SUV, SUV, false)
ROTALIS_STAMPA_VERBALE(TfrmAnteprima_Berlina, Berlina, true)
ROTALIS_STAMPA_VERBALE(TfrmAnteprima_Monovolume, Monovolume, true)
ROTALIS_STAMPA_VERBALE(TfrmAnteprima_Furgone, Furgone, true)
ROTALIS_STAMPA_VERBALE(TfrmAnteprima_SUV, SUV, true)

#undef ROTALIS_STAMPA_VERBALE

// Opens, modally, the print or preview window of the body type for the
// editor, and destroys it when it closes.
void apriStampaVerbale(QWidget *editor, carrozzeria::Tipo tipo, bool anteprima);
