#pragma once
// The help page of the warehouse editor.
#include <QString>

namespace magazzino {

QString titoloGuida(); // "App Magazzino Articoli"
QString testoGuida();  // twelve paragraphs joined by "\r\n\r\n"

} // namespace magazzino
