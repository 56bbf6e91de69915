// The pictures of the commands, as the user meets them: every screen, each
// editor with its year open and every dialog their commands open is walked,
// and each picture command, known by the words its user knows it by (the
// caption under it, the link or button it stands for, its hint), is compared
// as it is drawn on screen, at its own size, with the same command in every
// other window and with every other command.
#include "app/ui/Screens.h"
#include "common/ui/CommandPictures.h"
#include "contracts/frmMenuRiepCosti.h"
#include "platform/ui/Modal.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The size at which pictures are compared with each other.
constexpr int kCommon = 32;

// How unlike two pictures look: how much of their ink (colour and cover of
// their pixels, both brought to `size`) differs, from 0 (the same) to 1
// (nothing shared).
double unlike(const QImage &a, const QImage &b, QSize size)
{
    const auto fit = [size](const QImage &i) {
        return i.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage x = fit(a), y = fit(b);
    double differ = 0, ink = 0;
    for (int row = 0; row < size.height(); ++row)
        for (int col = 0; col < size.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            for (const auto &[u, v] : {std::pair{qRed(p), qRed(q)}, std::pair{qGreen(p), qGreen(q)},
                                       std::pair{qBlue(p), qBlue(q)}, std::pair{qAlpha(p), qAlpha(q)}}) {
                differ += std::abs(u - v);
                ink += u + v;
            }
        }
    return ink == 0 ? 0 : differ / ink;
}

double unlikeAtSmaller(const QImage &a, const QImage &b)
{
    return unlike(a, b, a.size().boundedTo(b.size()));
}

// Two pictures look alike when, the larger brought to the size of the
// smaller, they come closer than kLookAlike: a green sheet and a blue one lie
// 0.15 apart, the same picture at 0.
constexpr double kLookAlike = 0.12;

bool lookAlike(const QImage &a, const QImage &b)
{
    return unlikeAtSmaller(a, b) < kLookAlike;
}

// What a button shows at its size is the drawing it makes at the common size
// when the two come closer than kOneDrawing: one drawing shown at 20 and at
// 32 pixels stays within 0.25 (the smoothing of its lines), a theme's other
// drawing for small sizes (a paper clip alone beside an envelope with a clip)
// lies beyond 0.5.
constexpr double kOneDrawing = 0.3;

bool oneDrawing(const QImage &shown, const QImage &common)
{
    return unlikeAtSmaller(shown, common) < kOneDrawing;
}

// The words of the windows that name one command.
const std::vector<std::vector<const char *>> kOneCommand = {
    {"Esporta", "Excel", "Esporta archivio"},
    {"Allega", "Allegati"},
    {"Numerazione", "Numeri"},
    {"Guida", "Visualizza la guida in linea."},
    {"Esci", "Esci da questa schermata di lavoro."},
    // The company logo: the editors' "Logo" and the year panels' link.
    {"Imposta Logo Ditta", "Logo", "Carica il logo della ditta emittente."},
    // What is still to be paid or settled: "the hand with the coin".
    {"Da saldare", "Sospesi", "In sospeso"},
    {"Primo", "Visualizza la prima scheda in archivio.", "Visualizza il primo contratto in archivio.",
     "Visualizza il primo preventivo in archivio."},
    {"Indietro", "Visualizza la scheda precedente in archivio.", "Visualizza il contratto precedente in archivio.",
     "Visualizza il preventivo precedente in archivio."},
    {"Avanti", "Visualizza la scheda successiva in archivio.", "Visualizza il contratto successivo in archivio.",
     "Visualizza il preventivo successivo in archivio."},
    {"Ultimo", "Visualizza l'ultima scheda in archivio.", "Visualizza l'ultimo contratto in archivio.",
     "Visualizza l'ultimo preventivo in archivio."},
    {"Controlla", "Controlla il codice fiscale.", "Controlla il numero di carta di credito.",
     "Controlla il numero di partita IVA.", "Controlla l'IBAN."},
    {"E-mail", "Invia una e-mail all'indirizzo indicato."},
    // A record's data taken from another archive through its lookup.
    {"Importa cliente", "Importa veicolo", "Importa i dati dall'archivio anagrafico dei clienti.",
     "Importa i dati dal parco veicoli.", "Importa i dati dal tariffario noleggi.",
     "Importa i dati del cliente dall'archivio anagrafico.", "Importa i dati dal listino tariffe."},
    {"Adesso", "Inserisci la data corrente."},
};

QString oneName(const QString &words)
{
    for (const auto &names : kOneCommand)
        for (const char *n : names)
            if (words == QString::fromUtf8(n))
                return QString::fromUtf8(names.front());
    return words;
}

// The text of a clickable link or button that stands beside the picture in
// its layout and does what it does (a link's picture, the icon of a menu
// button).
QString partnerText(QToolButton *b)
{
    QWidget *parent = b->parentWidget();
    if (!parent)
        return QString();
    QList<QLayout *> layouts = parent->findChildren<QLayout *>();
    if (parent->layout())
        layouts << parent->layout();
    auto textOf = [](QLayoutItem *item) {
        QWidget *w = item ? item->widget() : nullptr;
        if (!w || w->cursor().shape() != Qt::PointingHandCursor)
            return QString();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text().trimmed();
        if (auto *a = qobject_cast<QAbstractButton *>(w))
            return a->icon().isNull() ? a->text().trimmed() : QString();
        return QString();
    };
    for (QLayout *layout : layouts) {
        const int i = layout->indexOf(b);
        if (i < 0)
            continue;
        QString t;
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            int row, col, rows, cols;
            grid->getItemPosition(i, &row, &col, &rows, &cols);
            t = textOf(grid->itemAtPosition(row, col + cols));
            if (t.isEmpty() && col > 0)
                t = textOf(grid->itemAtPosition(row, col - 1));
        } else {
            t = textOf(layout->itemAt(i + 1));
            if (t.isEmpty() && i > 0)
                t = textOf(layout->itemAt(i - 1));
        }
        return t;
    }
    return QString();
}

