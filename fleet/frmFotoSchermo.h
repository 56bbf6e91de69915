#pragma once
// The full-screen picture windows of the fleet editor: the photo zoom and
// the slideshow of every vehicle's photo.
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

class PhotoFrame;

class TfrmZoom : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmZoom(QWidget *owner = nullptr);

    QWidget *panContainer;
    PhotoFrame *imgFoto;

protected:
    void showEvent(QShowEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

class TfrmSlideshow_Automezzi : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSlideshow_Automezzi(QWidget *owner = nullptr);

    QWidget *panContainer;
    PhotoFrame *imgFoto;
    QLabel *lblPosizione;
    QImage imgBianco;
    QToolButton *cmdAvanti;
    QTimer *Timer;

    // One step of the show (each tick).
    void cmdAvantiClick();

    // The placeholder that opens the show and stands in for a missing photo.
    static QImage immagineAttesa();

protected:
    void showEvent(QShowEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void subApriFoto();
    // A message shown with the timer stopped, restarted afterwards.
    void avvisa(bool errore, const QString &text);
    qint64 m_posizione = 0;
    bool m_inMessaggio = false;
};

// Sizes a full-screen picture window's panel and picture: the screen less
// 60 wide and 90 high.
QSize dimensioneSchermo(const QWidget *w);
