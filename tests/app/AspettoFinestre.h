#pragma once
// The look of the windows as the user sees it: the colour of a control's
// text and of what lies under it, how its text is aligned, where it stands
// beside the others, and where Tab takes the focus. Each check is read from
// the window as it is shown (its palette after polishing, its pixels, the
// places of its controls on the window), never from the code that made it.
//
// A window's checks form one row of a table:
//
//   {"frmSottoscorta", daApp(6, "cmdSottoscorta"),
//    {colore({"lblRigo03"}, cremisi), centratoSotto("lblRigo03", "lstRecords"),
//     riga({"btnChiudi", "btnStampa"})}}
//
// and a step that acts (`clic("btnCerca")`) takes the window on to its next
// page before the checks that follow it.
#include "app/ApriFinestre.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace aspetto {

// The colours by their usual names.
inline const QColor cremisi{0xDC, 0x14, 0x3C};
inline const QColor cianoScuro{0x00, 0x8B, 0x8B};
inline const QColor acciaioChiaro{0xB0, 0xC4, 0xDE};
inline const QColor bluScuro{0x00, 0x00, 0x8B};
inline const QColor bianco{0xFF, 0xFF, 0xFF};
inline const QColor nero{0x00, 0x00, 0x00};
inline const QColor giallo{0xFF, 0xFF, 0x00};
inline const QColor arancio{0xFF, 0xA5, 0x00};
inline const QColor bluMarino{0x00, 0x00, 0x80}; // navy
inline const QColor acciaio{0x46, 0x82, 0xB4};   // steel blue
inline const QColor aliceBlue{0xF0, 0xF8, 0xFF}; // the light-blue tint of the boxes
inline const QColor celeste{0x87, 0xCE, 0xEB};   // sky blue, the edge of a tinted box
inline const QColor grigio{0x80, 0x80, 0x80};

struct Verifica
{
    std::string cosa; // what is checked, for the failure's trace
    std::function<void(QWidget *finestra)> fai;
};

struct Finestra
{
    const char *nome; // the window's object name
    testsupport::ApriFinestre::Via apri;
    std::vector<Verifica> verifiche;
};

