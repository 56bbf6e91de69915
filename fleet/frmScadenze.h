#pragma once
// The deadline application: the menu screen and its four list dialogs, one
// per deadline kind, listing the vehicles whose deadline is past or falls in
// the next seven days.
#include "fleet/ListeAutomezzi.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

// The list dialog shared by the four twins.
class TfrmScadenzeBase : public QDialog
{
    Q_OBJECT
public:
    TfrmScadenzeBase(QWidget *owner, autoparco::Scadenza kind);

    QLabel *lblTitolo;
    QListWidget *lstRecords;
    QLabel *lblNota;
    QPushButton *btnChiudi, *btnStampa;

    autoparco::Scadenza kind() const { return m_kind; }
    QString printTitle() const;
    // Scans the archive against today's date and fills the list.
    void riempi();
    void btnStampaClick();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    autoparco::Scadenza m_kind;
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

protected:
    void closeEvent(QCloseEvent *e) override;
};

extern TfrmMenuScadenze *frmMenuScadenze;
