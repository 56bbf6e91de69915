/*
 * Shows three attachment rows, each with a read-only name box, browse, open and clear buttons, and
 * a description box. It hands the result to the caller named by the tag in lblMemory.
 * allegati::apri builds the dialog, fills it from the screen and runs it modally. Browsing copies
 * the chosen file into the attachments folder and writes only its bare name. Applica trims all six
 * boxes and passes them to allegati::consegna, and the dialog closes only when that returns true.
 */
#include "dialogs/frmAllegaCartella.h"

#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "dialogs/Allegati.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/Shell.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace allegati {

int apri(QWidget *schermo, const QString &tag)
{
    // apri returns only the result of execModal. The values reach the screen through
    // btnApplicaClick and consegna, which reads the tag set here.
    TfrmAllegaCartella dlg(schermo);
    dlg.lblMemory->setText(tag);
    dlg.imposta(leggiSchermo(schermo));
    return platform::execModal(&dlg);
}

} // namespace allegati

namespace {

// The header band of the dialog.
QPixmap intestazione()
{
    // A fixed 560x54 band. The gradient fills it completely, so the pixmap's uninitialised content
    // never shows.
    QPixmap pm(560, 54);
    QPainter p(&pm);
    QLinearGradient g(0, 0, pm.width(), 0);
    g.setColorAt(0, QColor(0x1E, 0x5A, 0x9C));
    g.setColorAt(1, QColor(0x7F, 0xB2, 0xE5));
    p.fillRect(pm.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    // A paper clip.
    QPen pen(Qt::white, 3);
    p.setPen(pen);
    p.drawRoundedRect(QRectF(18, 9, 14, 36), 7, 7);
    p.drawRoundedRect(QRectF(22, 15, 6, 22), 3, 3);
    QFont f = dlgkit::font(QStringLiteral("Verdana"), 18, true);
    p.setFont(f);
    p.drawText(QRect(48, 0, pm.width() - 56, pm.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Documenti allegati"));
    return pm;
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);

    auto *imgIntestazione = new QLabel(this);
    imgIntestazione->setObjectName(QStringLiteral("imgIntestazione"));
    imgIntestazione->setPixmap(intestazione());
    root->addWidget(imgIntestazione);

    const QFont fontFile = dlgkit::font(QStringLiteral("Verdana"), 12, true);
    const QFont fontEtichetta = dlgkit::font(QStringLiteral("Verdana"), 11, false);
    const QIcon iconaCancella = style()->standardIcon(QStyle::SP_DialogDiscardButton);

    // Pointers to the member pointers let one loop create the three rows and store each widget in
    // its named member. file(), desc() and apriButton() later map a row index back to those
    // members.
    QLineEdit **files[3] = {&txtFile01, &txtFile02, &txtFile03};
    QLineEdit **descs[3] = {&txtDesc01, &txtDesc02, &txtDesc03};
    QPushButton **sfoglia[3] = {&btnSfoglia01, &btnSfoglia02, &btnSfoglia03};
    QPushButton **apriB[3] = {&btnApri01, &btnApri02, &btnApri03};
    QToolButton **cancella[3] = {&imgCancella01, &imgCancella02, &imgCancella03};

    for (int i = 0; i < 3; ++i) {
        // The row suffix "01" to "03" goes into object names, and the ordinal "1°" to "3°" into
        // labels.
        const QString n = QStringLiteral("0%1").arg(i + 1);
        const QString ordinale = QStringLiteral("%1°").arg(i + 1);
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(2);

        auto *lblFile = kit::label(QStringLiteral("Nome ") + ordinale + QStringLiteral(" file allegato:"), this,
                                   QStringLiteral("lblNomeFile") + n);
        lblFile->setFont(fontEtichetta);
        grid->addWidget(lblFile, 0, 0, 1, 4);

        auto *f = new QLineEdit(this);
        f->setObjectName(QStringLiteral("txtFile") + n);
        // The box is read-only, so the name changes only through browsing, imposta or the clear
        // button.
        f->setReadOnly(true);
        f->setFont(fontFile);
        f->setMinimumWidth(330);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Text, Qt::darkGray);
        f->setPalette(pal);
        *files[i] = f;
        grid->addWidget(f, 1, 0);

        auto *s = dlgkit::button(QStringLiteral("Sfoglia..."), this, QStringLiteral("btnSfoglia") + n);
        *sfoglia[i] = s;
        grid->addWidget(s, 1, 1);
        auto *a = dlgkit::button(QStringLiteral("Apri"), this, QStringLiteral("btnApri") + n);
        // The button starts disabled. The textChanged connection below enables it when a name is
        // set, including a name that imposta writes.
        a->setEnabled(false);
        *apriB[i] = a;
        grid->addWidget(a, 1, 2);
        auto *c = kit::pictureButton(this, QStringLiteral("imgCancella") + n, QString(), iconaCancella);
        c->setIconSize(QSize(22, 22));
        c->setToolButtonStyle(Qt::ToolButtonIconOnly);
        *cancella[i] = c;
        grid->addWidget(c, 1, 3);

        auto *lblDesc = kit::label(QStringLiteral("Descrizione ") + ordinale + QStringLiteral(" file allegato:"), this,
                                   QStringLiteral("lblDescrizione") + n);
        lblDesc->setFont(fontEtichetta);
        grid->addWidget(lblDesc, 2, 0, 1, 4);
        auto *d = new QLineEdit(this);
        d->setObjectName(QStringLiteral("txtDesc") + n);
        d->setFont(fontFile);
        *descs[i] = d;
        grid->addWidget(d, 3, 0, 1, 4);
        root->addLayout(grid);

        // "Apri" follows the name box, whoever writes it.
        connect(f, &QLineEdit::textChanged, a, [a](const QString &t) { a->setEnabled(!text::trim(t).isEmpty()); });
        // Each lambda captures its row index i by value, so each kind of button uses one handler
        // for all three rows.
        connect(s, &QPushButton::clicked, this, [this, i] { btnSfogliaClick(i); });
        connect(a, &QPushButton::clicked, this, [this, i] { btnApriClick(i); });
        connect(c, &QToolButton::clicked, this, [this, i] { imgCancellaClick(i); });
    }

    lblMemory = kit::label(QString(), this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    btnApplica = dlgkit::button(QStringLiteral("Applica e chiudi"), this, QStringLiteral("btnApplica"));
    btnAnnulla = dlgkit::button(QStringLiteral("Annulla"), this, QStringLiteral("btnAnnulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    root->addSpacing(6);
    root->addLayout(buttons);

    kit::enterMovesTo(txtDesc01, txtDesc02);
    kit::enterMovesTo(txtDesc02, txtDesc03);
    kit::enterMovesTo(txtDesc03, btnApplica);

    dlgkit::dialogFrame(this, QStringLiteral(" Allega File"));
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

QLineEdit *TfrmAllegaCartella::file(int riga) const
{
    // Any index other than 0 or 1 gives the third row.
    return riga == 0 ? txtFile01 : riga == 1 ? txtFile02 : txtFile03;
}

QLineEdit *TfrmAllegaCartella::desc(int riga) const
{
    return riga == 0 ? txtDesc01 : riga == 1 ? txtDesc02 : txtDesc03;
}

QPushButton *TfrmAllegaCartella::apriButton(int riga) const
{
    return riga == 0 ? btnApri01 : riga == 1 ? btnApri02 : btnApri03;
}

void TfrmAllegaCartella::imposta(const allegati::Valori &v)
{
    for (int i = 0; i < 3; ++i) {
        // Names and descriptions are written as given. Setting a name fires textChanged, which
        // enables that row's Apri button.
        file(i)->setText(v.file[std::size_t(i)]);
        desc(i)->setText(v.desc[std::size_t(i)]);
    }
}

allegati::Valori TfrmAllegaCartella::valori() const
{
    allegati::Valori v;
    for (int i = 0; i < 3; ++i) {
        // Trimmed on the way out, so a description of blanks only comes back empty.
        v.file[std::size_t(i)] = text::trim(file(i)->text());
        v.desc[std::size_t(i)] = text::trim(desc(i)->text());
    }
    return v;
}

void TfrmAllegaCartella::btnSfogliaClick(int riga)
{
    const QString scelto = platform::openFileName(this, QStringLiteral("Selezionare il file da allegare:"), QString(),
                                                  QStringLiteral("Tutti i file (*)"));
    if (scelto.isEmpty())
        return;
    // The record keeps only the bare name, so the file must be in the attachments folder for Apri
    // to find it later.
    const QString nome = QFileInfo(scelto).fileName();
    if (!allegati::nomeMemorizzabile(nome)) {
        platform::avviso(QStringLiteral("Attenzione: il nome del file selezionato non può essere memorizzato nella scheda."
                                        "\r\n\r\nIl nome di un file allegato può contenere al massimo 250 caratteri, "
                                        "non può iniziare o terminare con uno spazio e non può contenere caratteri "
                                        "speciali non previsti. Rinominare il file e ripetere l'operazione."),
                         this);
        return;
    }
    // The folder is created before stessoFile and presente run, so they compare against a folder
    // that exists.
    if (!allegati::creaCartella()) {
        platform::avviso(QStringLiteral("Attenzione: non è stato possibile creare la cartella dei documenti allegati."
                                        "\r\n\r\nIl file non è stato allegato."),
                         this);
        return;
    }
    // The file chosen is already the one in the folder: nothing to copy.
    if (allegati::stessoFile(scelto, nome)) {
        file(riga)->setText(nome);
        return;
    }
    // Declining the overwrite still sets the name, so the row points at the existing file.
    // Accepting falls through to copia, which replaces it.
    if (allegati::presente(nome)
        && !platform::conferma(QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un file con lo "
                                              "stesso nome.\r\n\r\nSi vuole sovrascrivere il file esistente?"),
                               this)) {
        // The name now refers to the file already in the folder.
        file(riga)->setText(nome);
        return;
    }
    // When the copy fails, the name box keeps its earlier value, so the row still names what it
    // named before.
    switch (allegati::copia(scelto, nome)) {
    case allegati::Esito::Copiato:
        file(riga)->setText(nome);
        break;
    case allegati::Esito::CartellaNonCreata:
        platform::avviso(QStringLiteral("Attenzione: non è stato possibile creare la cartella dei documenti allegati."
                                        "\r\n\r\nIl file non è stato allegato."),
                         this);
        break;
    case allegati::Esito::CopiaFallita:
        platform::avviso(QStringLiteral("Attenzione: non è stato possibile copiare il file \"") + nome
                             + QStringLiteral("\" nella cartella dei documenti allegati.\r\n\r\nIl file non è stato allegato."),
                         this);
        break;
    }
}

void TfrmAllegaCartella::btnApriClick(int riga)
{
    // An empty box does nothing, with no warning.
    const QString nome = text::trim(file(riga)->text());
    if (nome.isEmpty())
        return;
    const QString percorso = allegati::percorso(nome);
    // A name that is not a bare file name, or a file removed from the folder since it was
    // attached, gets the same warning.
    if (percorso.isEmpty() || !allegati::presente(nome)) {
        platform::avviso(QStringLiteral("Attenzione: il file \"") + nome
                             + QStringLiteral("\" non è presente nella cartella dei documenti allegati."),
                         this);
        return;
    }
    TMisc::OpenUrl(QUrl::fromLocalFile(percorso));
}

void TfrmAllegaCartella::imgCancellaClick(int riga)
{
    // Only the name is cleared: the description stays, and so does the file in the folder. The
    // textChanged connection then disables Apri.
    file(riga)->clear();
}

void TfrmAllegaCartella::btnApplicaClick()
{
    // When consegna returns false, the dialog stays open with its values.
    if (allegati::consegna(lblMemory->text(), valori()))
        accept();
}

void TfrmAllegaCartella::btnAnnullaClick()
{
    // Nothing is handed back, but files already copied into the folder by browsing stay there.
    reject();
}
