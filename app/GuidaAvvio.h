#pragma once
#include <QString>

// The main-menu guide text: paragraphs joined by "\r\n\r\n".
QString testoGuidaAvvio();
