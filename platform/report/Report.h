#pragma once
// The report model: the printed documents of the program (customer sheet,
// vehicle sheet, tariff card, booking card, list prints) are built in code as
// pages of named objects placed in millimetres, then filled by name and handed
// to the renderer (platform/report/Renderer.h: PDF) or to the print and preview
// commands (platform/ui/ReportPrint.h). All three draw through one renderer,
// so the preview, the print and the PDF file never differ.
//
// Building a layout once and filling it:
//
//     report::Report rep(QStringLiteral("Scheda informativa"));
//     report::Page &page = rep.addPage(report::Orientation::Portrait);
//     auto *t = page.addText(QStringLiteral("txtTitolo"), QRectF(60, 10, 140, 14));
//     t->font = report::font(QStringLiteral("Arial"), 16, true);
//     t->color = Qt::white;
//     t->fill = QColor(0xFF, 0x8C, 0x00);
//     t->alignment = Qt::AlignCenter;
//     page.addLine(QStringLiteral("linSepara01"), QPointF(10, 27), QPointF(200, 27));
//     ...
//     rep.text(QStringLiteral("txtTitolo"))->setText(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
//     rep.setText(QStringLiteral("txtCalce"), report::printedAtText());
//
// Coordinates: millimetres from the top-left corner of the paper, x to the
// right, y downwards. A4 portrait is 210 x 297, landscape 297 x 210. Page
// margins (10 mm by default) do not move objects; they only bound the flow of
// a memo that goes on over several pages (see MemoObject).
//
// Font sizes in reports are points (the printed size), not pixels. Ask for the
// families the documents name ("Arial", "Verdana", "Courier New"); the program
// maps them to the installed Liberation/DejaVu faces.
//
// Texts are always drawn literally: no markup, no expressions in brackets.
// Objects are painted in the order they were added (later ones on top).
// Names are unique within a report; lookups search every page.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

namespace report {

enum class Orientation { Portrait, Landscape };

// A font for a report object: family, size in points, bold, italic.
QFont font(const QString &family, double pointSize, bool bold = false, bool italic = false);

// Which of the pages printed from one page layout show an object, when a
// flowing memo makes that layout run over several paper pages.
enum class Repeat {
    FirstPage, // only on the first paper page (the default: heading, fields)
    EveryPage, // on every paper page (page footer, page heading)
};

class Object
{
public:
    enum class Kind { Text, Memo, Picture, Line, Shape };

    virtual ~Object() = default;
    virtual Kind kind() const = 0;
    virtual std::unique_ptr<Object> clone() const = 0;

    QString name;
    QRectF rect;      // millimetres on the paper
    bool visible = true;
    Repeat repeat = Repeat::FirstPage;

protected:
    Object(const QString &n, const QRectF &r) : name(n), rect(r) {}
    Object(const Object &) = default;
};

// A box of text. Without word wrap the text is one line per "\n"-separated
// line ("\r\n" and "\r" count as "\n") and whatever passes the box's edge is cut; with word wrap it breaks
// at blanks inside the box and is cut at its bottom. The fill paints the box
// behind the text; the frame draws its border.
class TextObject : public Object
{
public:
    TextObject(const QString &n, const QRectF &r) : Object(n, r) {}
    Kind kind() const override { return Kind::Text; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<TextObject>(*this); }

    virtual QString text() const { return m_text; }
    virtual void setText(const QString &text) { m_text = text; }

    QFont font = report::font(QStringLiteral("Arial"), 10);
    QColor color = Qt::black;
    QColor fill = Qt::transparent;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    bool frame = false;
    QColor frameColor = Qt::black;
    double frameWidth = 0.2; // mm
    double padding = 1.0;    // mm between the box's edge and the text, left and right
    double paddingTop = 0.5; // mm, top and bottom

private:
    QString m_text;
};

// Multi-line text with a fixed line pitch. The box's top is where the text
// starts; with `flow` set the memo is not cut at its box: its lines go down
// as far as the page allows and go on over further paper pages (the report's
// only growing object; one per page layout). On the first paper page the
// lines run from the box's top down to the flow bottom; on the following
// pages from the flow top. The flow bottom is the page's bottom margin, or
// the top of the highest EveryPage object lying below the memo (a page
// footer), whichever is higher; the flow top is the top margin, or the bottom
// of the lowest EveryPage object lying above the memo (a page heading).
// Without `flow` the memo is cut at its box like a text object.
class MemoObject : public TextObject
{
public:
    MemoObject(const QString &n, const QRectF &r) : TextObject(n, r) { alignment = Qt::AlignLeft | Qt::AlignTop; }
    Kind kind() const override { return Kind::Memo; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<MemoObject>(*this); }

    // The memo's text is its lines joined by "\n"; setting a text splits it
    // at "\n" (an empty text is no line at all).
    QString text() const override { return m_lines.join(u'\n'); }
    void setText(const QString &text) override; // "\r\n" and a lone "\r" also end a line
    const QStringList &lines() const { return m_lines; }
    void setLines(const QStringList &lines) { m_lines = lines; }
    void addLine(const QString &line) { m_lines.append(line); }
    void clear() { m_lines.clear(); }

