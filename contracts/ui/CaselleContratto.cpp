/*
 * Builds and runs the fifty contract boxes that both the contract editor and the return-report
 * editor show, driven by one table whose index i is box i in record order. crea pairs each table
 * row with campi()[i] for the control name and capacity, makes a line edit or an editable
 * drop-down, sets its typing rule and, through kMisure, its width. The boxes are then found by
 * index, by control name or by a child widget, and their texts are read and written as a list or
 * as a Scheda. sezione lays boxes into titled white frames and rifinisci adds focus rectangles,
 * permanent tints and the province rule; both need crea to have run first.
 */
#include "contracts/ui/CaselleContratto.h"

#include "common/Text.h"
#include "common/ui/BoxWidth.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "contracts/ContrattoRecord.h"
#include "contracts/SchedaContratto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace contratti::ui {

namespace {

// Background of each section's title strip.
const QString kBlu = QStringLiteral("#1F4E79");

// The table holds these getters, not the lists, so each list is fetched only when crea runs, not
// when the table is initialised.
const QStringList *veicoli() { return &listaVeicoli(); }
const QStringList *alimentazioni() { return &listaAlimentazione(); }
const QStringList *tariffe_() { return &listaTariffe(); }
const QStringList *livelli() { return &listaLivelli(); }
const QStringList *province() { return &listaProvince(); }

// Index order is record order and must match campi(); rows that give only a caption are free text,
// left aligned, with no list. The six rows with a list (8, 14, 21, 24, 28, 40) become drop-downs.
const Casella kTabella[kCaselle] = {
    {u"Ditta noleggio:"},
    {u"Contratto n.", Tipo::Libero, Qt::AlignHCenter},
    {u"Data stipula:", Tipo::Data, Qt::AlignHCenter},
    {u"Luogo stipula:"},
    {u"Cognome e nome Cliente:"},
    {u"Sesso:", Tipo::Maiuscolo, Qt::AlignHCenter},
    {u"Indirizzo e numero civico:"},
    {u"Comune di residenza:"},
    {u"Prov.", Tipo::Provincia, Qt::AlignLeft, province},
    {u"CAP:"},
    {u"Codice fiscale:", Tipo::MaiuscoloRifilato},
    {u"Tel."},
    {u"Data di nascita:", Tipo::Libero, Qt::AlignHCenter},
    {u"Comune di nascita:"},
    {u"Prov.", Tipo::Provincia, Qt::AlignLeft, province},
    {u"Tipo patente:", Tipo::Libero, Qt::AlignHCenter},
    {u"Numero:"},
    {u"Ente rilascio:"},
    {u"Data rilascio:", Tipo::Libero, Qt::AlignHCenter},
    {u"Data scadenza:", Tipo::Libero, Qt::AlignHCenter},
    {u"Conducente supplementare:"},
    {u"Tipo veicolo locato:", Tipo::Elenco, Qt::AlignLeft, veicoli},
    {u"Marca e modello:"},
    {u"Colore:"},
    {u"Alimentazione:", Tipo::Elenco, Qt::AlignLeft, alimentazioni},
    {u"Targa:", Tipo::MaiuscoloRifilato},
    {u"Posti:"},
    {u"Accessori in dotazione:"},
    {u"Tipologia tariffa:", Tipo::Elenco, Qt::AlignLeft, tariffe_},
    {u"Criterio conteggio:"},
    {u"Criterio calcolo eccedenza:"},
    {u"Importo unitario:", Tipo::Importo, Qt::AlignRight},
    {u"Importo totale:", Tipo::Importo, Qt::AlignRight},
    {u"Data inizio:", Tipo::Data, Qt::AlignHCenter},
    {u"Ora inizio:", Tipo::Libero, Qt::AlignHCenter},
    {u"Sede ritiro veicolo:"},
    {u"Data fine:", Tipo::Data, Qt::AlignHCenter},
    {u"Ora fine:", Tipo::Libero, Qt::AlignHCenter},
    {u"Sede riconsegna veicolo:"},
    {u"Totale giorni:", Tipo::Cifre, Qt::AlignHCenter},
    {u"Livello carburante:", Tipo::Elenco, Qt::AlignLeft, livelli},
    {u"Km partenza:", Tipo::Libero, Qt::AlignHCenter},
    {u"Km rientro:", Tipo::Libero, Qt::AlignHCenter},
    {u"Importo cauzione:", Tipo::Importo, Qt::AlignRight},
    {u"Difetti veicolo riscontrati al rientro:"},
    {u"Modalità di pagamento:"},
    {u"Foro competente:"},
    {u"Polizze assicurative e franchigie:"},
    {u"Titolare privacy:"},
    {u"Note:"},
};

// What the boxes of a fixed kind hold, for their width; the other boxes hold
// free texts and share the room of their row.
struct Misura
{
    // Index into kTabella of the box this entry sizes.
    int casella;
    kit::Holds cosa;
    // Passed as is to kit::wideEnoughFor; entries that give none pass 0.
    int lunghezza = 0;
};
// Not sorted by index: misura scans the whole array, so order only matters if an index were listed
// twice, where the first one wins. Boxes absent here get no width hint and count as shared-width
// in sezione.
const Misura kMisure[] = {
    {0, kit::Holds::Name},       {2, kit::Holds::Date},      {4, kit::Holds::Name},
    {5, kit::Holds::Code, 1},    {8, kit::Holds::Code, 2},   {9, kit::Holds::Digits, 5},
    {10, kit::Holds::TaxCode},   {11, kit::Holds::Phone},    {12, kit::Holds::Date},
    {14, kit::Holds::Code, 2},   {18, kit::Holds::Date},     {19, kit::Holds::Date},
    {20, kit::Holds::Name},      {25, kit::Holds::Plate},    {31, kit::Holds::Amount, 10},
    {32, kit::Holds::Amount, 10}, {33, kit::Holds::Date},    {34, kit::Holds::Time},
    {36, kit::Holds::Date},      {37, kit::Holds::Time},     {39, kit::Holds::Digits, 5},
    {41, kit::Holds::Digits, 7}, {42, kit::Holds::Digits, 7}, {43, kit::Holds::Amount, 10},
    {6, kit::Holds::Address},    {22, kit::Holds::MakeModel}, {23, kit::Holds::Colour},
    {35, kit::Holds::Address},   {38, kit::Holds::Address},
};

// Linear search; for example misura(9) gives Digits with length 5, while misura(7) gives nullptr
// because box 7 has no entry.
const Misura *misura(int i)
{
    for (const Misura &m : kMisure)
        if (m.casella == i)
            return &m;
    return nullptr;
}

// The contract's drop-downs complete nothing by themselves: what is typed stays.
QComboBox *dropDown(QWidget *parent, const QString &name, const QStringList &items)
{
    QComboBox *c = kit::dropDown(parent, name, items, 16);
    // Without a completer the drop-down never replaces a partial text with a list item.
    c->setCompleter(nullptr);
    // The inner line gets its own name, the drop-down's plus "Edit", so the two widgets never
    // carry the same object name.
    c->lineEdit()->setObjectName(name + QStringLiteral("Edit"));
    return c;
}

QLabel *didascalia(const QString &text, QWidget *parent)
{
    QLabel *l = kit::label(text, parent);
    l->setStyleSheet(QStringLiteral("QLabel { font: 12px 'Tahoma'; color: #1F1F1F; }"));
    return l;
}

} // namespace

