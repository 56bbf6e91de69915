#pragma once
// The date picker: a month calendar whose "Importa" writes the chosen date, as
// dd/mm/yyyy, into the date box of the calling screen named by the caller tag.
//
// Caller tags. A screen makes its date boxes known once, when it builds them:
//
//   datebox::attach(txtScadBollo, "autoparco_scadbollo", txtNote);   // DateBox.h
//
// which also registers the tag here. A tag can be registered by hand too:
//
//   calendario::registraCampo("rvd_data", frmContrattiRVD->txtData);
//   calendario::registra("mio_tag", [](const QString &data) { ... });
//
// Tags are compared exactly as written (no trimming). A tag nobody has
// registered hands nothing back: "Importa" then leaves the picker open.
#include <QDialog>
#include <QString>

#include <functional>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCalendario : public QDialog
{
    Q_OBJECT
public:
    // Opens on today's date whatever the calling box holds.
    explicit TfrmCalendario(QWidget *owner = nullptr);

    QLabel *lblMemory = nullptr; // hidden: the caller tag
    QCalendarWidget *calAppuntamenti = nullptr;
    QPushButton *btnImportaData = nullptr;
    QPushButton *btnAnnulla = nullptr;

    void btnImportaDataClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;
};

namespace calendario {

// Receives the chosen date as a DateText ("dd/mm/yyyy").
using Destinazione = std::function<void(const QString &data)>;

// Registers (or replaces) what "Importa" does for a tag.
void registra(const QString &tag, Destinazione destinazione);
// "Importa" writes the date into this edit box (while it exists).
void registraCampo(const QString &tag, QLineEdit *campo);
// Forgets a tag.
void rimuovi(const QString &tag);
// True when the tag is registered.
bool conosce(const QString &tag);
// Hands the date to the tag's destination; false for an unknown tag.
bool consegna(const QString &tag, const QString &data);

} // namespace calendario
