#pragma once
// The stock update: adds a quantity to, or subtracts it from, the stock shown
// in the warehouse editor. "Applica e chiudi" hands the total back; nothing is
// stored until the article is saved.
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmGiacenza : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *owner = nullptr);

    QLineEdit *txtGiacenza = nullptr;
    QLabel *lblAggiunta = nullptr;
    QLineEdit *txtAggiunta = nullptr;
    QPushButton *btnTotale = nullptr;
    QLineEdit *txtTotale = nullptr;
    QPushButton *btnAggiorna = nullptr;
    QPushButton *btnChiudi = nullptr;

    // What "Applica e chiudi" does with the trimmed total (set by the editor).
    std::function<void(const QString &)> applica;

    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();
};
