/*
 * Shared frame of the contract and return-report editors: it builds the fifty boxes, the start
 * panel where a year is opened, the three-column layout, the Enter and Tab chains, and binds the
 * archive's navigation to the boxes. A subclass calls creaCaselle, creaArchivio, creaPannelloAnno,
 * disponi and catena; the txt* pointers, lblFile and the archive object only exist after those
 * calls. Opening a year stores that year's file path in the hidden lblFile, which path() feeds to
 * the archive on each access. Records move from archive to screen through caricaScheda and back
 * through scheda.
 */
#include "contracts/ui/EditorContratto.h"

#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DateBox.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace contratti::ui {

// Commands in two columns of 24-pixel pictures with no captions on the navigation arrows; ready is
// the status text shown for a blank form.
editor::FrameSettings impostazioniEditore(const QString &titolo, const QString &statusStyle)
{
    editor::FrameSettings s;
    s.title = titolo;
    s.commands = editor::Place::Column;
    s.columns = 2;
    s.pictureSize = 24;
    s.navigationCaptions = false;
    s.margins = QMargins(8, 6, 8, 0);
    s.spacing = 6;
    s.ready = QStringLiteral("Pronto per inserire una nuova scheda...");
    s.statusStyle = statusStyle;
    return s;
}

// m_titolo turns the opened year into the window title; the four navigation arrows are routed to
// the cmd*Click methods below.
EditorContratto::EditorContratto(const QString &name, const QString &caption, editor::FrameSettings settings,
                                 QString (*titolo)(const QString &anno), QWidget *parent)
    : EditorFrame(name, caption, std::move(settings), parent), m_titolo(titolo)
{
    setNavigation([this] { cmdPrimoClick(); }, [this] { cmdIndietroClick(); }, [this] { cmdAvantiClick(); },
                  [this] { cmdUltimoClick(); });
}

EditorContratto::~EditorContratto() = default;

// Indices follow the box table: linea is nullptr for the six drop-downs, which is why 8, 14, 21,
// 24, 28 and 40 go through combo.
void EditorContratto::creaCaselle()
{
    m_caselle.crea(body());
    auto line = [this](int i) { return m_caselle.linea(i); };
    auto combo = [this](int i) { return m_caselle.elenco(i); };
    txtDitta = line(0), txtNumContratto = line(1), txtData = line(2), txtLuogo = line(3);
    txtCliente = line(4), txtSesso = line(5), txtIndirizzoRes = line(6), txtComuneRes = line(7);
    txtProvRes = combo(8), txtCapRes = line(9), txtCodFisc = line(10), txtRecapito = line(11);
    txtDataNasc = line(12), txtComuneNasc = line(13), txtProvNasc = combo(14), txtTipoPat = line(15);
    txtNumPat = line(16), txtEnteRil = line(17), txtDataRil = line(18), txtDataSca = line(19);
    txtConducente = line(20), txtVeicolo = combo(21), txtMarca = line(22), txtColore = line(23);
    txtAlimentazione = combo(24), txtTarga = line(25), txtPosti = line(26), txtImpianti = line(27);
    txtTariffa = combo(28), txtConteggio = line(29), txtEccedenza = line(30), txtImporto = line(31);
    txtTotale = line(32), txtDataInizio = line(33), txtOraInizio = line(34), txtSedeRit = line(35);
    txtDataFine = line(36), txtOraFine = line(37), txtSedeRic = line(38), txtTotGiorni = line(39);
    txtLivello = combo(40), txtKmParte = line(41), txtKmRientro = line(42), txtCauzione = line(43);
    txtDifetti = line(44), txtPagamento = line(45), txtForo = line(46), txtAssicurazioni = line(47);
    txtPrivacy = line(48), txtNote = line(49);

    chkDaSaldare = kit::named(new QCheckBox(QStringLiteral("Saldato"), body()), QStringLiteral("chkDaSaldare"));
    // Hidden holder of the open year's file path; path() reads it and it stays empty until Apri
    // succeeds.
    lblFile = kit::label(QString(), this, QStringLiteral("lblFile"));
    lblFile->hide();
    btnFocus = kit::named(new QPushButton(this), QStringLiteral("btnFocus"));
    btnFocus->hide();
    cmdCalcola = kit::named(new QPushButton(QStringLiteral("Calcola"), body()), QStringLiteral("cmdCalcola"));
    connect(cmdCalcola, &QPushButton::clicked, this, &EditorContratto::cmdCalcolaClick);
}

