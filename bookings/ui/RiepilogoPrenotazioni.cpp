/*
 * Runs the daily, monthly and yearly booking summaries over the year file open in the booking
 * editor. The yearly summary lists as soon as the base dialog asks fill for rows. The other two
 * first show a chooser panel above the hidden grid page, and btnVisualizzaClick lists the chosen
 * month (and day), then swaps the chooser for the grid. Both paths go through elenca, which takes
 * the file path and year from the editor's lblFile and lblAnnoRit and hands them to riepilogo.
 * m_elenca records whether fill may list.
 */
#include "bookings/ui/RiepilogoPrenotazioni.h"

#include "dialogs/frmGuida.h"
#include "bookings/frmPrenotazioni.h"
#include "common/RecordFile.h"
#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "platform/ui/MessageBox.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

using namespace prenotazioni;

// Called in the base-class initializer, before m_periodo is set, so these export settings must not
// depend on the period. File name, sheet and columns come from the prenotazioni helpers; the title
// and help text are fixed.
excel::ExportSettings RiepilogoPrenotazioni::impostazioni()
{
    excel::ExportSettings s;
    s.fileName = fileEsportazione();
    s.sheetName = foglioEsportazione();
    s.columns = colonneEsportazione(true);
    s.guideTitle = QStringLiteral("Riepilogo prenotazioni veicoli");
    s.guideText = QStringLiteral(
        "Il riepilogo mostra le prenotazioni registrate in un giorno, in un mese o in un anno e permette di "
        "esportarle in un foglio di lavoro di Excel, che può essere aperto con qualsiasi programma in grado di "
        "leggere il formato XLS."
        "\r\n\r\n"
        "Una volta aperta la finestra con la griglia, le prenotazioni compaiono in ordine cronologico di ritiro "
        "del veicolo; un clic sull'icona di Excel crea subito il file XLS, che può essere aperto immediatamente "
        "rispondendo sì alla domanda che segue."
        "\r\n\r\n"
        "Il file potrà poi essere salvato con qualsiasi nome.");
    return s;
}

namespace {

// Trimmed path of the year file open in the editor; it is empty when the editor has not been
// built, and elenca then returns false.
QString fileAnno()
{
    return frmPrenotazioni ? text::trim(frmPrenotazioni->lblFile->text()) : QString();
}

// The year shown in the editor's departure-year label becomes the summary's year.
QString annoEditor()
{
    return frmPrenotazioni ? text::trim(frmPrenotazioni->lblAnnoRit->text()) : QString();
}

} // namespace

RiepilogoPrenotazioni::RiepilogoPrenotazioni(QWidget *owner, const QString &name, const QString &caption,
                                             Periodo periodo)
    : ExportDialog(owner, name, caption, impostazioni()), m_periodo(periodo)
{
    // The yearly summary needs no chooser: m_elenca lets fill list at once, and panAnno,
    // cboSelezione and cboGiorno stay null, which showEvent and elenca test for.
    if (periodo == Periodo::Anno) {
        m_elenca = true;
        return;
    }
    panAnno = kit::named(new QWidget(this), QStringLiteral("panAnno"));
    auto *g = new QGridLayout(panAnno);
    lblApri = kit::label(periodo == Periodo::Mese
                             ? QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")
                             : QStringLiteral("Selezionare un giorno e un mese dell'anno e premere Visualizza."),
                         panAnno, QStringLiteral("lblApri"));
    cboSelezione = kit::named(new QComboBox(panAnno), QStringLiteral("cboSelezione"));
    // Twelve months in calendar order, so the combo index 0 to 11 is what meseRiepilogo receives
    // in elenca.
    for (int i = 1; i <= 12; ++i)
        cboSelezione->addItem(text::upperAZ(monthName(i)));
    lblAnno = kit::label(QString(), panAnno, QStringLiteral("lblAnno"));
    QFont yf(QStringLiteral("Verdana"));
    yf.setPixelSize(22);
    yf.setBold(true);
    lblAnno->setFont(yf);
    btnVisualizza = kit::named(new QPushButton(QStringLiteral("Visualizza"), panAnno), QStringLiteral("btnVisualizza"));
    icoGuida = kit::pictureButton(panAnno, QStringLiteral("icoGuida"), QStringLiteral("Guida"),
                                  style()->standardIcon(QStyle::SP_DialogHelpButton));
    icoEsci = kit::pictureButton(panAnno, QStringLiteral("icoEsci"), QStringLiteral("Esci"),
                                 style()->standardIcon(QStyle::SP_DialogCloseButton));
    // "Guida" and "Esci" at the top right, where the grid page that follows
    // has its own.
    auto *icons = new QHBoxLayout;
    icons->addStretch();
    icons->addWidget(icoGuida);
    icons->addWidget(icoEsci);
    g->addLayout(icons, 0, 0, 1, 5);
    // col numbers the columns of row 2. With a day combo they run day, month, year, button (0 to
    // 3); without it, month, year, button (0 to 2). Column 4 takes the stretch.
    int col = 0;
    g->addWidget(lblApri, 1, 0, 1, 5);
    if (periodo == Periodo::Giorno) {
        cboGiorno = kit::named(new QComboBox(panAnno), QStringLiteral("cboGiorno"));
        cboGiorno->addItems(dayList());
        g->addWidget(cboGiorno, 2, col++);
    }
    g->addWidget(cboSelezione, 2, col++);
    g->addWidget(lblAnno, 2, col++);
    g->addWidget(btnVisualizza, 2, col++);
    g->setRowStretch(3, 1);
    g->setColumnStretch(4, 1);
    // When the dialog's layout is a box layout, the chooser goes in at index 0, so every later
    // item belongs to the grid page; the hide and show loops rely on this when they start at 1.
    if (auto *outer = qobject_cast<QBoxLayout *>(layout()))
        outer->insertWidget(0, panAnno);
    // The chooser covers the grid panel until a listing succeeds.
    for (int i = 1; layout() && i < layout()->count(); ++i)
        if (QWidget *w = layout()->itemAt(i)->widget())
            w->hide();
    // A second pass hides the widgets of nested layouts one level down; widgets nested deeper are
    // not reached.
    for (int i = 1; layout() && i < layout()->count(); ++i)
        if (QLayout *l = layout()->itemAt(i)->layout())
            for (int j = 0; j < l->count(); ++j)
                if (QWidget *w = l->itemAt(j)->widget())
                    w->hide();
    kit::noAutoDefault(this);
    connect(btnVisualizza, &QPushButton::clicked, this, &RiepilogoPrenotazioni::btnVisualizzaClick);
    connect(icoGuida, &QToolButton::clicked, this, &RiepilogoPrenotazioni::cmdGuidaClick);
    // Esci closes the dialog by rejecting it.
    connect(icoEsci, &QToolButton::clicked, this, &QDialog::reject);
}