// No range check: i must lie in 0..kCaselle-1.
const Casella &casella(int i)
{
    return kTabella[i];
}

// Requires campi() to hold at least kCaselle entries, since both the name and the capacity are
// read by the same index.
void Caselle::crea(QWidget *parent)
{
    const std::vector<Campo> &t = campi();
    for (int i = 0; i < kCaselle; ++i) {
        const Casella &c = kTabella[i];
        const QString name = QLatin1StringView(t[std::size_t(i)].controllo);
        QWidget *w = c.elenco ? static_cast<QWidget *>(dropDown(parent, name, *c.elenco()))
                              : kit::named(new QLineEdit(parent), name);
        m_box[std::size_t(i)] = w;
        // Works for both kinds, so alignment and typing rule are set on the line a drop-down edits
        // through.
        QLineEdit *e = kit::lineEditOf(w);
        e->setAlignment(c.allineamento | Qt::AlignVCenter);
        const int capacita = t[std::size_t(i)].capacita;
        switch (c.tipo) {
        case Tipo::Cifre: kit::setTypingRule(e, kit::digitsOnly(capacita)); break;
        case Tipo::Maiuscolo: kit::setTypingRule(e, kit::upperCase(capacita)); break;
        case Tipo::MaiuscoloRifilato:
        case Tipo::Provincia: // trimmed and in upper case while typing
            kit::setTypingRule(e, kit::TypingRule{nullptr, true, capacita, true});
            break;
        case Tipo::Importo:
        case Tipo::Data: break; // the editor's own rules
        // Free texts and drop-downs are only limited to the field's capacity.
        default: kit::setTypingRule(e, kit::limit(capacita)); break;
        }
        if (const Misura *m = misura(i))
            kit::wideEnoughFor(w, m->cosa, m->lunghezza);
    }
}