// Several lists of checks, one after the other.
inline std::vector<Verifica> unisci(std::initializer_list<std::vector<Verifica>> parti)
{
    std::vector<Verifica> v;
    for (const auto &p : parti)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

inline QWidget *controllo(QWidget *finestra, const char *nome)
{
    QWidget *c = testsupport::ApriFinestre::figlio(finestra, nome);
    EXPECT_NE(c, nullptr) << "no control " << nome;
    return c;
}

inline std::string nomeColore(const QColor &c)
{
    return c.name().toStdString();
}

// Two colours that differ by no more than `tolleranza` in each channel.
inline bool vicini(const QColor &a, const QColor &b, int tolleranza = 2)
{
    return std::abs(a.red() - b.red()) <= tolleranza && std::abs(a.green() - b.green()) <= tolleranza &&
           std::abs(a.blue() - b.blue()) <= tolleranza;
}

// The rectangle a control covers, in the window's coordinates.
inline QRect sullaFinestra(QWidget *finestra, QWidget *c)
{
    return QRect(c->mapTo(finestra, QPoint(0, 0)), c->size());
}

// The rectangle a control's text is drawn in, in the window's coordinates:
// a label's or a box's text placed by its alignment; any other control, the
// control itself.
inline QRect testoSullaFinestra(QWidget *finestra, QWidget *c)
{
    QRect r = c->rect();
    if (auto *l = qobject_cast<QLabel *>(c); l && !l->text().isEmpty())
        r = c->style()->itemTextRect(l->fontMetrics(), l->contentsRect(), int(l->alignment()), true, l->text());
    else if (auto *e = qobject_cast<QLineEdit *>(c); e && !e->text().isEmpty())
        r = c->style()->itemTextRect(e->fontMetrics(), e->rect().adjusted(4, 0, -4, 0), int(e->alignment()), true,
                                     e->text());
    return r.translated(c->mapTo(finestra, QPoint(0, 0)));
}

// The window drawn as it is shown, and for each named control the
// rectangle it covers there: what the pixel checks look at.
template <typename Guarda>
void suiControlli(QWidget *finestra, const std::vector<const char *> &nomi, Guarda guarda)
{
    const QImage img = finestra->grab().toImage();
    for (const char *n : nomi)
        if (QWidget *c = controllo(finestra, n))
            guarda(n, img, sullaFinestra(finestra, c));
}

// The four points just outside a rectangle's edges, half-way along each.
inline std::array<QPoint, 4> appenaFuori(const QRect &r)
{
    return {QPoint(r.left() - 3, r.center().y()), QPoint(r.right() + 3, r.center().y()),
            QPoint(r.center().x(), r.top() - 3), QPoint(r.center().x(), r.bottom() + 3)};
}

// The colour of the control's text as it is shown: its palette, after its
// style (and any style sheet) has polished it, in the role it draws its text
// with.
inline Verifica colore(std::vector<const char *> nomi, QColor atteso)
{
    return {"text colour " + nomeColore(atteso), [nomi, atteso](QWidget *f) {
                for (const char *n : nomi) {
                    QWidget *c = controllo(f, n);
                    if (!c)
                        continue;
                    c->ensurePolished();
                    const QColor visto = c->palette().color(c->foregroundRole());
                    EXPECT_TRUE(vicini(visto, atteso)) << n << " shows its text in " << nomeColore(visto);
                }
            }};
}

// The colour drawn under the control's text: a pixel inside it, near its
// right edge and half-way down, where no text stands.
inline Verifica fondo(std::vector<const char *> nomi, QColor atteso)
{
    return {"background " + nomeColore(atteso), [nomi, atteso](QWidget *f) {
                suiControlli(f, nomi, [&](const char *n, const QImage &img, const QRect &r) {
                    const QColor visto = img.pixelColor(r.right() - 5, r.center().y());
                    EXPECT_TRUE(vicini(visto, atteso, 4)) << n << " is drawn on " << nomeColore(visto);
                });
            }};
}

// A band of colour under the control: the pixels just outside each of its
// four edges are of that colour (the window's background further out). With
// `altezza`, the band is that high, the control in its middle.
inline Verifica banda(std::vector<const char *> nomi, QColor atteso, int altezza = 0)
{
    return {"band " + nomeColore(atteso), [nomi, atteso, altezza](QWidget *f) {
                suiControlli(f, nomi, [&](const char *n, const QImage &img, const QRect &r) {
                    for (const QPoint &p : appenaFuori(r)) {
                        const QColor visto = img.pixelColor(p);
                        EXPECT_TRUE(vicini(visto, atteso)) << n << " at " << p.x() << "," << p.y() << ": "
                                                           << nomeColore(visto);
                    }
                    if (altezza > 0) {
                        // The band's top and bottom: the first rows above and
                        // under the button that are no longer its colour.
                        int su = r.top() - 1, giu = r.bottom() + 1;
                        const int x = r.center().x();
                        while (su > 0 && vicini(img.pixelColor(x, su), atteso))
                            --su;
                        while (giu < img.height() - 1 && vicini(img.pixelColor(x, giu), atteso))
                            ++giu;
                        EXPECT_EQ(giu - su - 1, altezza) << n << ": band from " << su + 1 << " to " << giu - 1;
                        // The control in the middle of its band, top to bottom.
                        EXPECT_EQ(r.top() - su, giu - r.bottom()) << n << " is not in the middle of its band";
                    }
                });
            }};
}

// The horizontal alignment of the control's text.
inline Verifica allineamento(std::vector<const char *> nomi, Qt::Alignment atteso)
{
    return {"alignment", [nomi, atteso](QWidget *f) {
                for (const char *n : nomi) {
                    QWidget *c = controllo(f, n);
                    Qt::Alignment visto;
                    if (auto *l = qobject_cast<QLabel *>(c))
                        visto = l->alignment();
                    else if (auto *e = qobject_cast<QLineEdit *>(c))
                        visto = e->alignment();
                    else if (c)
                        ADD_FAILURE() << n << " has no alignment of its own";
                    EXPECT_EQ(int(visto & Qt::AlignHorizontal_Mask), int(atteso & Qt::AlignHorizontal_Mask)) << n;
                }
            }};
}

// The control's text shown under `sopra`, centred under it.
inline Verifica centratoSotto(const char *nome, const char *sopra)
{
    return {std::string(nome) + " centred under " + sopra, [nome, sopra](QWidget *f) {
                QWidget *c = controllo(f, nome);
                QWidget *s = controllo(f, sopra);
                if (!c || !s)
                    return;
                EXPECT_TRUE(c->isVisible()) << nome;
                const QRect testo = testoSullaFinestra(f, c);
                const QRect su = sullaFinestra(f, s);
                EXPECT_GE(testo.top(), su.bottom()) << nome << " is not under " << sopra;
                EXPECT_LE(std::abs(testo.center().x() - su.center().x()), 4)
                    << nome << "'s text is centred at " << testo.center().x() << ", " << sopra << " at "
                    << su.center().x();
            }};
}

// A row of controls: side by side on one line, in this order from the left;
// the first in the left third of the window, the last in the right third,
// and with three, the middle one's text in the middle of the window.
inline Verifica riga(std::vector<const char *> nomi)
{
    std::string cosa = "row";
    for (const char *n : nomi)
        cosa += std::string(" ") + n;
    return {cosa, [nomi](QWidget *f) {
                std::vector<QRect> r;
                for (const char *n : nomi) {
                    QWidget *c = controllo(f, n);
                    if (!c)
                        return;
                    EXPECT_TRUE(c->isVisible()) << n;
                    r.push_back(nomi.size() == 3 && r.size() == 1 ? testoSullaFinestra(f, c) : sullaFinestra(f, c));
                }
                const int larghezza = f->width();
                for (std::size_t i = 1; i < r.size(); ++i) {
                    EXPECT_LE(std::abs(r[i].center().y() - r[0].center().y()), r[0].height() / 2)
                        << nomi[i] << " is not on the row of " << nomi[0];
                    EXPECT_LT(r[i - 1].right(), r[i].left()) << nomi[i - 1] << " is not left of " << nomi[i];
                }
                EXPECT_LT(r.front().center().x(), larghezza / 3) << nomi.front() << " is not at the left";
                EXPECT_GT(r.back().center().x(), larghezza * 2 / 3) << nomi.back() << " is not at the right";
                if (r.size() == 3)
                    EXPECT_LE(std::abs(r[1].center().x() - larghezza / 2), larghezza / 10)
                        << nomi[1] << " is not in the middle";
            }};
}

// Controls two to a row: each pair on one line, the first at the left, the
// pairs one under the other in the table's order.
inline Verifica coppie(std::vector<std::pair<const char *, const char *>> paia)
{
    return {"pairs", [paia](QWidget *f) {
                int sottoA = -1;
                for (const auto &[a, b] : paia) {
                    QWidget *ca = controllo(f, a);
                    QWidget *cb = controllo(f, b);
                    if (!ca || !cb)
                        return;
                    const QRect ra = sullaFinestra(f, ca), rb = sullaFinestra(f, cb);
                    EXPECT_EQ(ra.top(), rb.top()) << a << " and " << b << " are not on one row";
                    EXPECT_LT(ra.right(), rb.left()) << a << " is not left of " << b;
                    EXPECT_GT(ra.top(), sottoA) << a << " is not under the pair before";
                    sottoA = ra.bottom();
                }
            }};
}

// Controls each on a row of its own as wide as the pairs above: its left
// edge under theirs, its right edge under the right one's.
inline Verifica intera(std::vector<const char *> nomi, const char *sinistra, const char *destra)
{
    return {"full width", [nomi, sinistra, destra](QWidget *f) {
                QWidget *s = controllo(f, sinistra);
                QWidget *d = controllo(f, destra);
                if (!s || !d)
                    return;
                const QRect rs = sullaFinestra(f, s), rd = sullaFinestra(f, d);
                for (const char *n : nomi) {
                    QWidget *c = controllo(f, n);
                    if (!c)
                        continue;
                    const QRect r = sullaFinestra(f, c);
                    EXPECT_GT(r.top(), rs.bottom()) << n;
                    EXPECT_EQ(r.left(), rs.left()) << n;
                    EXPECT_EQ(r.right(), rd.right()) << n;
                }
            }};
}

// Each caption above its box: a label of that text shown just over the box,
// from its left edge.
inline Verifica didascalieSopra(std::vector<std::pair<const char *, const char *>> paia)
{
    return {"captions above", [paia](QWidget *f) {
                const QList<QLabel *> etichette = f->findChildren<QLabel *>();
                for (const auto &[testo, nome] : paia) {
                    QWidget *box = controllo(f, nome);
                    if (!box)
                        continue;
                    QLabel *didascalia = nullptr;
                    for (QLabel *l : etichette)
                        if (l->isVisible() && l->text() == QString::fromUtf8(testo))
                            didascalia = l;
                    if (!didascalia) {
                        ADD_FAILURE() << "no caption \"" << testo << "\" shown";
                        continue;
                    }
                    const QRect t = testoSullaFinestra(f, didascalia), b = sullaFinestra(f, box);
                    EXPECT_LE(t.bottom(), b.top()) << testo << " is not above " << nome;
                    EXPECT_LE(b.top() - t.bottom(), 12) << testo << " is far above " << nome;
                    EXPECT_LE(std::abs(t.left() - b.left()), 6) << testo << " does not begin where " << nome << " does";
                }
            }};
}

// Tab from the first control goes through the others in this order.
inline Verifica tab(std::vector<const char *> nomi)
{
    std::string cosa = "tab order";
    for (const char *n : nomi)
        cosa += std::string(" ") + n;
    return {cosa, [nomi](QWidget *f) {
                QWidget *primo = controllo(f, nomi.front());
                if (!primo)
                    return;
                f->activateWindow();
                primo->setFocus(Qt::TabFocusReason);
                testsupport::processEvents();
                for (std::size_t i = 1; i < nomi.size(); ++i) {
                    QWidget *ora = QApplication::focusWidget();
                    ASSERT_NE(ora, nullptr) << "no focus after " << nomi[i - 1];
                    QTest::keyClick(ora, Qt::Key_Tab);
                    testsupport::processEvents();
                    QWidget *dopo = QApplication::focusWidget();
                    EXPECT_EQ(dopo ? dopo->objectName().toStdString() : std::string("(none)"), nomi[i])
                        << "Tab from " << nomi[i - 1];
                }
            }};
}

// A mouse action on the control: a press and release (the window's next
// page for the checks that follow), or a press held (the waiting label of a
// search).
inline Verifica mouse(const char *cosa, const char *nome, void (*azione)(QWidget *, Qt::MouseButton,
                                                                         Qt::KeyboardModifiers, QPoint, int))
{
    return {std::string(cosa) + nome, [nome, azione](QWidget *f) {
                if (QWidget *c = controllo(f, nome)) {
                    azione(c, Qt::LeftButton, {}, QPoint(), -1);
                    testsupport::processEvents();
                }
            }};
}
inline Verifica clic(const char *nome)
{
    return mouse("click on ", nome, QTest::mouseClick);
}
inline Verifica premuto(const char *nome)
{
    return mouse("mouse held on ", nome, QTest::mousePress);
}

// The focus given to a box as Tab gives it (its highlight appears).
inline Verifica fuoco(const char *nome)
{
    return {std::string("focus on ") + nome, [nome](QWidget *f) {
                if (QWidget *c = controllo(f, nome)) {
                    f->activateWindow();
                    c->setFocus(Qt::TabFocusReason);
                    testsupport::processEvents();
                    EXPECT_TRUE(c->hasFocus()) << nome << " did not take the focus";
                }
            }};
}

// Text typed into a box, key by key, after a click would have given it the
// focus.
inline Verifica scrivi(const char *nome, const char *testo)
{
    return {std::string("typing into ") + nome, [nome, testo](QWidget *f) {
                if (QWidget *c = controllo(f, nome)) {
                    c->setFocus(Qt::MouseFocusReason);
                    QTest::keyClicks(c, QString::fromUtf8(testo));
                    testsupport::processEvents();
                }
            }};
}

// No band of that colour round the controls: none of the pixels just
// outside their edges is of it, but for those next to `accanto` (the
// highlight of the box beside, which may reach them).
inline Verifica senzaBanda(std::vector<const char *> nomi, QColor colore, const char *accanto = nullptr)
{
    return {"no band " + nomeColore(colore), [nomi, colore, accanto](QWidget *f) {
                QRect vicino;
                if (QWidget *a = accanto ? controllo(f, accanto) : nullptr)
                    vicino = sullaFinestra(f, a).adjusted(-5, -5, 5, 5);
                suiControlli(f, nomi, [&](const char *n, const QImage &img, const QRect &r) {
                    for (const QPoint &p : appenaFuori(r))
                        if (!vicino.contains(p))
                            EXPECT_FALSE(vicini(img.pixelColor(p), colore)) << n << " at " << p.x() << "," << p.y();
                });
            }};
}

// Each box, given the focus in turn, on its yellow highlight all round it,
// and the box it left without one.
inline Verifica evidenziati(std::vector<const char *> nomi)
{
    return {"focus highlights", [nomi](QWidget *f) {
                const char *prima = nullptr;
                for (const char *n : nomi) {
                    SCOPED_TRACE(n);
                    fuoco(n).fai(f);
                    banda({n}, giallo).fai(f);
                    if (prima)
                        senzaBanda({prima}, giallo, n).fai(f);
                    prima = n;
                }
            }};
}

// The edge line of a box in that colour: its outermost pixels, half-way
// down its left and right sides.
inline Verifica bordo(std::vector<const char *> nomi, QColor atteso)
{
    return {"edge " + nomeColore(atteso), [nomi, atteso](QWidget *f) {
                suiControlli(f, nomi, [&](const char *n, const QImage &img, const QRect &r) {
                    for (const QPoint &p : {QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y())}) {
                        const QColor visto = img.pixelColor(p);
                        EXPECT_TRUE(vicini(visto, atteso, 4))
                            << n << " at " << p.x() << "," << p.y() << ": " << nomeColore(visto);
                    }
                });
            }};
}