// The hint the window writes into its status line while the pointer is on
// the picture.
QString hintOf(QToolButton *b)
{
    const QList<QLabel *> lines = b->window()->findChildren<QLabel *>(QStringLiteral("panInfo"));
    std::vector<QString> before;
    for (QLabel *l : lines) {
        before.push_back(l->text());
        l->clear();
    }
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(b, &enter);
    QString hint;
    for (std::size_t i = 0; i < std::size_t(lines.size()); ++i) {
        if (hint.isEmpty())
            hint = lines[qsizetype(i)]->text().trimmed();
        lines[qsizetype(i)]->setText(before[i]);
    }
    return hint;
}

// The command as its user knows it: the caption under the picture, its tool
// tip, its hint, or the link or button it stands for; empty for a picture
// that names nothing.
QString knownAs(QToolButton *b)
{
    QString words;
    if (b->toolButtonStyle() != Qt::ToolButtonIconOnly)
        words = b->text().trimmed();
    if (words.isEmpty())
        words = b->toolTip().trimmed();
    if (words.isEmpty())
        words = hintOf(b);
    if (words.isEmpty())
        words = partnerText(b);
    return words.isEmpty() ? QString() : oneName(words);
}

struct Seen
{
    QString where; // window/button
    QImage shown;  // as the button draws it, at its own size
    QImage common; // drawn at the common size
};

struct Walked
{
    std::map<QString, std::vector<Seen>> byCommand;
    std::map<QString, Seen> byButton; // "window/button"
};

void collect(QWidget *window, Walked &walked)
{
    for (QToolButton *b : window->findChildren<QToolButton *>()) {
        if (b->icon().isNull() || b->window() != window)
            continue;
        const QString where = window->objectName() + u'/' + b->objectName();
        if (walked.byButton.count(where))
            continue;
        const Seen seen{where, b->icon().pixmap(b->iconSize()).toImage(),
                        b->icon().pixmap(QSize(kCommon, kCommon)).toImage()};
        walked.byButton[where] = seen;
        const QString command = knownAs(b);
        if (!command.isEmpty())
            walked.byCommand[command].push_back(seen);
    }
}

// Presses the window's picture commands that open dialogs (not its exit).
void pressCommands(QWidget *window)
{
    std::vector<QPointer<QToolButton>> buttons;
    for (QToolButton *b : window->findChildren<QToolButton *>())
        if (b->window() == window && b->isVisibleTo(window))
            buttons.emplace_back(b);
    for (const QPointer<QToolButton> &b : buttons) {
        if (!b || !b->isEnabled() || b->objectName().contains(QLatin1String("Esci")))
            continue;
        b->click();
        testsupport::processEvents();
    }
}

