/*
 * Fixture for the booking editor tests. Each test gets a new TfrmPrenotazioni, shown and made the
 * active window, which TearDown deletes. Helpers open a year, fill in a booking that passes every
 * check, and report which control holds the focus.
 */
#pragma once
#include "bookings/frmPrenotazioni.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <ostream>

// Lets googletest print a QString in a failure message as quoted text rather than as raw bytes.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class BookingEditorTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        frmPrenotazioni = new TfrmPrenotazioni();
        w = frmPrenotazioni;
        w->show();
        // QApplication::focusWidget, which focused and focusName read, reports a focus only inside
        // the active window.
        QApplication::setActiveWindow(w);
        testsupport::processEvents();
    }
    void TearDown() override
    {
        delete frmPrenotazioni;
        frmPrenotazioni = nullptr;
        RotalisTest::TearDown();
    }

    // Types the year and presses Apri, as the prompt expects.
    void openYear(const QString &year = QStringLiteral("2026"))
    {
        w->txtAnno->setText(year);
        w->btnApriClick();
    }
    // A booking that passes every check: 5 to 7 March.
    void fillValid()
    {
        w->txtGiornoRit->setEditText("05");
        w->txtMeseRit->setEditText("Marzo");
        w->txtOreRit->setEditText("09");
        w->txtMinutiRit->setEditText("30");
        w->txtGiornoRic->setEditText("07");
        w->txtMeseRic->setEditText("Marzo");
        w->txtOreRic->setEditText("18");
        w->txtMinutiRic->setEditText("00");
        w->txtSedeRit->setText("Roma");
        w->txtSedeRic->setText("Milano");
        w->txtVeicolo->setText("Autovettura");
        w->txtMarca->setText("Fiat");
        w->txtModello->setText("Panda");
        w->txtColore->setText("Rosso");
        w->txtPosti->setText("5");
        w->txtTarga->setText("AB123CD");
        w->txtAlimentazione->setText("Benzina");
        w->txtCliente->setText("Rossi Mario");
        w->txtCodFisc->setText("RSSMRA80A01H501U");
        w->txtRecapito->setText("06 1234567");
        w->txtTelCel->setText("3331234567");
        w->txtEmail->setText("mario@example.it");
    }
    // True when the named control (or the edit inside it) has the focus.
    bool focused(const QString &name) const
    {
        QWidget *target = w->findChild<QWidget *>(name);
        QWidget *f = QApplication::focusWidget();
        // Checking isAncestorOf covers combo boxes, where the focus is on the line edit inside the
        // combo.
        return target && f && (f == target || target->isAncestorOf(f));
    }
    QString focusName() const
    {
        QWidget *f = QApplication::focusWidget();
        // Maps a combo's inner edit to the combo itself, so the name returned matches the txt*
        // controls the tests name.
        if (f && qobject_cast<QComboBox *>(f->parentWidget()))
            f = f->parentWidget();
        return f ? f->objectName() : QString();
    }

    TfrmPrenotazioni *w = nullptr;
};