void EditorContratto::creaArchivio(std::function<void(ContrattoRecord &)> salva)
{
    // The archive reads the path through path() at every access, so opening another year takes
    // effect without rebuilding it.
    m_archivio = std::make_unique<archive::ArchiveEditor<ContrattoRecord>>(
        this, lblPosizione, [this] { return path(); },
        [this](const ContrattoRecord &r, qint64 k) { caricaScheda(r, k); }, std::move(salva));
}

// Start panel asking for a year; returns the icon row so the caller can add its own pictures
// beside Guida and Esci.
QHBoxLayout *EditorContratto::creaPannelloAnno(const QString &titolo, const QString &annoStile)
{
    panAvvio = kit::named(new QWidget(this), QStringLiteral("panAvvio"));
    auto *outer = new QVBoxLayout(panAvvio);
    auto *box = kit::named(new QFrame(panAvvio), QStringLiteral("shpAvvio"));
    box->setStyleSheet(QStringLiteral("QFrame#shpAvvio { background: white; border: 1px solid #87ceeb; border-radius: 8px; }"));
    auto *g = new QGridLayout(box);
    g->setContentsMargins(36, 24, 36, 24);
    g->setVerticalSpacing(14);

    QLabel *title = kit::label(titolo, box);
    title->setStyleSheet(QStringLiteral("QLabel { font: bold 22px 'Arial'; color: #1F4E79; }"));
    QLabel *prompt = kit::label(QStringLiteral("Indicare l'anno solare e premere Apri."), box, QStringLiteral("lblApri"));
    prompt->setStyleSheet(QStringLiteral("QLabel { font: 13px 'Tahoma'; }"));
    txtAnno = kit::named(new QLineEdit(box), QStringLiteral("txtAnno"));
    // At most four digits, one calendar year.
    kit::setTypingRule(txtAnno, kit::digitsOnly(4));
    txtAnno->setStyleSheet(annoStile);
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setFixedWidth(130);
    btnApri = kit::named(new QPushButton(QStringLiteral("Apri"), box), QStringLiteral("btnApri"));
    btnApri->setMinimumHeight(36);
    imgGuida = kit::pictureButton(box, QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                  style()->standardIcon(QStyle::SP_DialogHelpButton));
    imgEsci = kit::pictureButton(box, QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                                 style()->standardIcon(QStyle::SP_DialogCloseButton));

    g->addWidget(title, 0, 0, 1, 2, Qt::AlignHCenter);
    g->addWidget(prompt, 1, 0, 1, 2, Qt::AlignHCenter);
    g->addWidget(txtAnno, 2, 0, Qt::AlignRight);
    g->addWidget(btnApri, 2, 1, Qt::AlignLeft);
    auto *icons = new QHBoxLayout;
    icons->addWidget(imgGuida);
    icons->addWidget(imgEsci);
    g->addLayout(icons, 3, 0, 1, 2, Qt::AlignHCenter);

    outer->addStretch();
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(box);
    row->addStretch();
    outer->addLayout(row);
    outer->addStretch();
    addFront(panAvvio);

    kit::enterMovesTo(txtAnno, btnApri);
    connect(btnApri, &QPushButton::clicked, this, &EditorContratto::btnApriClick);
    connect(imgGuida, &QToolButton::clicked, this, [this] { showHelp(); });
    connect(imgEsci, &QToolButton::clicked, this, [this] { close(); });
    return icons;
}

void EditorContratto::disponi(const std::vector<Sezione> (&colonne)[3], const std::vector<int> &visibili,
                              const Caselle::Extra &extra, const Caselle::Etichetta &etichetta,
                              const std::function<QWidget *(int)> &coda)
{
    auto *grid = new QHBoxLayout(body());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    // Relative widths 4:4:3 of the three columns.
    const int larghezze[3] = {4, 4, 3};
    for (int n = 0; n < 3; ++n) {
        auto *col = new QVBoxLayout;
        col->setSpacing(8);
        for (const Sezione &s : colonne[n]) {
            QFrame *f = m_caselle.sezione(body(), QString::fromUtf16(s.titolo), s.importa, s.righe, extra, etichetta);
            clearsHint(f);
            col->addWidget(f);
        }
        // coda may add one widget at the foot of column n, under its sections.
        if (QWidget *w = coda ? coda(n) : nullptr)
            col->addWidget(w);
        col->addStretch(1);
        grid->addLayout(col, larghezze[n]);
    }
    // Runs after every section is built, so the boxes are already placed in their frames.
    m_caselle.rifinisci(visibili);
}

