#pragma once
// The guide window: a title and a help text, with a link to the PDF guide.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmGuida : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner);

    QLabel *imgTestata;
    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    QPushButton *cmdChiudi;
    QLabel *imgPDF;
    QLabel *lnkWeb;

    // Writes the help text (paragraphs joined by "\r\n\r\n") into txtGuida.
    void setGuida(const QString &testo);
    // Shows the guide for a caller: title and text, modal, then gone.
    static void mostra(QWidget *owner, const QString &titolo, const QString &testo);

    void lnkWebClick();

protected:
    void showEvent(QShowEvent *event) override;
};