void RiepilogoPrenotazioni::showEvent(QShowEvent *event)
{
    ExportDialog::showEvent(event);
    // Only a show requested by the program resets the chooser to its first entries. Spontaneous
    // shows from the window system keep the user's choice, and the yearly summary has nothing to
    // reset.
    if (event->spontaneous() || !panAnno)
        return;
    cboSelezione->setCurrentIndex(0);
    if (cboGiorno)
        cboGiorno->setCurrentIndex(0);
}

bool RiepilogoPrenotazioni::elenca(excel::GridModel &grid, bool &empty)
{
    // Cleared first, so a failed read never leaves a stale true behind.
    empty = false;
    const QString path = fileAnno();
    if (path.isEmpty())
        return false;
    // An unset combo gives an empty month or day, which is what the yearly summary passes on.
    const QString mese = cboSelezione ? meseRiepilogo(cboSelezione->currentIndex()) : QString();
    // value() returns an empty string for an index outside dayList, for example -1 when the combo
    // has no selection.
    const QString giorno = cboGiorno ? dayList().value(cboGiorno->currentIndex()) : QString();
    // Rows are built apart from the grid and moved into it only on success, so a failed or empty
    // read leaves the grid as it was.
    excel::GridRows rows(grid.columnCount());
    qint64 prenotazioni = 0;
    // A false result here is reported by btnVisualizzaClick as an access error; the number of
    // bookings comes back through the pointer.
    if (!riepilogo(path, m_periodo, annoEditor(), mese, giorno, rows, &prenotazioni))
        return false;
    if (prenotazioni == 0) { // an empty year: the grid stays as it is
        empty = true;
        return true;
    }
    grid.setRows(std::move(rows));
    return true;
}

bool RiepilogoPrenotazioni::fill(excel::GridModel &grid)
{
    if (!m_elenca)
        return true; // the monthly and daily summaries list on "Visualizza"
    bool empty = false;
    return elenca(grid, empty);
}

void RiepilogoPrenotazioni::btnVisualizzaClick()
{
    bool empty = false;
    // elenca fills the base dialog's grid model in place.
    if (!elenca(*grid(), empty)) {
        showAccessError(); // the chooser stays
        return;
    }
    // An empty period keeps the chooser, so the user can pick another month or day.
    if (empty) {
        platform::informa(QStringLiteral("Nessuna prenotazione trovata."), this);
        return;
    }
    // From here on fill lists too, so a later refill by the base dialog uses the current combo
    // choices.
    m_elenca = true;
    panAnno->hide();
    // Shows again what the constructor hid: the direct widgets from index 1 on, and the widgets of
    // nested layouts one level down.
    for (int i = 1; layout() && i < layout()->count(); ++i) {
        if (QWidget *w = layout()->itemAt(i)->widget())
            w->show();
        else if (QLayout *l = layout()->itemAt(i)->layout())
            for (int j = 0; j < l->count(); ++j)
                if (QWidget *w = l->itemAt(j)->widget())
                    w->show();
    }
}