// The window's own background, a vertical gradient: its top row in `alto`,
// its last row in `basso`.
inline Verifica sfumatura(QColor alto, QColor basso)
{
    return {"gradient " + nomeColore(alto) + " to " + nomeColore(basso), [alto, basso](QWidget *f) {
                const QImage img = f->grab().toImage();
                const QColor su = img.pixelColor(2, 1), giu = img.pixelColor(2, img.height() - 2);
                EXPECT_TRUE(vicini(su, alto, 8)) << "the window's top is " << nomeColore(su);
                EXPECT_TRUE(vicini(giu, basso, 8)) << "the window's foot is " << nomeColore(giu);
            }};
}

// A list with lines in it, for their colour to be seen.
inline Verifica pieno(const char *nome = "lstRecords")
{
    return {std::string("lines in ") + nome, [nome](QWidget *f) {
                auto *l = qobject_cast<QAbstractItemView *>(controllo(f, nome));
                ASSERT_TRUE(l && l->model()) << nome << " is no list";
                EXPECT_GT(l->model()->rowCount(), 0) << nome << " is empty";
            }};
}

// A list's lines drawn in that colour: the colour the list writes with, and
// no line of another.
inline Verifica righe(const char *nome, QColor atteso)
{
    return {std::string("lines of ") + nome + " in " + nomeColore(atteso), [nome, atteso](QWidget *f) {
                auto *l = qobject_cast<QAbstractItemView *>(controllo(f, nome));
                ASSERT_TRUE(l && l->model()) << nome << " is no list";
                l->ensurePolished();
                const QColor testo = l->palette().color(QPalette::Text);
                EXPECT_TRUE(vicini(testo, atteso)) << nome << " writes in " << nomeColore(testo);
                for (int i = 0; i < l->model()->rowCount(); ++i) {
                    const QVariant v = l->model()->index(i, 0).data(Qt::ForegroundRole);
                    const QColor visto = !v.isValid()                    ? testo
                                         : v.typeId() == QMetaType::QColor ? v.value<QColor>()
                                                                           : v.value<QBrush>().color();
                    EXPECT_TRUE(vicini(visto, atteso)) << nome << " line " << i << " in " << nomeColore(visto);
                }
            }};
}
inline Verifica righeNere(const char *nome = "lstRecords")
{
    return righe(nome, nero);
}