void EditorContratto::catena(const std::vector<int> &visibili, const QString &prefisso)
{
    // The three date boxes (2 stipula, 33 start, 36 end) get a date-box tag; with prefix P, box 33
    // gets P + "_datainizio".
    const auto tag = [&prefisso](int i) {
        switch (i) {
        case 2: return prefisso + QStringLiteral("_data");
        case 33: return prefisso + QStringLiteral("_datainizio");
        case 36: return prefisso + QStringLiteral("_datafine");
        default: return QString();
        }
    };
    for (std::size_t j = 0; j < visibili.size(); ++j) {
        const int i = visibili[j];
        QWidget *from = m_caselle[i];
        // The modulo closes the chain: Enter on the last visible box returns to the first.
        QWidget *to = m_caselle[visibili[(j + 1) % visibili.size()]];
        if (tag(i).isEmpty())
            kit::enterMovesTo(from, to);
        else
            datebox::attach(static_cast<QLineEdit *>(from), tag(i), to);
    }
    QWidget *prev = nullptr;
    for (int i : visibili) {
        QWidget *w = m_caselle[i];
        if (prev)
            setTabOrder(prev, w);
        prev = w;
        // The check box follows licence expiry (19) and Calcola follows total days (39) in the Tab
        // order.
        if (i == 19) {
            setTabOrder(prev, chkDaSaldare);
            prev = chkDaSaldare;
        } else if (i == 39) {
            setTabOrder(prev, cmdCalcola);
            prev = cmdCalcola;
        }
    }
}

void EditorContratto::mostraAnno(bool anno)
{
    panAvvio->setVisible(anno);
    workArea()->setVisible(!anno);
}

Scheda EditorContratto::scheda() const
{
    return m_caselle.scheda(chkDaSaldare, attachmentLabels());
}

// The archive is told the shown record and key before the boxes are filled; a key of 0 or less
// leaves the position label blank.
void EditorContratto::caricaScheda(const ContrattoRecord &r, qint64 k)
{
    m_archivio->shown(r, k);
    m_caselle.carica(r, chkDaSaldare, attachmentLabels());
    lblPosizione->setText(k > 0 ? QString::number(k) : QString());
}

// Empty until a year has been opened.
QString EditorContratto::path() const
{
    return text::trim(lblFile->text());
}

// Empty or unknown names are ignored; the name is searched among all descendants.
void EditorContratto::focusOn(const QString &controllo)
{
    if (controllo.isEmpty())
        return;
    if (QWidget *w = findChild<QWidget *>(controllo))
        w->setFocus(Qt::OtherFocusReason);
}

// Hides the focus rectangle of the box that holds focus, if it has one, then drops focus; returns
// false only when nothing had it.
bool EditorContratto::leaveField()
{
    QWidget *fw = focusWidget();
    if (!fw)
        return false;
    const int i = m_caselle.indice(fw);
    if (i >= 0 && m_caselle.eff(i))
        m_caselle.eff(i)->hide();
    fw->clearFocus();
    return true;
}

void EditorContratto::btnApriClick()
{
    // An invalid year warns, puts focus back on the year and changes nothing else.
    if (!yearly::validYear(txtAnno->text())) {
        platform::avviso(yearly::yearWarning(), this);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    lblFile->setText(archivePath(txtAnno->text()));
    setWindowTitle(m_titolo(txtAnno->text()));
    mostraAnno(false);
    // A new year always starts from a blank form.
    PulisciScheda();
}

void EditorContratto::run(archive::Outcome (archive::ArchiveEditor<ContrattoRecord>::*command)(),
                          platform::MsgKind accessKind)
{
    // Set before each command because all four arrows share one archive object; the command's
    // outcome is not used here.
    m_archivio->kinds.accessError = accessKind;
    ((*m_archivio).*command)();
}

// First shows a failure in a warning box, the other arrows in an error box.
void EditorContratto::cmdPrimoClick()
{
    run(&archive::ArchiveEditor<ContrattoRecord>::cmdPrimo, platform::MsgKind::Warning);
}
void EditorContratto::cmdIndietroClick()
{
    run(&archive::ArchiveEditor<ContrattoRecord>::cmdIndietro, platform::MsgKind::Error);
}
void EditorContratto::cmdAvantiClick()
{
    run(&archive::ArchiveEditor<ContrattoRecord>::cmdAvanti, platform::MsgKind::Error);
}
void EditorContratto::cmdUltimoClick()
{
    run(&archive::ArchiveEditor<ContrattoRecord>::cmdUltimo, platform::MsgKind::Error);
}

void EditorContratto::cmdCalcolaClick()
{
    QString giorni;
    // On failure TotGiorni keeps its old text and focus goes to the control the result names.
    const Esito e = calcolaGiorni(txtDataInizio->text(), txtDataFine->text(), giorni);
    if (e.failed) {
        platform::showMessage(e.kind, e.message, this);
        focusOn(e.focus);
        return;
    }
    txtTotGiorni->setText(giorni);
}

} // namespace contratti::ui
