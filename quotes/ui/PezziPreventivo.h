#pragma once
// The pieces the quote editor's windows are made of: fonts, captions, boxes,
// the small picture buttons and the amount labels of the lines and totals.
#include <QFont>
#include <QString>
#include <QStyle>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace pezziPreventivo {

// A font by name, size in pixels (Tahoma when not named).
QFont carattere(int pixels, bool bold = false, const QString &family = QStringLiteral("Tahoma"));
// A caption in Tahoma 12.
QLabel *titolo(const QString &text, QWidget *parent, const QString &name = QString());
// An edit box in Tahoma 12, 24 pixels high, of a fixed width when given.
QLineEdit *casella(QWidget *parent, const QString &name, int larghezza = 0);
// A small picture button (22x22).
QToolButton *attrezzo(QWidget *parent, const QString &name, const QIcon &picture);
// An amount label "0,00", right-aligned in a white box; larger for the total.
QLabel *totale(QWidget *parent, const QString &name, bool grande = false);

} // namespace pezziPreventivo
