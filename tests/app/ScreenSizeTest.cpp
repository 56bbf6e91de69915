// Every screen and dialog on a 1366x768 display. Each screen of the registry,
// each editor again once its year is open, and each dialog its commands open
// is given the area a maximised window gets there; the window must fit and
// every command it shows must lie inside it, or inside a scroll area that
// brings it into view. Screens added to the registry, and the dialogs their
// commands open, are checked without a line here.
// Each editor's boxes, filled with realistic texts at their longest (a name
// of 30 characters, an address, a make and model or a vehicle's owner of 40,
// a colour of 20, a tax code, a date, an amount as wide as its field...),
// must show those texts whole at that size.
#include "app/ui/Screens.h"
#include "platform/ui/Modal.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolButton>

#include <set>

namespace {

using testsupport::fitToDisplay;
using testsupport::kDisplay;

// The photo windows size the picture from the screen they are on (the
// screen less a margin), whatever that screen is: not judged here.
const std::set<QString> kScreenSized = {QStringLiteral("frmZoom"), QStringLiteral("frmSlideshow_Automezzi")};

// Where `control` cannot be seen in `window` with the window at most as large
// as the display: empty when it can be seen whole, or scrolled into view.
QString whereHidden(QWidget *control, QWidget *window)
{
    QRect r = control->rect();
    QWidget *x = control;
    while (x != window) {
        QWidget *p = x->parentWidget();
        r.translate(x->pos());
        auto *area = p->parentWidget() ? qobject_cast<QScrollArea *>(p->parentWidget()) : nullptr;
        if (area && area->viewport() == p && area->widget() == x) {
            // Inside the scrolled content the scroll bars reach it; from
            // here on the visible viewport is what must lie in the window.
            if (!x->rect().contains(r.translated(-x->pos())))
                return QStringLiteral("outside the content of %1").arg(area->objectName());
            r = p->rect();
        } else if (!p->rect().contains(r)) {
            return QStringLiteral("cut off by %1 (%2 %3x%4)")
                .arg(p->objectName(), QString::fromLatin1(p->metaObject()->className()))
                .arg(p->width())
                .arg(p->height());
        }
        x = p;
    }
    const QRect visible(QPoint(0, 0), window->size().boundedTo(kDisplay));
    if (!visible.contains(r))
        return QStringLiteral("at %1,%2 %3x%4, beyond the display").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return QString();
}

// The commands a window shows: its push and tool buttons.
std::vector<QPointer<QAbstractButton>> commandsOf(QWidget *window)
{
    std::vector<QPointer<QAbstractButton>> list;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if ((qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b)) && b->window() == window &&
            b->isVisibleTo(window))
            list.emplace_back(b);
    return list;
}

void expectUsable(QWidget *window, const char *when)
{
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(window->objectName(), QLatin1String(when)).toStdString());
    fitToDisplay(window);
    EXPECT_LE(window->width(), kDisplay.width());
    EXPECT_LE(window->height(), kDisplay.height());
    const auto commands = commandsOf(window);
    EXPECT_FALSE(commands.empty()) << "no command shown";
    for (QAbstractButton *b : commands) {
        const QString why = whereHidden(b, window);
        EXPECT_TRUE(why.isEmpty()) << b->objectName().toStdString() << " \"" << b->text().toStdString()
                                   << "\": " << why.toStdString();
    }
}

// Presses every command of the window but its exit; the dialogs they open
// are checked by the modal seam.
void pressEveryCommand(QWidget *window)
{
    for (const QPointer<QAbstractButton> &b : commandsOf(window)) {
        if (!b || !b->isVisibleTo(window) || !b->isEnabled() || b->objectName().contains(QLatin1String("Esci")))
            continue;
        b->click();
        testsupport::processEvents();
    }
}

std::vector<QWidget *> shownScreens()
{
    std::vector<QWidget *> list;
    for (QWidget *s : allScreens())
        if (!s->isHidden())
            list.push_back(s);
    return list;
}

