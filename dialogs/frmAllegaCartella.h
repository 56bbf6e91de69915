#pragma once
// The attachments dialog: up to three files attached to the record on screen
// of an archive editor, each with a description. "Sfoglia..." copies a file
// into the attachments folder, "Apri" opens it, "Applica e chiudi" writes the
// six values back into the calling screen, chosen by the caller tag.
//
// Caller tags. A screen registers its tag once, when it is built:
//
//   allegati::registraSchermo("clienti", frmClienti);
//
// after which "Applica e chiudi" writes the trimmed values into the screen's
// controls named lblFile01, lblDesc01, lblFile02, lblDesc02, lblFile03 and
// lblDesc03 (any control with a "text" property). A tag can also be given any
// function of the six values:
//
//   allegati::registra("mio_tag", [](const allegati::Valori &v) { ... });
//
// Tags are compared after trimming blanks. A tag nobody has registered hands
// nothing back: "Applica e chiudi" then leaves the dialog open.
//
// The editor's attach command (cmdFile) is one call:
//
//   allegati::apri(this, "clienti");
//
// which creates the dialog with the screen as owner, fills the six boxes with
// the trimmed texts of the screen's six labels, shows it modally and destroys
// it.
#include "common/ui/RegistroAllegati.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace allegati {

// The attach command of an editor (see above). Returns the dialog's result.
int apri(QWidget *schermo, const QString &tag);

} // namespace allegati

class TfrmAllegaCartella : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *owner = nullptr);

    QLabel *lblMemory = nullptr; // hidden: the caller tag
    QLineEdit *txtFile01 = nullptr, *txtFile02 = nullptr, *txtFile03 = nullptr;
    QLineEdit *txtDesc01 = nullptr, *txtDesc02 = nullptr, *txtDesc03 = nullptr;
    QPushButton *btnSfoglia01 = nullptr, *btnSfoglia02 = nullptr, *btnSfoglia03 = nullptr;
    QPushButton *btnApri01 = nullptr, *btnApri02 = nullptr, *btnApri03 = nullptr;
    QToolButton *imgCancella01 = nullptr, *imgCancella02 = nullptr, *imgCancella03 = nullptr;
    QPushButton *btnApplica = nullptr;
    QPushButton *btnAnnulla = nullptr;

    // Row 0, 1 or 2.
    void btnSfogliaClick(int riga);
    void btnApriClick(int riga);
    void imgCancellaClick(int riga);
    void btnApplicaClick();
    void btnAnnullaClick();

    // Fills the six boxes (the caller's pre-fill).
    void imposta(const allegati::Valori &valori);
    // The six boxes, trimmed.
    allegati::Valori valori() const;

private:
    QLineEdit *file(int riga) const;
    QLineEdit *desc(int riga) const;
    QPushButton *apriButton(int riga) const;
};