class CommandPictures : public testsupport::ScreensTest
{
protected:
    // Every picture command of every screen and of the dialogs the screens
    // open.
    Walked walk()
    {
        Walked walked;
        platform::setModalHandler([&walked](QDialog *d) {
            collect(d, walked);
            return int(QDialog::Rejected);
        });
        for (QWidget *screen : allScreens()) {
            for (QWidget *s : allScreens())
                s->hide();
            showScreen(screen);
            collect(screen, walked);
            if (testsupport::openYear(screen)) {
                for (QWidget *s : allScreens())
                    if (!s->isHidden())
                        collect(s, walked);
            }
            for (QWidget *s : allScreens())
                if (!s->isHidden())
                    pressCommands(s);
        }
        // The income summary's list opens from its button, with a year.
        for (QWidget *s : allScreens())
            s->hide();
        showScreen(frmMenuRiepCosti);
        frmMenuRiepCosti->txtAnno->setText(QStringLiteral("2026"));
        for (QComboBox *day : {frmMenuRiepCosti->txtGiornoInizio, frmMenuRiepCosti->txtGiornoFine})
            day->setEditText(QStringLiteral("01"));
        for (QComboBox *month : {frmMenuRiepCosti->txtMeseInizio, frmMenuRiepCosti->txtMeseFine})
            month->setEditText(QStringLiteral("Marzo"));
        QTest::mouseClick(frmMenuRiepCosti->btnVisualizza, Qt::LeftButton);
        testsupport::processEvents();
        for (QWidget *s : allScreens())
            s->hide();
        resetApplicationTerminated();
        return walked;
    }
};

} // namespace

TEST_F(CommandPictures, OneCommandOnePictureDifferentCommandsDifferentPictures)
{
    const Walked walked = walk();
    // The walk reached editors, menus and dialogs alike.
    for (const char *window : {"frmClienti", "frmAvvio", "frmMenuScadenze", "frmMenuPreventivi", "frmPreventivi",
                               "frmContrattiRVD", "frmMagazzino", "frmExpClienti", "frmLogo", "frmRiepCosti"})
        EXPECT_TRUE(std::any_of(walked.byButton.begin(), walked.byButton.end(),
                                [window](const auto &b) { return b.first.startsWith(QLatin1String(window) + u'/'); }))
            << window;
    EXPECT_GT(walked.byCommand.at(QStringLiteral("Guida")).size(), 10u);

    // A picture is one drawing at every size: what the button shows is the
    // drawing it makes at the common size.
    for (const auto &[where, seen] : walked.byButton)
        EXPECT_TRUE(oneDrawing(seen.shown, seen.common))
            << where.toStdString() << " shows another drawing at its size ("
            << unlikeAtSmaller(seen.shown, seen.common) << ")";

    for (const auto &[command, seen] : walked.byCommand)
        for (const Seen &s : seen)
            EXPECT_TRUE(s.common == seen.front().common)
                << command.toStdString() << ": " << s.where.toStdString() << " differs from "
                << seen.front().where.toStdString();

    // Each pair of commands is reported once, at its first two pictures
    // that look alike.
    for (auto a = walked.byCommand.begin(); a != walked.byCommand.end(); ++a)
        for (auto b = std::next(a); b != walked.byCommand.end(); ++b) {
            const Seen *x = nullptr, *y = nullptr;
            for (const Seen &p : a->second)
                for (const Seen &q : b->second)
                    if (!x && lookAlike(p.common, q.common)) {
                        x = &p;
                        y = &q;
                    }
            EXPECT_FALSE(x) << a->first.toStdString() << " (" << (x ? x->where.toStdString() : "") << ") and "
                            << b->first.toStdString() << " (" << (y ? y->where.toStdString() : "")
                            << ") look alike";
        }
}

