#pragma once
// The rental contract as a word-processor document, "Contratto_RVD.rtf" in
// the program's folder: the parties, the vehicle, the sixteen articles with
// the rental's terms written into their sentences, place and date, the
// signatures, the specific approval of the articles and the data-protection
// consent. It is composed from what the contract editor shows.
//
//   QByteArray doc = contratti::documentoRtf([&](const QString &nome) {
//       return testoDelControllo(nome);   // "txtCliente", "txtTarga", ...
//   });
//   if (!platform::writeWholeFile(contratti::percorsoDocumentoRtf(), doc)) ...
#include <QByteArray>
#include <QString>

#include <functional>

namespace contratti {

// The full path of "Contratto_RVD.rtf" in the program's folder.
QString percorsoDocumentoRtf();

// The document, one line of Windows-1252 bytes ending with "\par }".
// `campo(nome)` gives the text of the editor's control of that name; values
// are trimmed and their "\", "{" and "}" escaped.
QByteArray documentoRtf(const std::function<QString(const QString &nome)> &campo);

} // namespace contratti
