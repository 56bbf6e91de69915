#pragma once
// The 50 text boxes of a contract (Ditta .. Note, in record order) as the
// contract editor and the return-report editor both show them: each box with
// its kind (free text, date, amount, digits, upper case, drop-down), its
// alignment, its typing rule (the field's capacity, digits only, upper case
// while typing) and its drop-down list; the white sections the editors lay
// them in; the six permanent tints and the province boxes' leave rule.
//
//   contratti::ui::Caselle caselle;
//   caselle.crea(body());                           // the 50 boxes
//   QFrame *f = caselle.sezione(body(), u"Cliente", nullptr, {{4, 5}, {6}}, extra);
//   caselle.rifinisci();                            // tints and province rule
//   caselle.setTesto("txtTarga", "AB123CD");
#include "contracts/SchedaContratto.h"

#include <QString>
#include <QStringList>
#include <Qt>

#include <array>
#include <functional>
#include <vector>

struct ContrattoRecord;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace contratti::ui {

inline constexpr int kCaselle = 50;
inline constexpr int kSopra = 1000;

enum class Tipo { Libero, Data, Importo, Cifre, MaiuscoloRifilato, Maiuscolo, Elenco, Provincia };

// One box: its caption in the contract editor, kind, alignment and list.
struct Casella
{
    const char16_t *etichetta;
    Tipo tipo = Tipo::Libero;
    Qt::Alignment allineamento = Qt::AlignLeft;
    const QStringList *(*elenco)() = nullptr;
};
const Casella &casella(int i);

class Caselle
{
public:
    // Creates the 50 boxes (QLineEdit, or an editable QComboBox for the six
    // drop-downs) as children of parent, named after the record's controls,
    // with their typing rules. Amounts and dates get no rule here: the
    // editor gives them theirs.
    void crea(QWidget *parent);

    QWidget *operator[](int i) const { return m_box[std::size_t(i)]; }
    QLineEdit *linea(int i) const;
    QComboBox *elenco(int i) const;
    // The box of that control name, or nullptr.
    QWidget *per(const QString &controllo) const;
    // The index of the box that holds (or contains) w, or -1.
    int indice(const QWidget *w) const;

    QString testo(const QString &controllo) const;
    // A drop-down receives the text as it is, its list selection cleared.
    void setTesto(const QString &controllo, const QString &valore);
    // The 50 texts in record order, and writing them back.
    QStringList valori() const;
    void scrivi(const QStringList &valori);

    // A white section with its title strip (and an import picture beside
    // it), laid out as rows of boxes; each box comes with its caption
    // (`etichetta` may give another). A negative entry is a control the
    // editor supplies through `extra`; kSopra + i puts box i under its
    // caption, the whole width of the section.
    using Extra = std::function<QWidget *(int)>;
    using Etichetta = std::function<QString(int)>;
    QFrame *sezione(QWidget *parent, const QString &titolo, QToolButton *importa,
                    const std::vector<std::vector<int>> &righe, const Extra &extra = {},
                    const Etichetta &etichetta = {}) const;

    // The focus rectangles of the boxes listed (eff + field), the six
    // permanent tints and the province boxes' leave rule.
    void rifinisci(const std::vector<int> &visibili);
    QFrame *eff(int i) const { return m_eff[std::size_t(i)]; }

    // The whole contract on screen: the 50 boxes as they stand, Saldato from
    // the check box ("Sì" or "No"), the six attachment labels (File01..03,
    // Desc01..03).
    Scheda scheda(const QCheckBox *saldato, const std::array<QLabel *, 6> &allegati) const;
    // Writes a contract into the same controls, each text trimmed; the check
    // box keeps its state for a flag that is neither "Sì" nor "No".
    void carica(const ContrattoRecord &r, QCheckBox *saldato, const std::array<QLabel *, 6> &allegati);

private:
    std::array<QWidget *, kCaselle> m_box{};
    std::array<QFrame *, kCaselle> m_eff{};
};

} // namespace contratti::ui
