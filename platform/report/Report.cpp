/*
 * Builds the report model and fills it by name. Each Page owns its objects through unique_ptr and
 * copies them in depth with clone(); Report keeps its pages in a deque, so references returned by
 * addPage stay valid as more are added. Lookups walk the pages in order and the objects of each
 * page in the order they were added, returning the first match; the typed lookups check kind()
 * before casting.
 */
#include "platform/report/Report.h"

#include "platform/Clock.h"

namespace report {

QFont font(const QString &family, double pointSize, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// --- Memo ------------------------------------------------------------------

void MemoObject::setText(const QString &text)
{
    QString plain = text;
    // "\r\n" is replaced first so it ends one line, not two.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    // An empty text gives no line rather than one empty line; a trailing "\n" gives a final empty
    // line, e.g. "a\n" gives "a" and "".
    m_lines = plain.isEmpty() ? QStringList() : plain.split(u'\n');
}

// --- Page ------------------------------------------------------------------

Page::Page(const Page &other) : orientation(other.orientation), margins(other.margins)
{
    // Each object is cloned, so the copy owns its own objects and changing one page leaves the
    // other as it was.
    m_objects.reserve(other.m_objects.size());
    for (const auto &obj : other.m_objects)
        m_objects.push_back(obj->clone());
}

Page &Page::operator=(const Page &other)
{
    if (this != &other) {
        // The copy is made before *this is touched, so if cloning throws *this stays as it was.
        Page copy(other);
        *this = std::move(copy);
    }
    return *this;
}

QSizeF Page::size() const
{
    // A4 in millimetres, width and height swapped for landscape.
    return orientation == Orientation::Portrait ? QSizeF(210, 297) : QSizeF(297, 210);
}

template<class T> T *Page::add(std::unique_ptr<T> obj)
{
    // The pointer is taken before the move; it stays valid because the object lives on the heap
    // and a growing vector moves only the unique_ptr.
    T *raw = obj.get();
    m_objects.push_back(std::move(obj));
    return raw;
}

TextObject *Page::addText(const QString &name, const QRectF &rect, const QString &text)
{
    auto obj = std::make_unique<TextObject>(name, rect);
    obj->setText(text);
    return add(std::move(obj));
}

MemoObject *Page::addMemo(const QString &name, const QRectF &rect)
{
    return add(std::make_unique<MemoObject>(name, rect));
}

PictureObject *Page::addPicture(const QString &name, const QRectF &rect, const QImage &image)
{
    auto obj = std::make_unique<PictureObject>(name, rect);
    obj->image = image;
    return add(std::move(obj));
}

LineObject *Page::addLine(const QString &name, const QPointF &from, const QPointF &to)
{
    return add(std::make_unique<LineObject>(name, from, to));
}

ShapeObject *Page::addShape(const QString &name, const QRectF &rect, ShapeObject::Shape shape)
{
    return add(std::make_unique<ShapeObject>(name, rect, shape));
}

Object *Page::object(const QString &name) const
{
    for (const auto &obj : m_objects)
        if (obj->name == name)
            return obj.get();
    return nullptr;
}

// --- Report ----------------------------------------------------------------

Page &Report::addPage(Orientation orientation)
{
    // emplace_back on a deque keeps references to the pages already there valid.
    m_pages.emplace_back(orientation);
    return m_pages.back();
}

Object *Report::object(const QString &name) const
{
    for (const Page &page : m_pages)
        if (Object *obj = page.object(name))
            return obj;
    return nullptr;
}

TextObject *Report::text(const QString &name) const
{
    Object *obj = object(name);
    // A memo passes because MemoObject derives from TextObject; the virtual setText then splits
    // the value into lines.
    if (obj && (obj->kind() == Object::Kind::Text || obj->kind() == Object::Kind::Memo))
        return static_cast<TextObject *>(obj);
    return nullptr;
}

MemoObject *Report::memo(const QString &name) const
{
    Object *obj = object(name);
    return obj && obj->kind() == Object::Kind::Memo ? static_cast<MemoObject *>(obj) : nullptr;
}

PictureObject *Report::picture(const QString &name) const
{
    Object *obj = object(name);
    return obj && obj->kind() == Object::Kind::Picture ? static_cast<PictureObject *>(obj) : nullptr;
}

LineObject *Report::line(const QString &name) const
{
    Object *obj = object(name);
    return obj && obj->kind() == Object::Kind::Line ? static_cast<LineObject *>(obj) : nullptr;
}

ShapeObject *Report::shape(const QString &name) const
{
    Object *obj = object(name);
    return obj && obj->kind() == Object::Kind::Shape ? static_cast<ShapeObject *>(obj) : nullptr;
}

bool Report::setText(const QString &name, const QString &value) const
{
    TextObject *obj = text(name);
    if (!obj)
        return false;
    obj->setText(value);
    return true;
}

bool Report::setImage(const QString &name, const QImage &image) const
{
    PictureObject *obj = picture(name);
    if (!obj)
        return false;
    obj->image = image;
    return true;
}

void Report::setOrientation(Orientation orientation)
{
    for (Page &page : m_pages)
        page.orientation = orientation;
}

QString printedAtText()
{
    // One reading of the clock serves both parts, so the date and the time come from the same
    // moment.
    const QDateTime when = platform::now();
    return QStringLiteral("Stampa eseguita in data ") + when.date().toString(QStringLiteral("dd/MM/yyyy"))
        + QStringLiteral(" alle ore ") + when.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace report
