/*
 * Builds the deadline menu screen and the four list dialogs it opens. Each dialog is the shared
 * list base set up by kind: a text table gives its object name, caption, print title and
 * instruction. Two hooks tell the base how to turn a vehicle into a list line and whether to keep
 * it. The keep test compares the vehicle's deadline with the date stored when the dialog is shown.
 * The menu creates the dialog matching the pressed button, runs it modally and destroys it on
 * return; closing the menu goes back to the main menu.
 */
#include "fleet/frmScadenze.h"

#include "dialogs/frmGuida.h"
#include "common/ui/Screens.h"
#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "platform/Clock.h"
#include "platform/ui/Modal.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>
#include <vector>

// The single menu instance; the destructor below clears it.
screens::Screen<TfrmMenuScadenze> frmMenuScadenze{"frmMenuScadenze"};

namespace {

struct Testi
{
    const char *name;
    const char *caption;
    const char *print;
    const char *note;
};

const Testi &testi(autoparco::Scadenza k)
{
    // The table is indexed by int(k), so its rows follow the enumerators Revisione, Tagliando,
    // Assicurazione, Bollo from 0 upwards; reordering either side breaks the match.
    static const Testi t[4] = {
        {"frmScadRevisione", " Veicoli con revisione in scadenza o scaduta", "Veicoli con revisione in scadenza o scadute",
         "Il presente riepilogo visualizza le revisioni scadute o in scadenza nei prossimi 7 giorni"},
        {"frmScadTagliando", " Veicoli con tagliando in scadenza o scaduto", "Veicoli con tagliando in scadenza o scaduto",
         "Il presente riepilogo visualizza i tagliandi scaduti o in scadenza nei prossimi 7 giorni"},
        {"frmScadAssicurazione", " Veicoli con assicurazione in scadenza o scaduta",
         "Veicoli con assicurazione in scadenza o scadute",
         "Il presente riepilogo visualizza le assicurazioni scadute o in scadenza nei prossimi 7 giorni"},
        {"frmScadBollo", " Veicoli con bollo in scadenza o scaduto", "Veicoli con bollo in scadenza o scaduto",
         "Il presente riepilogo visualizza i bolli scaduti o in scadenza nei prossimi 7 giorni"},
    };
    return t[int(k)];
}

} // namespace

lists::ListSettings impostazioni(autoparco::Scadenza kind)
{
    const Testi &t = testi(kind);
    lists::ListSettings s;
    s.hasFilters = false;
    s.printTitle = QString::fromUtf8(t.print);
    // countText is left null and filters are off; the print title and the instruction line come
    // from the table.
    s.countText = nullptr;
    s.instruction = QString::fromUtf8(t.note);
    return s;
}

TfrmScadenzeBase::TfrmScadenzeBase(QWidget *owner, autoparco::Scadenza kind)
    : ArchiveListDialog(owner, QString::fromLatin1(testi(kind).name), QString::fromUtf8(testi(kind).caption),
                        impostazioni(kind)),
      m_kind(kind)
{
    archivePath = autoparco::archivePath;
    // kind is captured by value, so each dialog formats lines for its own deadline only.
    lineOf = [kind](const AutomezzoRecord &r, lists::ListLine &l) { autoparco::lineaScadenza(r, kind, l); };
    // Checked against the day of each opening; a deadline that is not a date
    // passes that vehicle over and the scan goes on.
    accept = [this, kind](const AutomezzoRecord &r) { return autoparco::inScadenza(r, kind, m_oggi); };
    // The base's find controls are hidden, so these lists offer no search.
    txtTrova->hide();
    btnTrova->hide();
    // The banner text is the caption, trimmed of its leading space and passed through
    // text::upperAZ.
    lblTitolo = kit::label(text::upperAZ(text::trim(windowTitle())), this, QStringLiteral("lblTitolo"));
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setStyleSheet(QStringLiteral("QLabel { background: #FF8C00; color: white; font: bold 16px 'Verdana'; padding: 8px; }"));
    // The banner goes first only when the base's layout is a QVBoxLayout; otherwise it is created
    // but added to no layout.
    if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
        box->insertWidget(0, lblTitolo);
}

void TfrmScadenzeBase::showEvent(QShowEvent *event)
{
    // The date is taken before the base's showEvent, which fills the list, so the whole scan uses
    // today. A spontaneous re-show keeps the earlier date, and before the first show the
    // construction-time default applies.
    if (!event->spontaneous())
        m_oggi = platform::today();
    ArchiveListDialog::showEvent(event);
}

