#include "dialogs/frmCalendario.h"

#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace calendario {
namespace {
std::vector<std::pair<QString, Destinazione>> &destinazioni()
{
    static std::vector<std::pair<QString, Destinazione>> d;
    return d;
}
} // namespace

void registra(const QString &tag, Destinazione destinazione)
{
    for (auto &d : destinazioni()) {
        if (d.first == tag) {
            d.second = std::move(destinazione);
            return;
        }
    }
    destinazioni().emplace_back(tag, std::move(destinazione));
}

void registraCampo(const QString &tag, QLineEdit *campo)
{
    QPointer<QLineEdit> box(campo);
    registra(tag, [box](const QString &data) {
        if (box)
            box->setText(data);
    });
}

void rimuovi(const QString &tag)
{
    auto &d = destinazioni();
    for (auto it = d.begin(); it != d.end(); ++it) {
        if (it->first == tag) {
            d.erase(it);
            return;
        }
    }
}

bool conosce(const QString &tag)
{
    for (const auto &d : destinazioni())
        if (d.first == tag)
            return true;
    return false;
}

bool consegna(const QString &tag, const QString &data)
{
    for (const auto &d : destinazioni()) {
        if (d.first == tag) {
            if (d.second)
                d.second(data);
            return true;
        }
    }
    return false;
}

QString avvisoDataDigitata(const QString &testo)
{
    return QStringLiteral("Attenzione: il testo digitato (%1) non corrisponde a una data valida.\n\r\n\r"
                          "Indicare la data nella forma gg/mm/aaaa (ad esempio 18/12/2026), oppure sceglierla "
                          "nel calendario.")
        .arg(text::trim(testo));
}

bool carattereData(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'/' || c == u' ';
}

QChar carattereMostrato(QChar c)
{
    // The keypad's decimal key types "," on Italian layouts.
    return c == u'.' || c == u'-' || c == u',' ? QChar(u'/') : c;
}

} // namespace calendario

namespace {
// "dd/mm/yyyy" is ten characters; blanks may stand around the numbers.
kit::TypingRule regolaDataDigitata()
{
    kit::TypingRule regola{calendario::carattereData, false, 10};
    regola.shownAs = calendario::carattereMostrato;
    return regola;
}
} // namespace

