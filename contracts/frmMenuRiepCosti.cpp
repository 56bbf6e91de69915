#include "contracts/frmMenuRiepCosti.h"

#include "bookings/PrenotazioneRecord.h"
#include "common/Text.h"
#include "common/YearlyFile.h"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

screens::Screen<TfrmMenuRiepCosti> frmMenuRiepCosti{"frmMenuRiepCosti"};

namespace {

const QString kTag = QStringLiteral("menuriepcosti");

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
    c->setCompleter(nullptr);
    kit::setTypingRule(c->lineEdit(), kit::TypingRule{[](QChar) { return false; }, false, -1});
    auto keys = [c](QObject *, QEvent *e) {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Backspace || k == Qt::Key_Delete) {
                c->setCurrentIndex(-1);
                c->setEditText(QString());
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            if (c->findText(text::trim(c->currentText()), Qt::MatchFixedString) < 0)
                c->setEditText(QString());
        }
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
    setStyleSheet(QStringLiteral("TfrmMenuRiepCosti { background: #DCE6F0; } QLabel { font: 13px 'Tahoma'; }"));
    auto *outer = new QVBoxLayout(this);
    auto *box = kit::named(new QWidget(this), QStringLiteral("panContenitore"));
    box->setMaximumWidth(900);
    auto *g = new QGridLayout(box);
    g->setVerticalSpacing(10);

    txtAnno = kit::named(new QLineEdit(box), QStringLiteral("txtAnno"));
    kit::setTypingRule(txtAnno, kit::digitsOnly(4));
    txtAnno->setFixedWidth(80);
    txtEsecutore = kit::named(new QLineEdit(box), QStringLiteral("txtEsecutore"));
    txtCCP = kit::named(new QLineEdit(box), QStringLiteral("txtCCP"));
    for (QLineEdit *e : {txtEsecutore, txtCCP})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            const QString fixed = text::upperAZ(text::trim(t));
            if (fixed != t)
                e->setText(fixed);
        });
    impCodFisc = kit::pictureButton(box, QStringLiteral("impCodFisc"), QString(), style()->standardIcon(QStyle::SP_ArrowRight));
    Image1 = kit::pictureButton(box, QStringLiteral("Image1"), QString(), style()->standardIcon(QStyle::SP_ArrowRight));
    txtGiornoInizio = elenco(box, QStringLiteral("txtGiornoInizio"), giorni());
    txtMeseInizio = elenco(box, QStringLiteral("txtMeseInizio"), prenotazioni::monthNames());
    txtGiornoFine = elenco(box, QStringLiteral("txtGiornoFine"), giorni());
    txtMeseFine = elenco(box, QStringLiteral("txtMeseFine"), prenotazioni::monthNames());
    lblAnnoInizio = anno(box, QStringLiteral("lblAnnoInizio"));
    lblAnnoFine = anno(box, QStringLiteral("lblAnnoFine"));
    lblDataInizio = kit::label(QString(), this, QStringLiteral("lblDataInizio"));
    lblDataFine = kit::label(QString(), this, QStringLiteral("lblDataFine"));
    lblFile = kit::label(QString(), this, QStringLiteral("lblFile"));
    for (QLabel *l : {lblDataInizio, lblDataFine, lblFile})
        l->hide();
    lblAttendere = kit::label(QStringLiteral("Caricamento riepilogo in corso. Attendere..."), box, QStringLiteral("lblAttendere"));
    lblAttendere->hide();
    btnVisualizza = kit::named(new QPushButton(QStringLiteral("Visualizza riepilogo"), box), QStringLiteral("btnVisualizza"));
    btnEsci = kit::named(new QPushButton(QStringLiteral("Esci"), box), QStringLiteral("btnEsci"));

    int r = 0;
    g->addWidget(kit::label(QStringLiteral("Indicare l'anno solare di interesse, il codice fiscale del cliente e/o la "
                                           "targa del veicolo noleggiato."), box), r++, 0, 1, 4);
    g->addWidget(kit::label(QStringLiteral("Anno:"), box), r, 0);
    g->addWidget(txtAnno, r++, 1, 1, 3, Qt::AlignLeft);
    g->addWidget(kit::label(QStringLiteral("Codice Fiscale Cliente:"), box), r, 0);
    g->addWidget(txtEsecutore, r, 1, 1, 2);
    g->addWidget(impCodFisc, r++, 3);
    g->addWidget(kit::label(QStringLiteral("Targa veicolo noleggiato:"), box), r, 0);
    g->addWidget(txtCCP, r, 1, 1, 2);
    g->addWidget(Image1, r++, 3);
    g->addWidget(kit::label(QStringLiteral("Per ottenere il riepilogo di tutti gli importi incassati nell'intervallo di "
                                           "tempo, lasciare in bianco i campi di ricerca soprastanti."), box), r++, 0, 1, 4);
    g->addWidget(kit::label(QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare in base "
                                           "alla data di stipula dei contratti di noleggio."), box), r++, 0, 1, 4);
    auto gruppo = [box](const QString &titolo, QComboBox *giorno, QComboBox *mese, QLabel *anno) {
        auto *gb = new QGroupBox(titolo, box);
        auto *h = new QHBoxLayout(gb);
        h->addWidget(kit::label(QStringLiteral("Giorno:"), gb));
        giorno->setParent(gb);
        h->addWidget(giorno);
        h->addWidget(kit::label(QStringLiteral("Mese:"), gb));
        mese->setParent(gb);
        mese->setMinimumWidth(130);
        giorno->setMinimumWidth(56);
        h->addWidget(mese, 1);
        anno->setParent(gb);
        h->addWidget(anno);
        return gb;
    };
    g->addWidget(gruppo(QStringLiteral(" Data inizio intervallo: "), txtGiornoInizio, txtMeseInizio, lblAnnoInizio), r, 0, 1, 2);
    g->addWidget(gruppo(QStringLiteral(" Data fine intervallo: "), txtGiornoFine, txtMeseFine, lblAnnoFine), r++, 2, 1, 2);
    g->addWidget(lblAttendere, r++, 0, 1, 4);
    for (int c = 0; c < 4; ++c)
        g->setColumnStretch(c, 1);
    for (QLabel *l : box->findChildren<QLabel *>())
        l->setWordWrap(l->text().size() > 60);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnVisualizza);
    buttons->addWidget(btnEsci);
    g->addLayout(buttons, r++, 0, 1, 4);
    outer->addStretch(1);
    auto *h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(box, 4);
    h->addStretch(1);
    outer->addLayout(h);
    outer->addStretch(1);

    kit::enterChain({txtAnno, txtEsecutore, txtCCP, txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine, btnVisualizza});
    connect(txtAnno, &QLineEdit::textChanged, this, [this] {
        lblAnnoInizio->setText(text::trim(txtAnno->text()));
        lblAnnoFine->setText(text::trim(txtAnno->text()));
    });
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

    clienti::consegne().add(kTag, [](const ClienteRecord &r, qint64) {
        if (frmMenuRiepCosti)
            frmMenuRiepCosti->txtEsecutore->setText(r.CodFisc.get());
    });
    autoparco::consegne().add(kTag, [](const AutomezzoRecord &r, qint64) {
        if (frmMenuRiepCosti)
            frmMenuRiepCosti->txtCCP->setText(r.Targa.get());
    });
}