// qobject_cast yields nullptr when the box is of the other kind; for example linea(8) is nullptr
// because box 8 is a province drop-down.
QLineEdit *Caselle::linea(int i) const
{
    return qobject_cast<QLineEdit *>(m_box[std::size_t(i)]);
}

QComboBox *Caselle::elenco(int i) const
{
    return qobject_cast<QComboBox *>(m_box[std::size_t(i)]);
}

// Match on object name over the fifty boxes only; crea must have run, since the loop reads every
// box.
QWidget *Caselle::per(const QString &controllo) const
{
    for (QWidget *w : m_box)
        if (w->objectName() == controllo)
            return w;
    return nullptr;
}

// A box also claims its descendants, so the inner line of a drop-down, which is what holds focus,
// maps to the drop-down's index.
int Caselle::indice(const QWidget *w) const
{
    if (!w)
        return -1;
    for (int i = 0; i < kCaselle; ++i)
        if (m_box[std::size_t(i)] == w || m_box[std::size_t(i)]->isAncestorOf(w))
            return i;
    return -1;
}

// An unknown control name yields an empty text rather than failing.
QString Caselle::testo(const QString &controllo) const
{
    QWidget *w = per(controllo);
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return QString();
}

void Caselle::setTesto(const QString &controllo, const QString &valore)
{
    QWidget *w = per(controllo);
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        // Clearing the selection first keeps an earlier list choice from lingering behind the
        // written text.
        c->setCurrentIndex(-1);
        c->setEditText(valore);
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(valore);
    }
}

// Each text goes through the name lookup, so the list follows m_box order, which is kTabella
// order.
QStringList Caselle::valori() const
{
    QStringList v;
    for (QWidget *w : m_box)
        v << testo(w->objectName());
    return v;
}

// QStringList::value gives an empty string past the end, so a shorter list clears the remaining
// boxes instead of leaving old texts.
void Caselle::scrivi(const QStringList &valori)
{
    for (int i = 0; i < kCaselle; ++i)
        setTesto(m_box[std::size_t(i)]->objectName(), valori.value(i));
}

// The six labels are read in the order File01, File02, File03, Desc01, Desc02, Desc03, so allegati
// must be passed in that same order.
Scheda Caselle::scheda(const QCheckBox *saldato, const std::array<QLabel *, 6> &allegati) const
{
    Scheda s;
    for (int i = 0; i < kCaselle; ++i)
        s.valori()[i] = testo(m_box[std::size_t(i)]->objectName());
    s.set("Saldato", saldato->isChecked() ? flag::yes() : flag::no());
    const char *nomi[6] = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};
    for (std::size_t i = 0; i < 6; ++i)
        s.set(nomi[i], allegati[i]->text());
    return s;
}

void Caselle::carica(const ContrattoRecord &r, QCheckBox *saldato, const std::array<QLabel *, 6> &allegati)
{
    const Scheda s(r);
    scrivi(s.valori());
    // flag::load gives no value for a text it does not recognise, and then the check box is left
    // as it was.
    if (const auto f = flag::load(r.Saldato))
        saldato->setChecked(*f);
    const char *nomi[6] = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};
    for (std::size_t i = 0; i < 6; ++i)
        allegati[i]->setText(s[nomi[i]]);
}

