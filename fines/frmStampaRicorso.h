#pragma once
// "Esporta e stampa ricorso contro multa": asks, writes the appeal letter of
// the fine on the calling screen as "Ricorso_contro_Multa.rtf" and offers to
// open it. The letter is built from the screen's boxes as they stand.
//
// The screen that calls it registers its caller tag and how its values are
// read, once, when it is built:
//
//   ricorso::registra("multe", [] { return ...the 46 values of the editor...; });
#include "fines/Multe.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace ricorso {
using Sorgente = std::function<multe::Valori()>;
void registra(const QString &tag, Sorgente sorgente);
void rimuovi(const QString &tag);

// The writer (CreaRicorsoRtf): first question, checked write, second
// question, then the document handed to the desktop. A failed write shows
// the failure and no success question.
void creaRicorsoRtf(const multe::Valori &v, QWidget *parent = nullptr);
} // namespace ricorso

class TfrmStampaRicorso : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaRicorso(QWidget *owner = nullptr);

    QLabel *imgEsporta01 = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnStampa = nullptr;
    QLabel *lblMemory = nullptr;

    // "Esporta e stampa": with a known tag, writes the letter and closes;
    // with any other tag nothing happens and the dialog stays open.
    void btnStampaClick();
    void btnAnnullaClick();
};