TfrmMenuRiepCosti::~TfrmMenuRiepCosti()
{
    clienti::consegne().remove(kTag);
    autoparco::consegne().remove(kTag);
}

void TfrmMenuRiepCosti::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    txtEsecutore->clear();
    txtCCP->clear();
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    txtAnno->setText(yearly::currentYear());
    txtEsecutore->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuRiepCosti::closeEvent(QCloseEvent *event)
{
    showMainMenu();
    event->accept();
}

void TfrmMenuRiepCosti::btnVisualizzaClick()
{
    QString dal, al;
    const contratti::Esito e = contratti::controllaPeriodo(txtAnno->text(), txtGiornoInizio->currentText(),
                                                           txtMeseInizio->currentText(), txtGiornoFine->currentText(),
                                                           txtMeseFine->currentText(), dal, al);
    lblDataInizio->setText(dal);
    lblDataFine->setText(al);
    if (e.failed) {
        lblAttendere->hide();
        platform::showMessage(e.kind, e.message, this);
        if (!e.focus.isEmpty())
            if (QWidget *w = findChild<QWidget *>(e.focus))
                w->setFocus(Qt::OtherFocusReason);
        return;
    }
    lblFile->setText(contratti::archivePath(txtAnno->text()));
    auto dlg = std::make_unique<TfrmRiepCosti>(this);
    dlg->lblFile->setText(text::trim(lblFile->text()));
    platform::execModal(dlg.get());
    lblAttendere->hide();
}

void TfrmMenuRiepCosti::impCodFiscClick()
{
    auto dlg = std::make_unique<TfrmTrovaClienti>(this);
    dlg->lblMemory->setText(kTag);
    platform::execModal(dlg.get());
}

void TfrmMenuRiepCosti::Image1Click()
{
    auto dlg = std::make_unique<TfrmTrovaAutomezzi>(this);
    dlg->lblMemory->setText(kTag);
    platform::execModal(dlg.get());
}