void hideAll()
{
    for (QWidget *s : allScreens())
        s->hide();
}

class ScreenSize : public testsupport::ScreensTest
{
};

// Realistic texts of each kind, at their longest.
const char *const kNome30 = "D'Angelo Maria Grazia Rossetti";
const char *const kDitta = "Autonoleggio D'Angelo S.r.l.";
const char *const kCodFisc = "DNGMGR80A41H501U";
const char *const kPartitaIva = "01234567890";
const char *const kTarga = "AB123CD";
const char *const kData = "31/12/2026";
const char *const kOra = "23:45";
const char *const kTelefono = "+39 333 1234567";
const char *const kEmail = "mariagrazia.dangelo@outlook.it";
const char *const kIban = "IT60X0542811101000000123456";
const char *const kImporto10 = "1234567,89";
const char *const kImporto15 = "123456789012,34";
const char *const kIndirizzo40 = "Piazza Giuseppe Garibaldi 117, Fiumicino";
const char *const kMarca40 = "Mercedes-Benz Sprinter 316 CDI Maxi T.43";
const char *const kColore20 = "Rosso Passione metal";
const char *const kProprietario40 = "Noleggi Veicoli Commerciali Rossi S.r.l.";

struct Contenuto
{
    const char *box;
    const char *text;
};

// Each editor, the screen that opens it, and its boxes with the text each
// must show whole.
struct Editore
{
    const char *screen;
    const char *editor;
    std::vector<Contenuto> boxes;
};

// The boxes the contract editor and the return-report editor both show.
std::vector<Contenuto> caselleContratto()
{
    return {{"txtDitta", kDitta}, {"txtData", kData}, {"txtCliente", kNome30}, {"txtSesso", "F"},
            {"txtProvRes", "RM"}, {"txtCapRes", "00184"}, {"txtCodFisc", kCodFisc}, {"txtRecapito", kTelefono},
            {"txtDataNasc", "01/02/1980"}, {"txtProvNasc", "RM"}, {"txtNumPat", "U1AB12345C"},
            {"txtDataRil", kData}, {"txtDataSca", kData}, {"txtConducente", kNome30}, {"txtTarga", kTarga},
            {"txtDataInizio", kData}, {"txtOraInizio", kOra}, {"txtDataFine", kData}, {"txtOraFine", kOra},
            {"txtTotGiorni", "365"}, {"txtKmParte", "123456"}, {"txtKmRientro", "123456"},
            {"txtIndirizzoRes", kIndirizzo40}, {"txtMarca", kMarca40}, {"txtColore", kColore20},
            {"txtSedeRit", kIndirizzo40}, {"txtSedeRic", kIndirizzo40}};
}