// A grid whose rows alternate their background: rows 2 and 3 (clear of the
// current cell) are drawn on different colours.
inline Verifica righeAlterne(const char *nome = "grdRecords")
{
    return {std::string("alternating rows of ") + nome, [nome](QWidget *f) {
                auto *g = qobject_cast<QAbstractItemView *>(controllo(f, nome));
                ASSERT_TRUE(g && g->model()) << nome << " is no grid";
                ASSERT_GE(g->model()->rowCount(), 3) << nome;
                const QImage img = g->viewport()->grab().toImage();
                const auto sotto = [&](int riga) {
                    const QRect r = g->visualRect(g->model()->index(riga, 1));
                    return img.pixelColor(r.right() - 3, r.center().y());
                };
                EXPECT_FALSE(vicini(sotto(1), sotto(2), 0)) << nome << ": rows 2 and 3 both on " << nomeColore(sotto(1));
            }};
}

// The window's checks, in order, on the window opened by its way in.
class Aspetto : public testsupport::ApriFinestre
{
protected:
    void controlla(const Finestra &f)
    {
        const bool aperta = apri(f.nome, f.apri, [&](QWidget *w) {
            for (const Verifica &v : f.verifiche) {
                SCOPED_TRACE(v.cosa);
                v.fai(w);
            }
        });
        EXPECT_TRUE(aperta) << "the window did not open";
    }
};

using testsupport::indici;

} // namespace aspetto
