#pragma once
// The number box of the quote and contract editors and the save of a new
// record (numerazione::NumeroNuovo): while the box still holds the number
// "Nuovo" proposed, the new record is stored with the number of the place it
// lands at. The box then shows the number stored, and a number other than the
// proposed one is told with a warning in place of the usual "inserita in
// archivio" message.
//
//   m_numero.collega(*m_archivio, txtNumFatt, &PreventivoRecord::NumPreventivo, "preventivi");
//   cmdNuovoClick: txtNumFatt->setText(numero); m_numero.proposto(numero, archiviati);
//   PulisciScheda: m_numero.dimentica();
//   cmdSalvaClick, once the checks have passed: m_numero.salva();
#include "common/FixedText.h"
#include "common/ui/ArchiveEditor.h"
#include "dialogs/Numerazione.h"

#include <QLineEdit>

namespace numerazione {

template <typename Rec, int N>
class NumeroAlPosto
{
public:
    NumeroAlPosto() = default;
    NumeroAlPosto(const NumeroAlPosto &) = delete;
    NumeroAlPosto &operator=(const NumeroAlPosto &) = delete;

    // `campo` is the record's number field, `tag` "preventivi" or
    // "contrattirvd". Takes the archive editor's numberAt and afterSave.
    void collega(archive::ArchiveEditor<Rec> &archivio, QLineEdit *casella, FixedText<N> Rec::*campo,
                 const QString &tag)
    {
        m_archivio = &archivio;
        m_casella = casella;
        m_tag = tag;
        archivio.navigator().numberAt = [this, campo](Rec &r, qint64 k) {
            if (const auto numero = m_numero.alPosto(m_casella->text(), k))
                (r.*campo).set(*numero);
        };
        archivio.afterSave = [this](qint64) {
            if (const auto numero = m_numero.cambiato()) {
                m_casella->setText(*numero);
                m_archivio->texts.appended = avvisoNumeroAssegnato(m_tag, m_numero.numeroProposto(), *numero);
                m_archivio->kinds.saved = platform::MsgKind::Warning;
            }
            m_numero.dimentica();
        };
    }

    void proposto(const QString &numero, qint64 archiviati) { m_numero.proposto(numero, archiviati); }
    void dimentica() { m_numero.dimentica(); }

    // The archive editor's save, with its usual messages unless the number
    // changed.
    archive::Outcome salva()
    {
        m_archivio->kinds.saved = platform::MsgKind::Information;
        m_archivio->texts.appended = archive::EditorTexts().appended;
        m_numero.salvataggio();
        return m_archivio->cmdSalva();
    }

private:
    NumeroNuovo m_numero;
    archive::ArchiveEditor<Rec> *m_archivio = nullptr;
    QLineEdit *m_casella = nullptr;
    QString m_tag;
};

} // namespace numerazione