// The pictures the help texts name.
TEST_F(CommandPictures, TheButtonsShowThePicturesTheHelpTextsName)
{
    const Walked walked = walk();
    const auto shown = [&walked](const char *where) { return walked.byButton.at(QLatin1String(where)).common; };

    // "il pulsante che raffigura una mano con una moneta" (contracts), "il
    // pulsante con l'icona della mano con la moneta" (quotes).
    const QImage hand = pictures::handWithCoin().pixmap(QSize(kCommon, kCommon)).toImage();
    for (const char *where : {"frmContrattiRVD/cmdDaSaldare", "frmPreventivi/cmdSospese"})
        EXPECT_TRUE(shown(where) == hand) << where;

    // "i due pulsanti di ricerca con l'icona della freccia rossa" of the
    // income summary: most of what they draw is red.
    for (const char *where : {"frmMenuRiepCosti/impCodFisc", "frmMenuRiepCosti/Image1"}) {
        const QImage picture = shown(where);
        int drawn = 0, red = 0;
        for (int row = 0; row < picture.height(); ++row)
            for (int col = 0; col < picture.width(); ++col) {
                const QColor c = picture.pixelColor(col, row);
                if (c.alpha() < 128)
                    continue;
                ++drawn;
                red += c.red() > 150 && c.red() > c.green() + 80 && c.red() > c.blue() + 80;
            }
        EXPECT_GT(drawn, 0) << where;
        EXPECT_GT(red, drawn / 2) << where << ": " << red << " red of " << drawn;
    }
    // The editors' lookups beside their boxes do the same and look the same.
    for (const Seen &s : walked.byCommand.at(QStringLiteral("Importa cliente")))
        EXPECT_TRUE(s.common == shown("frmMenuRiepCosti/impCodFisc")) << s.where.toStdString();

    // "l'icona di Excel": every export's button, in the editors and in the
    // export windows, shows the theme's spreadsheet.
    if (QIcon::hasThemeIcon(QStringLiteral("x-office-spreadsheet"))) {
        const QImage excel =
            QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")).pixmap(QSize(kCommon, kCommon)).toImage();
        const std::vector<Seen> &exports = walked.byCommand.at(QStringLiteral("Esporta"));
        EXPECT_GT(exports.size(), 10u);
        for (const Seen &s : exports)
            EXPECT_TRUE(lookAlike(s.common, excel)) << s.where.toStdString();
    }
}

TEST_F(CommandPictures, PicturesComeFromTheThemeAndSayWhatTheyDo)
{
    // The set-up installs the theme; without it the program's drawings stand in.
    if (!QIcon::hasThemeIcon(QStringLiteral("document-print")))
        GTEST_SKIP() << "the icon theme is not installed";
    const auto drawn = [](const QIcon &icon) { return icon.pixmap(QSize(kCommon, kCommon)).toImage(); };
    const struct
    {
        const char *button;
        const char *theme;
    } cases[] = {
        {"cmdStampa", "document-print"},      {"cmdSalva", "document-save"},
        {"cmdAnteprima", "document-print-preview"}, {"cmdEsporta", "x-office-spreadsheet"},
        {"cmdPDF", "application-pdf"},        {"cmdWord", "x-office-document"},
        {"imgGuida", "help-contents"},        {"cmdEsci", "application-exit"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(oneDrawing(drawn(pictures::forCommand(QLatin1String(c.button))),
                               drawn(QIcon::fromTheme(QLatin1String(c.theme)))));
    }
    EXPECT_FALSE(lookAlike(drawn(pictures::forCommand(QStringLiteral("cmdStampa"))),
                           drawn(pictures::forCommand(QStringLiteral("cmdSalva")))));
    // A picture the theme draws anew for small sizes keeps one drawing: the
    // paper clip of "Allega" at 22 pixels and at 32, where the theme puts an
    // envelope behind it.
    const QIcon clip = pictures::forCommand(QStringLiteral("cmdFile"));
    EXPECT_TRUE(oneDrawing(clip.pixmap(QSize(22, 22)).toImage(), drawn(clip)));
    const QIcon theme = QIcon::fromTheme(QStringLiteral("mail-attachment"));
    EXPECT_FALSE(oneDrawing(theme.pixmap(QSize(22, 22)).toImage(), drawn(theme)));
}

TEST_F(CommandPictures, ANameTheThemeLacksIsDrawnByTheProgram)
{
    const auto drawn = [](const QIcon &icon) { return icon.pixmap(QSize(kCommon, kCommon)).toImage(); };
    const QImage own = drawn(pictures::themeOrDrawn(QStringLiteral("no-such-picture"), QStringLiteral("Stampa")));
    EXPECT_FALSE(own.isNull());
    EXPECT_TRUE(own == drawn(pictures::drawnPicture(QStringLiteral("Stampa"))));
    EXPECT_FALSE(own == drawn(pictures::drawnPicture(QStringLiteral("Salva"))));
    // Names that are not commands keep the picture their window gives them.
    EXPECT_TRUE(pictures::forCommand(QStringLiteral("btnCodFisc")).isNull());
    EXPECT_TRUE(pictures::forCommand(QStringLiteral("Stampa")).isNull());
}
