#pragma once
// The deadline application: the menu screen and its four list dialogs, one
// per deadline kind, listing the vehicles whose deadline is past or falls in
// the next seven days.
#include "common/ui/ListDialog.h"
#include "common/ui/Screens.h"
#include "fleet/ListeAutomezzi.h"
#include "platform/Clock.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

// The list dialog shared by the four twins: filled when shown, sorted, no
// find box, no hand-back.
class TfrmScadenzeBase : public lists::ArchiveListDialog<AutomezzoRecord>
{
    Q_OBJECT
public:
    TfrmScadenzeBase(QWidget *owner, autoparco::Scadenza kind);

    QLabel *lblTitolo;
    autoparco::Scadenza kind() const { return m_kind; }

protected:
    // The day the list is checked against: the day of the opening.
    void showEvent(QShowEvent *event) override;

private:
    autoparco::Scadenza m_kind;
    QDate m_oggi = platform::today();
};

class TfrmScadRevisione : public TfrmScadenzeBase
{
    Q_OBJECT
public:
    explicit TfrmScadRevisione(QWidget *owner = nullptr) : TfrmScadenzeBase(owner, autoparco::Scadenza::Revisione) {}
};
class TfrmScadTagliando : public TfrmScadenzeBase
{
    Q_OBJECT
public:
    explicit TfrmScadTagliando(QWidget *owner = nullptr) : TfrmScadenzeBase(owner, autoparco::Scadenza::Tagliando) {}
};
class TfrmScadAssicurazione : public TfrmScadenzeBase
{
    Q_OBJECT
public:
    explicit TfrmScadAssicurazione(QWidget *owner = nullptr)
        : TfrmScadenzeBase(owner, autoparco::Scadenza::Assicurazione)
    {}
};
class TfrmScadBollo : public TfrmScadenzeBase
{
    Q_OBJECT
public:
    explicit TfrmScadBollo(QWidget *owner = nullptr) : TfrmScadenzeBase(owner, autoparco::Scadenza::Bollo) {}
};

// The menu screen.
class TfrmMenuScadenze : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuScadenze(QWidget *parent = nullptr);
    ~TfrmMenuScadenze() override;

    QPushButton *btnRevisione, *btnTagliando, *btnAssicurazione, *btnBollo;
    QToolButton *icoRevisione, *icoTagliando, *icoAssicurazione, *icoBollo;
    QToolButton *imgGuida, *imgEsci;

    void apriLista(autoparco::Scadenza kind);
    void imgGuidaClick();
    // The help page's text (paragraphs joined by "\r\n\r\n").
    static QString testoGuida();

protected:
    void closeEvent(QCloseEvent *e) override;
};

extern screens::Screen<TfrmMenuScadenze> frmMenuScadenze;
