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
//
// A date can also be typed: the digits and separators typed in the picker
// (the digit that opened it first of all) go into txtDataDigitata, and the
// calendar follows the text as it grows. "." and "-" are separators like "/"
// and show as "/" as they are typed ("18.12.2026" reads 18/12/2026); other
// characters are not typed at all. "Importa" or Enter then writes the date
// the text means by the rule of typed dates ("18/12/2026", "18/12/26",
// "18/12"); a text that is no date is refused with a warning that quotes it
// as the box shows it, and the picker stays open. A date chosen in the
// calendar with the mouse or the keys empties the typed text.
#include <QDialog>
#include <QString>

#include <functional>

class QCalendarWidget;
class QDate;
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
    QLineEdit *txtDataDigitata = nullptr; // the date typed, as it grows
    QCalendarWidget *calAppuntamenti = nullptr;
    QPushButton *btnImportaData = nullptr;
    QPushButton *btnAnnulla = nullptr;

    void btnImportaDataClick();
    void btnAnnullaClick();

    // The text the user began to type in the date box (the digit that
    // opened the picker): it goes on in txtDataDigitata.
    void iniziaDigitazione(const QString &testo);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void txtDataDigitataEdited();
    void mostraNelCalendario(const QDate &data);
    bool m_sincronizza = false; // the calendar is following the typed text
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

// The warning for a typed text that is no date.
QString avvisoDataDigitata(const QString &testo);
// The characters the typed date holds: digits, "/" and blanks.
bool carattereData(QChar c);
// The character a key typed in the picker shows: ".", "-" and "," show as
// "/", any other as itself.
QChar carattereMostrato(QChar c);

} // namespace calendario