TfrmCalendario::TfrmCalendario(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCalendario"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    root->setSpacing(10);

    auto *lblTitolo = kit::label(QStringLiteral("Importare una data:"), this, QStringLiteral("lblTitolo"));
    lblTitolo->setFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));
    root->addWidget(lblTitolo);

    // The date typed: "dd/mm/yyyy" at most, shown as it grows.
    auto *rigaDigitata = new QHBoxLayout;
    auto *lblDigitata = kit::label(QStringLiteral("Data digitata:"), this, QStringLiteral("lblDataDigitata"));
    txtDataDigitata = new QLineEdit(this);
    txtDataDigitata->setObjectName(QStringLiteral("txtDataDigitata"));
    txtDataDigitata->setFont(dlgkit::font(QStringLiteral("Verdana"), 12, false));
    txtDataDigitata->setPlaceholderText(QStringLiteral("gg/mm/aaaa"));
    txtDataDigitata->setFixedWidth(txtDataDigitata->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000000"))
                                   + 12);
    kit::setTypingRule(txtDataDigitata, regolaDataDigitata());
    lblDigitata->setBuddy(txtDataDigitata);
    rigaDigitata->addWidget(lblDigitata);
    rigaDigitata->addWidget(txtDataDigitata);
    rigaDigitata->addStretch(1);
    root->addLayout(rigaDigitata);

    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    // Names of months and days in Italian; the date itself is written by our
    // own DateText, never by the locale.
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setGridVisible(true);
    // Every year a typed date may mean can be shown.
    calAppuntamenti->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    // Digits typed on the calendar go into the typed date, never into the
    // calendar's own pop-up editor (which reads them by the locale).
    calAppuntamenti->setDateEditEnabled(false);
    calAppuntamenti->setSelectedDate(platform::today());
    root->addWidget(calAppuntamenti);

    lblMemory = kit::label(QString(), this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    btnImportaData = dlgkit::button(QStringLiteral("Importa"), this, QStringLiteral("btnImportaData"));
    btnAnnulla = dlgkit::button(QStringLiteral("Annulla"), this, QStringLiteral("btnAnnulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnImportaData);
    buttons->addWidget(btnAnnulla);
    root->addLayout(buttons);
    dlgkit::dialogFrame(this, QStringLiteral(" Importazione data"));

    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);

    connect(txtDataDigitata, &QLineEdit::textEdited, this, &TfrmCalendario::txtDataDigitataEdited);
    kit::onEnter(txtDataDigitata, [this] { btnImportaDataClick(); });
    // A date chosen in the calendar takes the place of the typed one.
    connect(calAppuntamenti, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_sincronizza)
            txtDataDigitata->clear();
    });
    connect(calAppuntamenti, &QCalendarWidget::clicked, this, [this] { txtDataDigitata->clear(); });
    if (auto *vista = calAppuntamenti->findChild<QAbstractItemView *>()) {
        kit::onEvent(vista, [this](QObject *, QEvent *e) {
            if (e->type() != QEvent::KeyPress)
                return false;
            auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                btnImportaDataClick();
                return true;
            }
            const Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
            const QString t = k->text();
            if (mods == Qt::NoModifier && t.size() == 1 && t[0] != u' '
                && calendario::carattereData(calendario::carattereMostrato(t[0]))) {
                // Typing on the calendar begins (or goes on with) a typed date.
                txtDataDigitata->setFocus(Qt::OtherFocusReason);
                txtDataDigitata->end(false);
                txtDataDigitata->insert(t);
                return true;
            }
            return false;
        });
    }
}

void TfrmCalendario::iniziaDigitazione(const QString &testo)
{
    txtDataDigitata->setText(kit::applyTypingRule(regolaDataDigitata(), testo));
    txtDataDigitataEdited();
    txtDataDigitata->end(false);
}

void TfrmCalendario::txtDataDigitataEdited()
{
    QDate d;
    if (conv::strToDate(txtDataDigitata->text(), d))
        mostraNelCalendario(d);
}

void TfrmCalendario::mostraNelCalendario(const QDate &data)
{
    m_sincronizza = true;
    calAppuntamenti->setSelectedDate(data);
    m_sincronizza = false;
}

void TfrmCalendario::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (txtDataDigitata->text().isEmpty()) {
        calAppuntamenti->setFocus(Qt::OtherFocusReason);
    } else {
        txtDataDigitata->setFocus(Qt::OtherFocusReason);
        txtDataDigitata->end(false);
    }
}

void TfrmCalendario::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Showing a dialog enters its focus box as a Tab would, which selects
    // the box's text: the next key typed must go after the digit that
    // opened the picker, not replace it.
    if (visible && focusWidget() == txtDataDigitata)
        txtDataDigitata->end(false);
}

void TfrmCalendario::btnImportaDataClick()
{
    QDate data = calAppuntamenti->selectedDate();
    const QString digitata = txtDataDigitata->text();
    if (!text::trim(digitata).isEmpty()) {
        // The date typed is the date received: never another one.
        if (!conv::strToDate(digitata, data)) {
            platform::avviso(calendario::avvisoDataDigitata(digitata), this);
            txtDataDigitata->setFocus(Qt::OtherFocusReason);
            txtDataDigitata->selectAll();
            return;
        }
        mostraNelCalendario(data);
    }
    // The tag as written: one with a blank around it is not known.
    if (calendario::consegna(lblMemory->text(), DateText(data)))
        accept();
}

void TfrmCalendario::btnAnnullaClick()
{
    reject();
}
