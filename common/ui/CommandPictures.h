#pragma once
// The pictures of the commands. A command is known by its object name less
// its prefix ("cmdStampa", "imgStampa" and "btnStampa" are all "Stampa"), so
// the same command shows the same picture in every window. Pictures come from
// the desktop's icon theme the set-up installs (Breeze, freedesktop names);
// where the theme has no picture for a name, or is missing, the program draws
// its own.
#include <QIcon>
#include <QString>

namespace pictures {

// The theme the program takes its pictures from.
inline constexpr const char *kTheme = "breeze";

// Points Qt at the theme (the data folders' "icons" and the name): once,
// before the first picture; Qt's own dialogs then use it too.
void useTheme();

// The command an object name stands for: the name less its prefix ("cmd",
// "img", "ico", "btn"), when that command has a picture; empty otherwise.
QString commandOf(const QString &objectName);

// The freedesktop name of the command's picture; empty where the program
// draws the picture itself (the hand with the coin of the pending lists).
QString themeName(const QString &command);

// The picture of the command named by `objectName`; null when the name is
// not a command with a picture.
QIcon forCommand(const QString &objectName);

// The theme's picture of `name` when the theme has one that can be drawn,
// otherwise the program's own drawing of `command`.
QIcon themeOrDrawn(const QString &name, const QString &command);

// The program's own drawings: the hand holding a coin, and the picture drawn
// for a command the theme lacks (its initials on a coloured tile).
QIcon handWithCoin();
QIcon drawnPicture(const QString &command);

} // namespace pictures
