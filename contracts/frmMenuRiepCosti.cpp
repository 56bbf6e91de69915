/*
 * Builds the income-summary launcher and hands its inputs to the summary list. The constructor
 * lays out the year box, the tax-code and plate filters with their lookup arrows, and a day and
 * month picker for each end of the period; the year labels beside those pickers follow txtAnno. It
 * also registers under kTag with the customer and vehicle lookup deliveries, so a pick made there
 * fills a filter box, and the destructor removes both. A non-spontaneous show resets the form to
 * the current year. "Visualizza riepilogo" checks the period, then opens TfrmRiepCosti modally
 * with the year's file, the filters and the two dates.
 */
#include "contracts/frmMenuRiepCosti.h"

#include "bookings/PrenotazioneRecord.h"
#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/Screens.h"
#include "common/ui/WindowKit.h"
#include "contracts/RiepilogoIncassi.h"
#include "contracts/frmRiepCosti.h"
#include "customers/frmTrovaClienti.h"
#include "fleet/frmTrovaAutomezzi.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

// The delivery callbacks registered in the constructor reach the window through this object, not
// through a captured `this`, and test it before use.
screens::Screen<TfrmMenuRiepCosti> frmMenuRiepCosti{"frmMenuRiepCosti"};

namespace {

// One tag does two jobs: the deliveries are registered and removed under it, and it is written
// into each lookup dialog's lblMemory.
const QString kTag = QStringLiteral("menuriepcosti");

// Gives "01" to "31", zero-padded to two digits (7 becomes "07"). Every month offers 31 days; this
// list knows nothing of month lengths.
QStringList giorni()
{
    QStringList l;
    for (int d = 1; d <= 31; ++d)
        l << QString::number(d).rightJustified(2, u'0');
    return l;
}

// A pick-only field: the value comes from the list; Backspace and Delete
// empty it; leaving it empties a text that is not one of its items.
QComboBox *elenco(QWidget *parent, const QString &name, const QStringList &items)
{
    QComboBox *c = kit::dropDown(parent, name, items, 16);
    // Without a completer, typing cannot auto-select an item.
    c->setCompleter(nullptr);
    // The predicate refuses every character, so no keystroke adds text and the value changes only
    // through the list.
    kit::setTypingRule(c->lineEdit(), kit::TypingRule{[](QChar) { return false; }, false, -1});
    auto keys = [c](QObject *, QEvent *e) {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            // Returning true consumes the key, so the line edit never deletes just one character:
            // the whole choice is cleared.
            if (k == Qt::Key_Backspace || k == Qt::Key_Delete) {
                c->setCurrentIndex(-1);
                c->setEditText(QString());
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            // Matching is exact but case-insensitive and works on the trimmed text, so " 05" still
            // matches "05"; any other leftover text is wiped.
            if (c->findText(text::trim(c->currentText()), Qt::MatchFixedString) < 0)
                c->setEditText(QString());
        }
        // Every other event goes on to the line edit as usual.
        return false;
    };
    kit::onEvent(c->lineEdit(), keys);
    return c;
}

QLabel *anno(QWidget *parent, const QString &name)
{
    QLabel *l = kit::label(QStringLiteral("ANNO"), parent, name);
    l->setStyleSheet(QStringLiteral("QLabel { font: bold 24px 'Verdana'; color: #8B0000; }"));
    return l;
}

} // namespace

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuRiepCosti"));
    setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0 - Riepilogo Incassi"));
    // The look of the other launchers: a gradient panel centred in the window,
    // the title over a white body where each label stands beside its box.
    kit::windowBackground(this, kit::steelBlueToWhite());
    auto *panel = kit::named(new QFrame(this), QStringLiteral("panContainer"));
    panel->setStyleSheet(QStringLiteral(
        "QFrame#panContainer { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4682B4, stop:1 white); "
        "border-radius: 10px; }"
        "QFrame#shpCorpo { background: white; border-radius: 6px; }"
        "QFrame#shpCorpo QLabel { font: 13px 'Tahoma'; }"));
    // Caps the panel's width, so on a wide window it stays centred instead of stretching.
    panel->setMaximumWidth(995);
    auto *titolo = kit::label(QStringLiteral("Riepilogo incassi"), panel, QStringLiteral("imgTitolo"));
    QFont tf(QStringLiteral("Verdana"));
    tf.setPixelSize(30);
    tf.setBold(true);
    titolo->setFont(tf);
    titolo->setStyleSheet(QStringLiteral("color: white;"));
    auto *box = kit::named(new QFrame(panel), QStringLiteral("shpCorpo"));
    auto *g = new QGridLayout(box);
    g->setContentsMargins(30, 24, 30, 24);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(12);

    txtAnno = kit::named(new QLineEdit(box), QStringLiteral("txtAnno"));
    // The year takes digits only, at most four.
    kit::setTypingRule(txtAnno, kit::digitsOnly(4));
    txtAnno->setFixedWidth(80);
    txtEsecutore = kit::named(new QLineEdit(box), QStringLiteral("txtEsecutore"));
    txtCCP = kit::named(new QLineEdit(box), QStringLiteral("txtCCP"));
    // A tax code holds 16 characters, a plate about 10.
    const QFontMetrics fm(txtEsecutore->font());
    // Width fits one character more than the content, measured with the wide "W" glyph, plus 12
    // pixels: 17 for the 16-character tax code, 11 for a plate.
    txtEsecutore->setFixedWidth(fm.horizontalAdvance(QString(17, u'W')) + 12);
    txtCCP->setFixedWidth(fm.horizontalAdvance(QString(11, u'W')) + 12);
    // Trimmed and in upper case while typing.
    for (QLineEdit *e : {txtEsecutore, txtCCP})
        kit::setTypingRule(e, kit::TypingRule{nullptr, true, -1, true});
    // The two lookups beside the boxes: "l'icona della freccia rossa".
    impCodFisc = kit::pictureButton(box, QStringLiteral("impCodFisc"), QString(), pictures::of(QStringLiteral("ImportaDati")));
    Image1 = kit::pictureButton(box, QStringLiteral("Image1"), QString(), pictures::of(QStringLiteral("ImportaDati")));
    txtGiornoInizio = elenco(box, QStringLiteral("txtGiornoInizio"), giorni());
    txtMeseInizio = elenco(box, QStringLiteral("txtMeseInizio"), prenotazioni::monthNames());
    txtGiornoFine = elenco(box, QStringLiteral("txtGiornoFine"), giorni());
    txtMeseFine = elenco(box, QStringLiteral("txtMeseFine"), prenotazioni::monthNames());
    lblAnnoInizio = anno(box, QStringLiteral("lblAnnoInizio"));
    lblAnnoFine = anno(box, QStringLiteral("lblAnnoFine"));
    // These hidden labels only carry values: the checked period ends and the archive path. Their
    // parent is the window, not the body, so they stay out of the grid.
    lblDataInizio = kit::label(QString(), this, QStringLiteral("lblDataInizio"));
    lblDataFine = kit::label(QString(), this, QStringLiteral("lblDataFine"));
    lblFile = kit::label(QString(), this, QStringLiteral("lblFile"));
    for (QLabel *l : {lblDataInizio, lblDataFine, lblFile})
        l->hide();
    lblAttendere = kit::label(QStringLiteral("Caricamento riepilogo in corso. Attendere..."), box, QStringLiteral("lblAttendere"));
    // The waiting text keeps its room while hidden: shown on the press of
    // "Visualizza riepilogo", it must not move the button from under the
    // pointer, or the release would fall outside it and the click be lost.
    QSizePolicy attesa = lblAttendere->sizePolicy();
    attesa.setRetainSizeWhenHidden(true);
    lblAttendere->setSizePolicy(attesa);
    lblAttendere->hide();
    btnVisualizza = kit::named(new QPushButton(QStringLiteral("Visualizza riepilogo"), box), QStringLiteral("btnVisualizza"));
    btnEsci = kit::named(new QPushButton(QStringLiteral("Esci"), box), QStringLiteral("btnEsci"));
    for (QPushButton *b : {btnVisualizza, btnEsci}) {
        b->setMinimumHeight(30);
        b->setMinimumWidth(110);
        b->setCursor(Qt::PointingHandCursor);
    }

    const auto istruzione = [box](const QString &testo) {
        QLabel *l = kit::label(testo, box);
        l->setWordWrap(true);
        return l;
    };
    const auto etichetta = [box](const QString &testo) { return kit::label(testo, box); };
    // A box with its lookup arrow right beside it.
    const auto conFreccia = [](QLineEdit *casella, QToolButton *freccia) {
        freccia->setToolButtonStyle(Qt::ToolButtonIconOnly);
        freccia->setIconSize(QSize(24, 24));
        freccia->setFixedSize(30, 30);
        auto *h = new QHBoxLayout;
        h->setSpacing(6);
        h->addWidget(casella);
        h->addWidget(freccia);
        h->addStretch(1);
        return h;
    };
    const Qt::Alignment destra = Qt::AlignRight | Qt::AlignVCenter;
    int r = 0;
    g->addWidget(istruzione(QStringLiteral("Indicare l'anno solare di interesse, il codice fiscale del cliente e/o la "
                                           "targa del veicolo noleggiato.")), r++, 0, 1, 4);
    g->addWidget(etichetta(QStringLiteral("Anno:")), r, 0, destra);
    g->addWidget(txtAnno, r++, 1, 1, 3, Qt::AlignLeft);
    g->addWidget(etichetta(QStringLiteral("Codice Fiscale Cliente:")), r, 0, destra);
    g->addLayout(conFreccia(txtEsecutore, impCodFisc), r++, 1, 1, 3);
    g->addWidget(etichetta(QStringLiteral("Targa veicolo noleggiato:")), r, 0, destra);
    g->addLayout(conFreccia(txtCCP, Image1), r++, 1, 1, 3);
    g->addWidget(istruzione(QStringLiteral("Per ottenere il riepilogo di tutti gli importi incassati nell'intervallo di "
                                           "tempo, lasciare in bianco i campi di ricerca soprastanti.")), r++, 0, 1, 4);
    g->addWidget(istruzione(QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare in base "
                                           "alla data di stipula dei contratti di noleggio.")), r++, 0, 1, 4);
    // Reparents the existing day and month pickers and the year label into the new group box, so
    // that box owns them from here on.
    auto gruppo = [box](const QString &titolo, QComboBox *giorno, QComboBox *mese, QLabel *anno) {
        auto *gb = new QGroupBox(titolo, box);
        auto *h = new QHBoxLayout(gb);
        h->setSpacing(6);
        h->addWidget(kit::label(QStringLiteral("Giorno:"), gb));
        giorno->setParent(gb);
        giorno->setMinimumWidth(56);
        h->addWidget(giorno);
        h->addSpacing(10);
        h->addWidget(kit::label(QStringLiteral("Mese:"), gb));
        mese->setParent(gb);
        mese->setMinimumWidth(130);
        h->addWidget(mese);
        h->addSpacing(10);
        anno->setParent(gb);
        h->addWidget(anno);
        h->addStretch(1);
        return gb;
    };
    auto *date = new QHBoxLayout;
    date->setSpacing(16);
    // Both groups get stretch 1, so they share the row's width equally.
    date->addWidget(gruppo(QStringLiteral(" Data inizio intervallo: "), txtGiornoInizio, txtMeseInizio, lblAnnoInizio), 1);
    date->addWidget(gruppo(QStringLiteral(" Data fine intervallo: "), txtGiornoFine, txtMeseFine, lblAnnoFine), 1);
    g->addLayout(date, r++, 0, 1, 4);
    // The waiting label shares the buttons' row, at the left: showing it
    // moves nothing.
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(lblAttendere);
    buttons->addStretch(1);
    buttons->addWidget(btnVisualizza);
    buttons->addWidget(btnEsci);
    g->addLayout(buttons, r++, 0, 1, 4);
    // Column 3 takes all spare width, keeping the label column and the field columns at their
    // natural size.
    g->setColumnStretch(3, 1);

    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(28, 20, 28, 24);
    v->addWidget(titolo);
    v->addSpacing(20);
    v->addWidget(box);
    auto *outer = new QGridLayout(this);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);

    // The chain follows the on-screen order and ends on the button.
    kit::enterChain({txtAnno, txtEsecutore, txtCCP, txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine, btnVisualizza});
    // Both year labels copy the trimmed year, so "2024 " shows as "2024" beside each end of the
    // period.
    connect(txtAnno, &QLineEdit::textChanged, this, [this] {
        lblAnnoInizio->setText(text::trim(txtAnno->text()));
        lblAnnoFine->setText(text::trim(txtAnno->text()));
    });
    // Shows the waiting text on the press, before the click. repaint() paints it at once, because
    // the load runs inside the click handler and the label would otherwise not appear until that
    // handler returned. Returning false lets the button still get the press.
    kit::onEvent(btnVisualizza, [this](QObject *, QEvent *e) {
        if (e->type() == QEvent::MouseButtonPress) {
            lblAttendere->show();
            lblAttendere->repaint();
        }
        return false;
    });
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
    connect(impCodFisc, &QToolButton::clicked, this, &TfrmMenuRiepCosti::impCodFiscClick);
    connect(Image1, &QToolButton::clicked, this, &TfrmMenuRiepCosti::Image1Click);
    kit::noAutoDefault(this);

    // A customer picked in the lookup hands over its tax code. The qint64 argument is ignored.
    clienti::consegne().add(kTag, [](const ClienteRecord &r, qint64) {
        if (frmMenuRiepCosti)
            frmMenuRiepCosti->txtEsecutore->setText(r.CodFisc.get());
    });
    autoparco::consegne().add(kTag, [](const AutomezzoRecord &r, qint64) {
        if (frmMenuRiepCosti)
            frmMenuRiepCosti->txtCCP->setText(r.Targa.get());
    });
}

