#pragma once
// A picture frame: shows its picture scaled to fit, proportions kept,
// centred. The picture itself keeps its own pixel size.
#include <QImage>
#include <QWidget>

class PhotoFrame : public QWidget
{
    Q_OBJECT
public:
    explicit PhotoFrame(QWidget *parent = nullptr, const QString &name = QString());

    void setPicture(const QImage &image);
    const QImage &picture() const { return m_image; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    QImage m_image;
};
