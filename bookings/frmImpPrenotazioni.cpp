#include "bookings/frmImpPrenotazioni.h"

#include "bookings/Prenotazioni.h"
#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/WindowKit.h"
#include "platform/ui/MessageBox.h"

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <utility>
#include <vector>

handback::Registry<PrenotazioneRecord> &prenotazioni::importazioni()
{
    static handback::Registry<PrenotazioneRecord> registry;
    return registry;
}

TfrmImpPrenotazioni::Ritorno TfrmImpPrenotazioni::ritornoPer(const QString &tag)
{
    return prenotazioni::importazioni().find(tag);
}

TfrmImpPrenotazioni::TfrmImpPrenotazioni(QWidget *owner)
    : ListaPrenotazioni(owner, QStringLiteral("frmImpPrenotazioni"),
                        QStringLiteral(" Importa dati da archivio annuale prenotazioni"),
                        QStringLiteral("Riepilogo prenotazione veicoli"), &s_ultimaRicerca)
{
    panAnno = kit::named(new QWidget(this), QStringLiteral("panAnno"));
    auto *v = new QVBoxLayout(panAnno);
    lblTitolo = kit::label(QStringLiteral("Importa dati da archivio annuale prenotazioni"), panAnno,
                           QStringLiteral("lblTitolo"));
    QFont tf(QStringLiteral("Arial"));
    tf.setPixelSize(18);
    tf.setBold(true);
    lblTitolo->setFont(tf);
    lblInfoAnno = kit::label(QStringLiteral("Indicare l'anno solare e premere Apri."), panAnno,
                             QStringLiteral("lblInfoAnno"));
    txtAnno = kit::named(new QLineEdit(panAnno), QStringLiteral("txtAnno"));
    kit::setTypingRule(txtAnno, kit::digitsOnly(4));
    txtAnno->setFixedWidth(100);
    QFont yf(QStringLiteral("Courier New"));
    yf.setPixelSize(20);
    yf.setBold(true);
    txtAnno->setFont(yf);
    btnApri = kit::named(new QPushButton(QStringLiteral("Apri"), panAnno), QStringLiteral("btnApri"));
    btnClose = kit::named(new QPushButton(QStringLiteral("Chiudi"), panAnno), QStringLiteral("btnClose"));
    btnNoCerca = kit::named(new QPushButton(QStringLiteral("Cerca"), panAnno), QStringLiteral("btnNoCerca"));
    btnNoCerca->setEnabled(false);
    lblInfo01 = kit::label(
        QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da una prenotazione."),
        panAnno, QStringLiteral("lblInfo01"));
    lblInfo02 = kit::label(QStringLiteral("N.B. Ciascun documento può importare i dati da una sola prenotazione."),
                           panAnno, QStringLiteral("lblInfo02"));
    lblFile = kit::label(QString(), panAnno, QStringLiteral("lblFile"));
    lblFile->hide();
    v->addWidget(lblTitolo);
    v->addSpacing(10);
    v->addWidget(lblInfoAnno);
    auto *row = new QHBoxLayout;
    row->addWidget(txtAnno);
    row->addWidget(btnApri);
    row->addStretch();
    v->addLayout(row);
    v->addSpacing(10);
    v->addWidget(lblInfo01);
    v->addWidget(lblInfo02);
    v->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnNoCerca);
    buttons->addWidget(btnClose);
    v->addLayout(buttons);
    v->addWidget(lblFile);
    if (auto *outer = qobject_cast<QBoxLayout *>(layout()))
        outer->insertWidget(0, panAnno);
    kit::noAutoDefault(this);

    archivePath = [this] { return text::trim(lblFile->text()); };
    kit::enterMovesTo(txtAnno, btnApri);
    connect(btnApri, &QPushButton::clicked, this, &TfrmImpPrenotazioni::btnApriClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    handBacksFrom(prenotazioni::importazioni());
}

void TfrmImpPrenotazioni::showEvent(QShowEvent *event)
{
    ListaPrenotazioni::showEvent(event);
    if (event->spontaneous())
        return;
    panAvvio->hide();
    panContainer->hide();
    panAnno->show();
    txtAnno->setText(yearly::currentYear());
    txtAnno->setFocus();
}

void TfrmImpPrenotazioni::btnApriClick()
{
    if (!yearly::validYear(txtAnno->text())) {
        platform::avviso(yearly::yearWarning(), this);
        txtAnno->setFocus();
        return;
    }
    lblFile->setText(prenotazioni::archivePath(txtAnno->text()));
    panAvvio->show();
    panContainer->hide();
    panAnno->hide();
    txtDataRit->setFocus();
}
