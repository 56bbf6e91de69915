// The item-line pages of the quote editor: six pages of five lines each, with
// the arrows that turn them.
#include "quotes/frmPreventivi.h"

#include "common/ui/CommandPictures.h"
#include "common/ui/WindowKit.h"
#include "quotes/ui/PezziPreventivo.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QToolButton>

using namespace preventivi;
using namespace pezziPreventivo;

// Puts six frames in a stacked layout. Each frame holds an arrow strip, a header row and five item
// rows. Row widgets go into righe at index pg*5+i, so righe must hold at least 30 rows, and each
// frame is kept in grpPage.
QWidget *TfrmPreventivi::buildPages(QWidget *body)
{
    auto *holder = kit::named(new QWidget(body), QStringLiteral("panPagine"));
    auto *stack = new QStackedLayout(holder);
    // One letter per page for the arrow and title names: page 0 gets "A", page 5 gets "F". The
    // frame names use the two-digit number nn instead.
    const QString lettere = QStringLiteral("ABCDEF");
    // Nine columns in the same order as the cells of each row below, so column c of the header
    // sits over cell c.
    static const struct
    {
        const char *titolo;
        int larghezza; // 0: stretches
        Qt::Alignment allineamento;
    } colonneGriglia[] = {
        {"", 30, Qt::AlignRight},           {"Quant.", 54, Qt::AlignCenter},
        {"Tipo tariffa:", 142, Qt::AlignLeft}, {"Descrizione:", 0, Qt::AlignLeft},
        {"Prezzo:", 108, Qt::AlignRight},   {"% Sc.", 54, Qt::AlignCenter},
        {"Importo tot.", 108, Qt::AlignRight}, {"Es.", 26, Qt::AlignCenter},
        {"", 22, Qt::AlignCenter},
    };
    for (int pg = 0; pg < 6; ++pg) {
        // pg 0 gives "01" and pg 5 gives "06".
        const QString nn = QString::number(pg + 1).rightJustified(2, u'0');
        const QString x = lettere.mid(pg, 1);
        auto *page = kit::named(new QFrame(holder), QStringLiteral("grpPage") + nn);
        // The selector names this frame only, so the white background and border do not spread to
        // its child widgets.
        page->setStyleSheet(QStringLiteral("QFrame#grpPage%1 { background: white; border: 1px solid #87CEEB; }").arg(nn));
        clearsHint(page);
        auto *g = new QGridLayout(page);
        g->setContentsMargins(6, 4, 6, 4);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(8);

        // The strip: back arrow, title, forward arrow.
        const bool primo = pg == 0, ultimo = pg == 5;
        // Arrows of their own: the quote's arrows (cmdIndietro, cmdAvanti)
        // move through the archive, these through the quote's articles.
        imgIndietro[std::size_t(pg)] = kit::pictureButton(page, QStringLiteral("imgIndietro_") + x, QString(),
                                                          pictures::of(QStringLiteral("PaginaPrecedente")));
        imgAvanti[std::size_t(pg)] = kit::pictureButton(page, QStringLiteral("imgAvanti_") + x, QString(),
                                                        pictures::of(QStringLiteral("PaginaSuccessiva")));
        for (QToolButton *a : {imgIndietro[std::size_t(pg)], imgAvanti[std::size_t(pg)]})
            a->setIconSize(QSize(22, 15));
        auto *titoloPagina = kit::label(QStringLiteral("PRODOTTI E SERVIZI FORNITI"), page, QStringLiteral("titProdotti_") + x);
        titoloPagina->setAlignment(Qt::AlignCenter);
        titoloPagina->setFont(carattere(13, true, QStringLiteral("Verdana")));
        titoloPagina->setStyleSheet(QStringLiteral("QLabel { background: #1E4E8C; color: white; padding: 3px; }"));
        clearsHint(titoloPagina);
        // The first page has no page before it and the last has none after it, so their outer
        // arrows stay disabled and show the plain cursor.
        if (primo) {
            imgIndietro[0]->setEnabled(false);
            imgIndietro[0]->setCursor(Qt::ArrowCursor);
        } else {
            // pg counts from 0, so pg itself is the number of the previous page counted from 1 and
            // pg + 2 is the next one: on the third page (pg 2) back passes 2 and forward passes 4.
            connect(imgIndietro[std::size_t(pg)], &QToolButton::clicked, this, [this, pg] { vaiAPagina(pg); });
            hint(imgIndietro[std::size_t(pg)], QStringLiteral("Visualizza i cinque articoli precedenti."));
        }
        if (ultimo) {
            imgAvanti[5]->setEnabled(false);
            imgAvanti[5]->setCursor(Qt::ArrowCursor);
        } else {
            connect(imgAvanti[std::size_t(pg)], &QToolButton::clicked, this, [this, pg] { vaiAPagina(pg + 2); });
            hint(imgAvanti[std::size_t(pg)], QStringLiteral("Visualizza i prossimi cinque articoli."));
        }
        g->addWidget(imgIndietro[std::size_t(pg)], 0, 0);
        // The title spans columns 1 to 7, between the arrows in columns 0 and 8.
        g->addWidget(titoloPagina, 0, 1, 1, 7);
        g->addWidget(imgAvanti[std::size_t(pg)], 0, 8);

        for (int c = 0; c < int(std::size(colonneGriglia)); ++c) {
            QLabel *t = kit::label(QString::fromUtf8(colonneGriglia[c].titolo), page);
            t->setFont(carattere(11, true));
            t->setAlignment(colonneGriglia[c].allineamento);
            g->addWidget(t, 1, c);
            if (colonneGriglia[c].larghezza > 0)
                g->setColumnMinimumWidth(c, colonneGriglia[c].larghezza);
        }
        // Only the description column stretches, matching its width of 0 in the table.
        g->setColumnStretch(3, 1);

        for (int i = 0; i < 5; ++i) {
            // Rows are numbered across pages: the fourth row (i 3) of the second page (pg 1) is r
            // 8 and is labelled "9.".
            const int r = pg * 5 + i;
            Riga &riga = righe[std::size_t(r)];
            const auto nome = [r](const char *prefisso) { return nomeRiga(prefisso, r); };
            riga.lblNum = kit::label(QString::number(r + 1) + u'.', page, nome("lblNum"));
            riga.lblNum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            riga.lblNum->setFont(carattere(12, true));
            riga.txtQuant = casella(page, nome("txtQuant"), 54);
            riga.txtCodice = casella(page, nome("txtCodice"), 142);
            riga.txtDesc = casella(page, nome("txtDesc"));
            riga.txtPrezzo = casella(page, nome("txtPrezzo"), 108);
            riga.txtPercSconto = casella(page, nome("txtPercSconto"), 54);
            riga.txtQuant->setAlignment(Qt::AlignCenter);
            riga.txtPercSconto->setAlignment(Qt::AlignCenter);
            riga.txtPrezzo->setAlignment(Qt::AlignRight);
            // The amount is a label, not an edit box, so the user cannot type into it.
            riga.txtImporto = totale(page, nome("txtImporto"));
            riga.txtImporto->setFixedWidth(108);
            riga.txtImporto->setFixedHeight(24);
            riga.chkEs = kit::named(new QCheckBox(page), nome("chkEs"));
            riga.impMag = attrezzo(page, nome("impMag"), pictures::of(QStringLiteral("ImportaDati")));
            QWidget *celle[] = {riga.lblNum, riga.txtQuant, riga.txtCodice, riga.txtDesc, riga.txtPrezzo,
                                riga.txtPercSconto, riga.txtImporto, riga.chkEs, riga.impMag};
            // Cell c goes in column c of grid row 2+i. Only the check box (c 7) is centred; the
            // others take the default alignment.
            for (int c = 0; c < int(std::size(celle)); ++c)
                g->addWidget(celle[c], 2 + i, c, c == 7 ? Qt::AlignCenter : Qt::Alignment());
        }
        grpPage[std::size_t(pg)] = page;
        stack->addWidget(page);
    }
    // The first page is the one shown when the window opens.
    stack->setCurrentIndex(0);
    return holder;
}
