#pragma once
// The pictures of the commands. A command is known by its object name less
// its prefix ("cmdStampa", "imgStampa" and "btnStampa" are all "Stampa"), so
// the same command shows the same picture in every window; a control whose
// name says what it acts on rather than the command it runs ("btnCodFisc",
// "impCliente") takes its command's picture by the command's name (of).
// Pictures come from the desktop's icon theme the set-up installs (Breeze,
// freedesktop names), each from one of the theme's drawings whatever the size
// it is shown at; where the theme has no picture for a name, or is missing,
// the program draws its own.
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
// draws the picture itself (the hand with the coin of the pending lists, the
// red arrow of the lookups).
QString themeName(const QString &command);

// The picture of the command named by `objectName`; null when the name is
// not a command with a picture.
QIcon forCommand(const QString &objectName);

// The picture of a command by the command's name ("Stampa", "Controlla");
// null when the command has none.
QIcon of(const QString &command);

// The theme's picture `name` drawn, at every size, from one of the theme's
// drawings: the one made for `design` pixels, or with 0 the largest the theme
// has (a theme draws some pictures anew for small sizes: a paper clip alone
// at 22 pixels, an envelope with a clip at 32). Null when the theme has no
// such picture or it cannot be drawn.
QIcon oneDrawing(const QString &name, int design = 0);

// A picture a window was given (a style's standard picture, itself from the
// theme) shown as one drawing at every size; pictures not from the theme as
// they are.
QIcon steady(const QIcon &icon);

// The theme's picture of `name` when the theme has one that can be drawn,
// otherwise the program's own drawing of `command`.
QIcon themeOrDrawn(const QString &name, const QString &command);

// The program's own drawings: the hand holding a coin, the red arrow, and the
// picture drawn for a command the theme lacks (its initials on a coloured
// tile).
QIcon handWithCoin();
QIcon redArrow();
QIcon drawnPicture(const QString &command);

} // namespace pictures