// Builds one section: a title strip with the optional import button, then one horizontal row per
// entry of righe, each box preceded by its caption.
QFrame *Caselle::sezione(QWidget *parent, const QString &titolo, QToolButton *importa,
                         const std::vector<std::vector<int>> &righe, const Extra &extra,
                         const Etichetta &etichetta) const
{
    auto *f = kit::named(new QFrame(parent), QStringLiteral("shpSezione"));
    f->setStyleSheet(QStringLiteral("QFrame#shpSezione { background: white; border-radius: 6px; }"));
    auto *v = new QVBoxLayout(f);
    v->setContentsMargins(10, 6, 10, 8);
    v->setSpacing(4);
    auto *head = new QHBoxLayout;
    QLabel *t = kit::label(titolo, f);
    t->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; font: bold 13px 'Verdana';"
                                    " padding: 2px 8px; border-radius: 4px; }")
                         .arg(kBlu));
    head->addWidget(t, 0, Qt::AlignVCenter);
    if (importa) {
        importa->setParent(f);
        importa->setIconSize(QSize(20, 20));
        head->addWidget(importa, 0, Qt::AlignVCenter);
    }
    head->addStretch(1);
    v->addLayout(head);
    for (const std::vector<int> &riga : righe) {
        auto *h = new QHBoxLayout;
        h->setSpacing(6);
        bool condivide = false;
        for (int i : riga) {
            // Negative entries are the editor's own controls; with no extra, or when extra returns
            // nullptr, the entry is skipped.
            if (i < 0) {
                QWidget *x = extra ? extra(i) : nullptr;
                if (x) {
                    x->setParent(f);
                    h->addWidget(x);
                }
                continue;
            }
            // For example 1044 means box 44 with its caption added straight to the section's
            // column, ahead of the row that then receives the box, so the caption sits above it.
            const bool sopra = i >= kSopra;
            if (sopra)
                i -= kSopra;
            QWidget *w = m_box[std::size_t(i)];
            w->setParent(f);
            // An override caption is used only when non-empty; otherwise the table's caption is
            // shown.
            const QString caption = etichetta ? etichetta(i) : QString();
            QLabel *l = didascalia(caption.isEmpty() ? QString::fromUtf16(kTabella[i].etichetta) : caption, f);
            if (sopra)
                v->addWidget(l);
            else
                h->addWidget(l);
            // Boxes of a fixed kind keep the width of what they hold; names
            // and free texts share the rest of the row.
            const Misura *m = misura(i);
            const bool fissa = m && kit::keepsItsWidth(m->cosa);
            // Set as soon as any box in the row stretches, which decides whether the row needs a
            // trailing stretch.
            condivide = condivide || !fissa;
            h->addWidget(w, fissa ? 0 : 1);
        }
        // A row of fixed boxes, or of one short free text, leaves the rest empty.
        if (!condivide || (riga.size() == 1 && riga[0] >= 0 && riga[0] < kSopra &&
                           campi()[std::size_t(riga[0])].capacita <= 30 && kTabella[riga[0]].tipo != Tipo::Elenco))
            h->addStretch(1);
        v->addLayout(h);
    }
    // Pushes all rows to the top when the section is taller than its content.
    v->addStretch(1);
    return f;
}

// Only the listed boxes get a focus rectangle; the others keep nullptr in m_eff, which callers of
// eff must check.
void Caselle::rifinisci(const std::vector<int> &visibili)
{
    for (int i : visibili)
        m_eff[std::size_t(i)] = focus::eff(m_box[std::size_t(i)]);

    // Permanent tints: the contract's heading and the two return fields.
    for (int i : {0, 1, 2, 3})
        focus::EvidenziaCampo(m_box[std::size_t(i)], focus::AliceBlue);
    for (int i : {42, 44})
        focus::EvidenziaCampo(m_box[std::size_t(i)], focus::Beige);

    // Leaving a province box tidies a text that a dialog wrote into it. The
    // focus of an editable drop-down is the drop-down's own, not its line's.
    for (int i : {8, 14}) {
        QComboBox *c = elenco(i);
        // The filter returns false, so the focus-out still reaches the drop-down; the text is only
        // re-set when tidying changes it.
        kit::onEvent(c, [c](QObject *, QEvent *e) {
            if (e->type() == QEvent::FocusOut) {
                const QString fixed = text::upperAZ(text::trim(c->currentText()));
                if (fixed != c->currentText())
                    c->setEditText(fixed);
            }
            return false;
        });
    }
}

} // namespace contratti::ui