TfrmMenuScadenze::TfrmMenuScadenze(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuScadenze"));
    setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0 - Scadenze Imminenti"));
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout();
    auto *title = kit::label(QStringLiteral("SCADENZE IMMINENTI"), this, QStringLiteral("imgTitolo"));
    title->setStyleSheet(QStringLiteral("QLabel { color: #FF8C00; font: bold 28px 'Verdana'; }"));
    top->addWidget(title);
    top->addStretch(1);
    imgGuida = kit::pictureButton(this, QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                  style()->standardIcon(QStyle::SP_DialogHelpButton));
    imgEsci = kit::pictureButton(this, QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                                 style()->standardIcon(QStyle::SP_DialogCloseButton));
    top->addWidget(imgGuida);
    top->addWidget(imgEsci);
    root->addLayout(top);
    root->addSpacing(20);
    auto *istr = kit::label(QStringLiteral("Premi il pulsante relativo al tipo di scadenze imminenti da riepilogare."),
                            this, QStringLiteral("lblIstruzioni"));
    istr->setStyleSheet(QStringLiteral("QLabel { font: 16px 'Verdana'; }"));
    root->addWidget(istr, 0, Qt::AlignHCenter);
    root->addSpacing(20);

    auto *grid = new QGridLayout();
    grid->setVerticalSpacing(18);
    grid->setHorizontalSpacing(16);
    // Each row binds a member button and icon through pointers, together with its label, icon and
    // deadline kind, so one loop builds all four rows.
    const struct
    {
        QPushButton **btn;
        QToolButton **ico;
        const char *name, *ico_name, *text;
        QStyle::StandardPixmap pix;
        autoparco::Scadenza kind;
    } rows[4] = {
        {&btnRevisione, &icoRevisione, "btnRevisione", "icoRevisione", "REVISIONE", QStyle::SP_FileDialogDetailedView,
         autoparco::Scadenza::Revisione},
        {&btnTagliando, &icoTagliando, "btnTagliando", "icoTagliando", "TAGLIANDO", QStyle::SP_BrowserReload,
         autoparco::Scadenza::Tagliando},
        {&btnAssicurazione, &icoAssicurazione, "btnAssicurazione", "icoAssicurazione", "ASSICURAZIONE",
         QStyle::SP_MessageBoxWarning, autoparco::Scadenza::Assicurazione},
        {&btnBollo, &icoBollo, "btnBollo", "icoBollo", "BOLLO", QStyle::SP_FileIcon, autoparco::Scadenza::Bollo},
    };
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(rows[i].text), this);
        b->setObjectName(QString::fromLatin1(rows[i].name));
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumSize(360, 56);
        b->setStyleSheet(QStringLiteral("QPushButton { background: #FFA500; color: white; font: bold 20px 'Verdana'; "
                                        "border: none; border-radius: 6px; } QPushButton:hover { background: #FFB732; }"));
        *rows[i].btn = b;
        auto *ico = kit::pictureButton(this, QString::fromLatin1(rows[i].ico_name), QString(),
                                       style()->standardIcon(rows[i].pix));
        ico->setIconSize(QSize(40, 40));
        *rows[i].ico = ico;
        grid->addWidget(ico, i, 0);
        grid->addWidget(b, i, 1);
        // k is copied per row, so each lambda opens its own list; the text button and its icon do
        // the same thing.
        const autoparco::Scadenza k = rows[i].kind;
        connect(b, &QPushButton::clicked, this, [this, k] { apriLista(k); });
        connect(ico, &QToolButton::clicked, this, [this, k] { apriLista(k); });
    }
    auto *center = new QHBoxLayout();
    center->addStretch(1);
    center->addLayout(grid);
    center->addStretch(1);
    root->addLayout(center);
    root->addStretch(1);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmMenuScadenze::imgGuidaClick);
    // Esci goes through close(), and so through closeEvent and back to the main menu.
    connect(imgEsci, &QToolButton::clicked, this, &QWidget::close);
    kit::noAutoDefault(this);
}

TfrmMenuScadenze::~TfrmMenuScadenze()
{
    // The global handle is cleared only while it still points here, so a later lookup does not
    // reach a destroyed widget.
    if (frmMenuScadenze == this)
        frmMenuScadenze = nullptr;
}

void TfrmMenuScadenze::apriLista(autoparco::Scadenza kind)
{
    // The concrete subclass fixes the kind. The unique_ptr deletes the dialog as soon as the modal
    // run returns, so each press builds a fresh list.
    std::unique_ptr<TfrmScadenzeBase> dlg;
    switch (kind) {
    case autoparco::Scadenza::Revisione: dlg = std::make_unique<TfrmScadRevisione>(this); break;
    case autoparco::Scadenza::Tagliando: dlg = std::make_unique<TfrmScadTagliando>(this); break;
    case autoparco::Scadenza::Assicurazione: dlg = std::make_unique<TfrmScadAssicurazione>(this); break;
    case autoparco::Scadenza::Bollo: dlg = std::make_unique<TfrmScadBollo>(this); break;
    }
    platform::execModal(dlg.get());
}

QString TfrmMenuScadenze::testoGuida()
{
    return QStringLiteral("L'applicazione tiene sotto controllo, per ogni veicolo, le scadenze della "
                          "revisione, del tagliando, del rinnovo dell'assicurazione e del pagamento del "
                          "bollo, a partire dai dati dell'archivio Parco Veicoli.\r\n\r\n"
                          "Premendo uno dei quattro pulsanti arancioni si visualizzano le revisioni, i "
                          "tagliandi, le assicurazioni o i bolli già scaduti o in scadenza nei prossimi 7 "
                          "giorni; l'elenco si può stampare.\r\n\r\n"
                          "Una volta assolta una scadenza, occorre aggiornare la scheda del veicolo "
                          "nell'archivio Parco Veicoli scrivendo la nuova data di scadenza al posto di "
                          "quella passata.");
}

void TfrmMenuScadenze::imgGuidaClick()
{
    TfrmGuida::mostra(this, QStringLiteral("App Scadenze Imminenti"), testoGuida());
}

void TfrmMenuScadenze::closeEvent(QCloseEvent *e)
{
    // Every close, from Esci or from the window, shows the main menu before the screen goes away.
    showMainMenu();
    e->accept();
}