std::vector<Contenuto> piu(std::vector<Contenuto> a, const std::vector<Contenuto> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Editore> &editori()
{
    static const std::vector<Editore> list = {
        {"frmClienti", "frmClienti",
         {{"txtCognome", "D'Angelo Bonaventura"}, {"txtNome", "Maria Grazia Immacolata"}, {"txtDitta", kDitta},
          {"txtSesso", "F"}, {"txtRecapito", kTelefono}, {"txtProvRes", "RM"}, {"txtCapRes", "00184"},
          {"txtDataNasc", "01/02/1980"}, {"txtProvNasc", "RM"}, {"txtTelCasa", kTelefono},
          {"txtTelUff", kTelefono}, {"txtTelCel", "3331234567"}, {"txtPec", "dangelo.mariagrazia@pec.it"},
          {"txtEmail", kEmail}, {"txtCodFisc", kCodFisc}, {"txtCarta", "4111111111111111"},
          {"txtScadeCarta", "12/2028"}, {"txtPartitaIva", kPartitaIva}, {"txtIban", kIban},
          {"txtNumPat", "U1AB12345C"}, {"txtDataRil", kData}, {"txtDataSca", kData}, {"txtCodiceDest", "ABC1234"}}},
        {"frmAutoparco", "frmAutoparco",
         {{"txtTarga", kTarga}, {"txtAnno", "2026"}, {"txtTelaio", "ZFA31200000123456"}, {"txtChilometri", "123456"},
          {"txtTelAssicuratore", kTelefono}, {"txtProprietario", kDitta}, {"txtAutista", kProprietario40},
          {"txtTelAutista", kTelefono}, {"txtMeccanico", kNome30}, {"txtTelMeccanico", kTelefono},
          {"txtScadRevisione", kData}, {"txtScadTagliando", kData}, {"txtScadAssicurazione", kData},
          {"txtScadBollo", kData}}},
        {"frmTariffario", "frmTariffario",
         {{"txtImporto", kImporto10}, {"txtPrezzoList", kImporto10}, {"txtCauzione", kImporto10},
          {"txtIban", kIban}, {"txtIntestatario", kNome30}}},
        {"frmPrenotazioni", "frmPrenotazioni",
         {{"txtTarga", kTarga}, {"txtCliente", kNome30}, {"txtCodFisc", kCodFisc}, {"txtRecapito", kTelefono},
          {"txtTelCel", "3331234567"}, {"txtEmail", kEmail}, {"txtGiornoRit", "31"}, {"txtMeseRit", "Settembre"},
          {"txtGiornoRic", "31"}, {"txtMeseRic", "Settembre"}}},
        {"frmContrattiRVD", "frmContrattiRVD",
         piu(caselleContratto(), {{"txtImporto", kImporto10}, {"txtTotale", kImporto10}, {"txtCauzione", kImporto10}})},
        {"frmVerbali_Riconsegna", "frmVerbali_Riconsegna", caselleContratto()},
        {"frmMulte", "frmMulte",
         {{"txtDitta", kDitta}, {"txtNomeCont", kNome30}, {"txtTelCont", kTelefono}, {"txtDataVerb", kData},
          {"txtDataNot", kData}, {"txtImporto", kImporto10}, {"txtProprietario", kDitta}, {"txtCliente", kNome30},
          {"txtProvRes", "RM"}, {"txtCapRes", "00184"}, {"txtRecapito", kTelefono}, {"txtDataNasc", "01/02/1980"},
          {"txtProvNasc", "RM"}, {"txtCodFisc", kCodFisc}, {"txtDataContratto", kData},
          {"txtDataInizio", kData}, {"txtOraInizio", kOra}, {"txtDataFine", kData}, {"txtOraFine", kOra},
          {"txtTarga", kTarga}, {"txtDataInf", kData}, {"txtOraInf", kOra}, {"txtData", kData},
          {"txtFirma", kNome30}, {"txtMarca", kMarca40}, {"txtModello", kColore20},
          {"txtIndirizzoRes", kIndirizzo40}}},
        {"frmMenuPreventivi", "frmPreventivi",
         {{"txtDitta", kDitta}, {"txtCapDitta", "00184"}, {"txtProvDitta", "RM"}, {"txtIvaDitta", kPartitaIva},
          {"txtCodFiscDitta", kPartitaIva}, {"txtCliente", kNome30}, {"txtCapCliente", "00184"},
          {"txtProvCliente", "RM"}, {"txtIvaCliente", kPartitaIva}, {"txtCodFiscCliente", kCodFisc},
          {"txtData", kData}, {"txtIban", kIban}, {"txtQuant01", "999,99"}, {"txtPrezzo01", kImporto10},
          {"txtPercSconto01", "100,00"}, {"txtPercIva", "22,00"}}},
        {"frmMagazzino", "frmMagazzino",
         {{"txtFornitore", kDitta}, {"txtRecapiti", kTelefono}, {"txtData", kData}, {"txtGiacenza", "1234567"},
          {"txtSottoscorta", "1234567"}, {"txtCosto", kImporto15}, {"txtValore", kImporto15},
          {"txtPrezzo", kImporto15}, {"txtPercIva", "22"}, {"txtPrezzo_con_Iva", kImporto15}}},
        {"frmPlanning", "frmPlanning", {{"txtTarga", kTarga}}},
    };
    return list;
}

// The width an edit box shows its text in, found as the box paints itself:
// the contents rectangle of its frame in its style, less its text margins and
// the 2 pixels it keeps clear on each side.
int innerWidth(QLineEdit *e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
    return r.width() - 2 * 2;
}

// Where the text does not show whole in the box: empty when it does. The box
// scrolls its text once the text and its caret pixel are wider than the
// inner width.
QString whereCut(QWidget *box, const QString &text)
{
    QLineEdit *e = qobject_cast<QLineEdit *>(box);
    if (auto *c = qobject_cast<QComboBox *>(box)) {
        c->setEditText(text);
        e = c->lineEdit();
    } else if (e) {
        e->setText(text);
    }
    if (!e)
        return QStringLiteral("not an edit box");
    testsupport::processEvents();
    const QFontMetrics fm = e->fontMetrics();
    const int needed = fm.horizontalAdvance(text) + 1;
    const int inner = innerWidth(e);
    if (needed <= inner)
        return QString();
    return QStringLiteral("needs %1 pixels, shows %2").arg(needed).arg(inner);
}

} // namespace

