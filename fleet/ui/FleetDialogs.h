#pragma once
// The per-use dialogs the fleet editor opens, each created with the editor
// as owner, shown modally and destroyed.
#include <QImage>
#include <QString>

class QLineEdit;
class QWidget;

namespace fleetdlg {

void apriTrovaAutomezzi(QWidget *owner, const QString &tag);
void apriAllegati(QWidget *owner);
void apriScheda(QWidget *owner, bool anteprima);
void apriEsporta(QWidget *owner);
void apriSlideshow(QWidget *owner);
void apriZoom(QWidget *owner, const QImage &picture);
void apriGuida(QWidget *owner, const QString &title, const QString &text);

} // namespace fleetdlg
