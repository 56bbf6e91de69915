#pragma once
// The yellow highlight behind an edit box of the login windows: a frame
// around the box, painted while the box has the focus.
#include <QFrame>

class QLineEdit;

class FocusFrame : public QFrame
{
public:
    FocusFrame(QLineEdit *edit, const QString &name, QWidget *parent);
    bool lit() const { return m_lit; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLit(bool on);
    bool m_lit = false;
};