    bool flow = false;
    double lineHeight = 0; // mm from one line to the next; 0: the font's own line spacing

private:
    QStringList m_lines;
};

// A picture scaled into its box; with keepAspect its proportions are kept and
// it is centred in the box. A null image draws nothing (but the frame).
class PictureObject : public Object
{
public:
    PictureObject(const QString &n, const QRectF &r) : Object(n, r) {}
    Kind kind() const override { return Kind::Picture; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<PictureObject>(*this); }

    QImage image;
    bool keepAspect = true;
    bool frame = false;
    QColor frameColor = Qt::black;
    double frameWidth = 0.2; // mm
};

// A straight line from rect.topLeft() to rect.bottomRight() (a horizontal
// line has height 0, a vertical one width 0).
class LineObject : public Object
{
public:
    LineObject(const QString &n, const QPointF &from, const QPointF &to)
        : Object(n, QRectF(from, to)) {}
    Kind kind() const override { return Kind::Line; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<LineObject>(*this); }

    QLineF line() const { return QLineF(rect.topLeft(), rect.bottomRight()); }

    QColor color = Qt::black;
    double width = 0.3; // mm
};

// A rectangle, rounded rectangle or ellipse filling its box.
class ShapeObject : public Object
{
public:
    enum class Shape { Rectangle, RoundRect, Ellipse };

    ShapeObject(const QString &n, const QRectF &r, Shape s = Shape::Rectangle) : Object(n, r), shape(s) {}
    Kind kind() const override { return Kind::Shape; }
    std::unique_ptr<Object> clone() const override { return std::make_unique<ShapeObject>(*this); }

    Shape shape;
    QColor fill = Qt::transparent;
    QColor border = Qt::black;
    double borderWidth = 0.3; // mm; 0 draws no border
    double radius = 3.0;      // mm, corners of a RoundRect
};

// One page layout: size from its orientation (A4), margins and objects.
class Page
{
public:
    explicit Page(Orientation o = Orientation::Portrait) : orientation(o) {}
    Page(const Page &other);
    Page &operator=(const Page &other);
    Page(Page &&) = default;
    Page &operator=(Page &&) = default;

    Orientation orientation;
    QMarginsF margins{10, 10, 10, 10}; // mm

    // Paper size in mm (A4 in the page's orientation).
    QSizeF size() const;

    // Adding returns the new object, owned by the page (the pointer stays
    // valid as long as the page).
    TextObject *addText(const QString &name, const QRectF &rect, const QString &text = QString());
    MemoObject *addMemo(const QString &name, const QRectF &rect);
    PictureObject *addPicture(const QString &name, const QRectF &rect, const QImage &image = QImage());
    LineObject *addLine(const QString &name, const QPointF &from, const QPointF &to);
    ShapeObject *addShape(const QString &name, const QRectF &rect, ShapeObject::Shape shape = ShapeObject::Shape::Rectangle);

    const std::vector<std::unique_ptr<Object>> &objects() const { return m_objects; }
    Object *object(const QString &name) const;

private:
    template<class T> T *add(std::unique_ptr<T> obj);
    std::vector<std::unique_ptr<Object>> m_objects;
};

// A report: a name (the PDF document's title), a subject (the PDF's
// subject; the name unless another is set) and its page layouts.
// Copying a report copies its objects.
class Report
{
public:
    explicit Report(const QString &name = QString()) : m_name(name) {}

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString subject() const { return m_subject.isEmpty() ? m_name : m_subject; }
    void setSubject(const QString &subject) { m_subject = subject; }

    Page &addPage(Orientation orientation = Orientation::Portrait);
    int pageCount() const { return int(m_pages.size()); }
    Page &page(int index) { return m_pages.at(size_t(index)); }
    const Page &page(int index) const { return m_pages.at(size_t(index)); }

    // The object of that name on any page, or nullptr. The typed lookups also
    // return nullptr for an object of another kind (a memo is a text too).
    Object *object(const QString &name) const;
    TextObject *text(const QString &name) const;
    MemoObject *memo(const QString &name) const;
    PictureObject *picture(const QString &name) const;
    LineObject *line(const QString &name) const;
    ShapeObject *shape(const QString &name) const;

    // Sets the text of a text or memo object; false when there is none of
    // that name. setImage likewise for a picture.
    bool setText(const QString &name, const QString &text) const;
    bool setImage(const QString &name, const QImage &image) const;

    // Sets the orientation of every page layout.
    void setOrientation(Orientation orientation);

private:
    QString m_name;
    QString m_subject;
    std::deque<Page> m_pages; // references to pages stay valid as pages are added
};

// "Stampa eseguita in data dd/mm/yyyy alle ore HH:mm:ss", from the program
// clock: the footer of every printed document.
QString printedAtText();

} // namespace report
