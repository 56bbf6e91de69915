#pragma once
// The three windows of the quote document: print it, show it on screen or
// write it to "Preventivo.pdf". Each reads the quote editor's controls when
// its action button is pressed (the quote as it stands, saved or not) and
// puts the company logo on the page.
#include <QDialog>
#include <QImage>

class QPushButton;

class TfrmDocumentoPrev : public QDialog
{
    Q_OBJECT
public:
    enum class Uscita { Stampa, Anteprima, Pdf };

    // `editor` is the quote editor whose controls are printed.
    TfrmDocumentoPrev(QWidget *editor, Uscita uscita);

    QPushButton *btnStampa, *btnAnnulla;
    QImage imgLogo; // the company logo, loaded each time the window is shown
    QImage imgTemp; // the built-in logo, used when Logo.bmp cannot be loaded

    Uscita uscita() const { return m_uscita; }

    void btnStampaClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void creaPdf();
    QWidget *m_editor;
    Uscita m_uscita;
};

class TfrmStampaPrev : public TfrmDocumentoPrev
{
public:
    explicit TfrmStampaPrev(QWidget *editor = nullptr) : TfrmDocumentoPrev(editor, Uscita::Stampa) {}
};

class TfrmAnteprimaPrev : public TfrmDocumentoPrev
{
public:
    explicit TfrmAnteprimaPrev(QWidget *editor = nullptr) : TfrmDocumentoPrev(editor, Uscita::Anteprima) {}
};

class TfrmCrea_PDF_Prev : public TfrmDocumentoPrev
{
public:
    explicit TfrmCrea_PDF_Prev(QWidget *editor = nullptr) : TfrmDocumentoPrev(editor, Uscita::Pdf) {}
};