// Removes both registrations under kTag, so no delivery can reach a destroyed window.
TfrmMenuRiepCosti::~TfrmMenuRiepCosti()
{
    clienti::consegne().remove(kTag);
    autoparco::consegne().remove(kTag);
}

void TfrmMenuRiepCosti::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example a restore, and keeps what was
    // typed. Only a show made by the program resets the form.
    if (event->spontaneous())
        return;
    txtEsecutore->clear();
    txtCCP->clear();
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    // Setting the year also fires the textChanged handler, which fills both year labels.
    txtAnno->setText(yearly::currentYear());
    txtEsecutore->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuRiepCosti::closeEvent(QCloseEvent *event)
{
    // Whatever closes the window, the main menu comes back and the close is always accepted.
    showMainMenu();
    event->accept();
}

void TfrmMenuRiepCosti::btnVisualizzaClick()
{
    QString dal, al;
    // The check fills `dal` and `al` (dd/mm/yyyy) from the year and the four pickers. They are
    // copied to the hidden labels even when the check fails.
    const contratti::Esito e = contratti::controllaPeriodo(txtAnno->text(), txtGiornoInizio->currentText(),
                                                           txtMeseInizio->currentText(), txtGiornoFine->currentText(),
                                                           txtMeseFine->currentText(), dal, al);
    lblDataInizio->setText(dal);
    lblDataFine->setText(al);
    // On a failed check the waiting text goes away and the message shows with the kind the check
    // chose. Focus moves to the child it names, but only if such a child exists.
    if (e.failed) {
        lblAttendere->hide();
        platform::showMessage(e.kind, e.message, this);
        if (!e.focus.isEmpty())
            if (QWidget *w = findChild<QWidget *>(e.focus))
                w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only a checked period reaches this line, so the path always belongs to a valid year.
    lblFile->setText(contratti::archivePath(txtAnno->text()));
    auto dlg = std::make_unique<TfrmRiepCosti>(this);
    dlg->lblFile->setText(text::trim(lblFile->text()));
    // The filters go over as typed; TfrmRiepCosti trims them itself.
    dlg->codFisc = txtEsecutore->text();
    dlg->targa = txtCCP->text();
    dlg->dal = dal;
    dlg->al = al;
    // Blocks until the list closes; the dialog is destroyed when `dlg` goes out of scope.
    platform::execModal(dlg.get());
    // The waiting text stays while the list is open.
    lblAttendere->hide();
}

void TfrmMenuRiepCosti::impCodFiscClick()
{
    // The customer lookup gets kTag in lblMemory, the tag this window's customer delivery is
    // registered under.
    auto dlg = std::make_unique<TfrmTrovaClienti>(this);
    dlg->lblMemory->setText(kTag);
    platform::execModal(dlg.get());
}

void TfrmMenuRiepCosti::Image1Click()
{
    // The same as impCodFiscClick for the vehicle lookup, whose delivery fills the plate box.
    auto dlg = std::make_unique<TfrmTrovaAutomezzi>(this);
    dlg->lblMemory->setText(kTag);
    platform::execModal(dlg.get());
}
