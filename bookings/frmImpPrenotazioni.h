#pragma once
// Booking import into a contract: the user chooses a year of its own, searches
// that year's bookings and double-clicks one; its dates, times, vehicle,
// customer and branches go into the window named by the caller tag.
#include "bookings/ui/ListaPrenotazioni.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmImpPrenotazioni : public ListaPrenotazioni
{
    Q_OBJECT
public:
    explicit TfrmImpPrenotazioni(QWidget *owner = nullptr);

    // Year panel, in front when the dialog opens.
    QWidget *panAnno = nullptr;
    QLabel *lblTitolo = nullptr;
    QLabel *lblInfoAnno = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnNoCerca = nullptr;
    QLabel *lblInfo01 = nullptr;
    QLabel *lblInfo02 = nullptr;
    QLabel *lblFile = nullptr; // hidden: the chosen year's booking file

    void btnApriClick();

    // The receiving windows by caller tag (compared with the trimmed
    // lblMemory): each writes one booking into its screen. The contract
    // editor adds its line ("contrattirvd") together with that window; what
    // it receives is prenotazioni::valoriContratto.
    using Ritorno = void (*)(const PrenotazioneRecord &, qint64);
    static Ritorno ritornoPer(const QString &tag);

protected:
    void showEvent(QShowEvent *event) override;

private:
    static inline QString s_ultimaRicerca;
};