TEST_F(ScreenSize, EveryScreenOpenEditorAndDialogFitsA1366x768Display)
{
    std::set<QString> dialogs;
    platform::setModalHandler([&dialogs](QDialog *d) {
        dialogs.insert(d->objectName());
        if (!kScreenSized.count(d->objectName()))
            expectUsable(d, "opened by a command");
        return int(QDialog::Rejected);
    });

    const std::vector<QWidget *> screens = allScreens();
    ASSERT_FALSE(screens.empty());
    for (QWidget *screen : screens) {
        hideAll();
        showScreen(screen);
        expectUsable(screen, "as it opens");
        std::vector<QWidget *> working{screen};
        if (testsupport::openYear(screen)) {
            // "Apri" shows the year in place, or opens the screen that shows it.
            working = shownScreens();
            for (QWidget *s : working)
                expectUsable(s, "with the year open");
        }
        for (QWidget *s : working)
            pressEveryCommand(s);
    }
    hideAll();
    resetApplicationTerminated();

    // The commands reached the dialogs: lookups, exports, lists, checks.
    for (const char *name : {"frmTrovaClienti", "frmExpPrenotazioni", "frmListino", "frmCodFisc", "frmRiepMensilePren",
                             "frmAllegaCartella", "frmGuida"})
        EXPECT_TRUE(dialogs.count(QLatin1String(name))) << name;
}

TEST_F(ScreenSize, EveryEditorBoxShowsItsTypicalLongestTextWhole)
{
    platform::setModalHandler([](QDialog *) { return int(QDialog::Rejected); });
    for (const Editore &ed : editori()) {
        SCOPED_TRACE(ed.editor);
        hideAll();
        QWidget *screen = screenByName(QLatin1String(ed.screen));
        ASSERT_NE(screen, nullptr);
        showScreen(screen);
        testsupport::openYear(screen);
        QWidget *editor = screenByName(QLatin1String(ed.editor));
        ASSERT_NE(editor, nullptr);
        ASSERT_FALSE(editor->isHidden());
        fitToDisplay(editor);
        for (const Contenuto &c : ed.boxes) {
            QWidget *box = editor->findChild<QWidget *>(QLatin1String(c.box));
            ASSERT_NE(box, nullptr) << c.box;
            EXPECT_TRUE(box->isVisibleTo(editor)) << c.box;
            const QString why = whereCut(box, QString::fromUtf8(c.text));
            EXPECT_TRUE(why.isEmpty()) << c.box << " \"" << c.text << "\": " << why.toStdString();
        }
        // The texts in place, the window still fits the display.
        fitToDisplay(editor);
        EXPECT_LE(editor->minimumSizeHint().width(), kDisplay.width());
    }
    hideAll();
}
