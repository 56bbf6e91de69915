#include "dialogs/frmCalendario.h"

#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/Clock.h"

#include <QCalendarWidget>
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

} // namespace calendario

TfrmCalendario::TfrmCalendario(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCalendario"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    root->setSpacing(10);

    auto *lblTitolo = kit::label(QStringLiteral("Importare una data:"), this, QStringLiteral("lblTitolo"));
    lblTitolo->setFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));
    root->addWidget(lblTitolo);

    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    // Names of months and days in Italian; the date itself is written by our
    // own DateText, never by the locale.
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setGridVisible(true);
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
}

void TfrmCalendario::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        calAppuntamenti->setFocus(Qt::OtherFocusReason);
}

void TfrmCalendario::btnImportaDataClick()
{
    // The tag as written: one with a blank around it is not known.
    if (calendario::consegna(lblMemory->text(), DateText(calAppuntamenti->selectedDate())))
        accept();
}

void TfrmCalendario::btnAnnullaClick()
{
    reject();
}
