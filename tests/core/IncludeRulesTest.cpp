// The floors of the source tree, read from the #include lines: app/ is the
// top floor and nothing else includes it; platform/, common/ and dialogs/
// include nothing above them; a list window never includes the folder of a
// screen of a later subsystem, nor a window that includes the list: the
// screen that receives its choice registers the hand-back itself.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kSource = QStringLiteral(ROTALIS_SOURCE_DIR);

// The folders in the order the subsystems build on each other.
const QStringList kFloors = {
    QStringLiteral("platform"), QStringLiteral("common"),    QStringLiteral("dialogs"),
    QStringLiteral("customers"), QStringLiteral("fleet"),    QStringLiteral("tariffs"),
    QStringLiteral("bookings"), QStringLiteral("contracts"), QStringLiteral("returns"),
    QStringLiteral("fines"),    QStringLiteral("planner"),   QStringLiteral("quotes"),
    QStringLiteral("warehouse"),
};

struct Include
{
    QString file;   // relative to the source folder
    QString target; // as written between the quotes
};

// Every project include of the sources under the given top folders.
std::vector<Include> includesUnder(const QStringList &folders)
{
    static const QRegularExpression line(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                         QRegularExpression::MultilineOption);
    std::vector<Include> out;
    for (const QString &folder : folders) {
        QDirIterator it(kSource + u'/' + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            const QString rel = QDir(kSource).relativeFilePath(path);
            for (auto m = line.globalMatch(text); m.hasNext();)
                out.push_back({rel, m.next().captured(1)});
        }
    }
    return out;
}

QString topFolder(const QString &path)
{
    return path.section(u'/', 0, 0);
}

QString readSource(const QString &rel)
{
    QFile f(kSource + u'/' + rel);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A file without its extension: the header and the source of one window.
QString unitOf(const QString &path)
{
    return path.left(path.lastIndexOf(u'.'));
}

// The units each file belongs to. A header is its own unit. A source file
// is the unit of its own name and also the unit of every header it includes
// whose class it defines members of: one source that defines several
// windows (the return-report editor's three lists) counts for each of them.
// A member definition is a line that starts, after any return type, with
// "Class::name(".
QHash<QString, QStringList> unitsByFile(const std::vector<Include> &includes)
{
    static const QRegularExpression declared(QStringLiteral("^\\s*(?:class|struct)\\s+(\\w+)\\b(?!\\s*;)"),
                                             QRegularExpression::MultilineOption);
    QHash<QString, QStringList> units;
    for (const Include &i : includes) {
        QStringList &own = units[i.file];
        if (own.isEmpty())
            own << unitOf(i.file);
        if (!i.file.endsWith(QStringLiteral(".cpp")) || own.contains(unitOf(i.target)))
            continue;
        const QString source = readSource(i.file);
        for (auto m = declared.globalMatch(readSource(i.target)); m.hasNext();) {
            const QRegularExpression defines(
                QStringLiteral("^(?:[\\w:<>*&]+\\s+[*&]?)*%1::~?\\w+\\s*\\(").arg(m.next().captured(1)),
                QRegularExpression::MultilineOption);
            if (defines.match(source).hasMatch()) {
                own << unitOf(i.target);
                break;
            }
        }
    }
    return units;
}

// The units of the list windows: every class built on the list dialog,
// directly or through another list window.
QSet<QString> listUnits(const std::vector<Include> &includes)
{
    static const QRegularExpression derived(
        QStringLiteral("class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+([\\w:]+)"));
    QStringList bases = {QStringLiteral("lists::ListDialog"), QStringLiteral("lists::ArchiveListDialog")};
    QSet<QString> headers;
    for (const Include &i : includes)
        if (i.file.endsWith(QStringLiteral(".h")) && topFolder(i.file) != QStringLiteral("common"))
            headers.insert(i.file);
    QSet<QString> units;
    for (bool grew = true; grew;) {
        grew = false;
        for (const QString &h : headers) {
            if (units.contains(unitOf(h)))
                continue;
            for (auto m = derived.globalMatch(readSource(h)); m.hasNext();) {
                const auto match = m.next();
                if (bases.contains(match.captured(2))) {
                    units.insert(unitOf(h));
                    bases << match.captured(1);
                    grew = true;
                }
            }
        }
    }
    return units;
}

} // namespace

TEST(IncludeRules, NothingOutsideAppIncludesApp)
{
    const auto includes = includesUnder(kFloors);
    ASSERT_FALSE(includes.empty());
    for (const Include &i : includes)
        EXPECT_NE(topFolder(i.target), QStringLiteral("app")) << i.file.toStdString() << " includes "
                                                              << i.target.toStdString();
}

TEST(IncludeRules, SharedFloorsIncludeNothingAboveThem)
{
    const QStringList shared = kFloors.mid(0, 3); // platform, common, dialogs
    const auto includes = includesUnder(shared);
    ASSERT_FALSE(includes.empty());
    for (const Include &i : includes) {
        const qsizetype own = kFloors.indexOf(topFolder(i.file));
        const qsizetype target = kFloors.indexOf(topFolder(i.target));
        EXPECT_LE(target, own) << i.file.toStdString() << " includes " << i.target.toStdString();
    }
}

TEST(IncludeRules, ListsIncludeNoLaterSubsystem)
{
    const auto includes = includesUnder(kFloors);
    const QSet<QString> lists = listUnits(includes);
    const QHash<QString, QStringList> units = unitsByFile(includes);
    for (const char *known : {"quotes/frmSospesi", "fines/frmSospeso", "customers/frmRicontatta",
                              "bookings/frmTrovaPrenotazioni", "returns/frmTrovaVerbali"})
        EXPECT_TRUE(lists.contains(QLatin1String(known))) << known;
    int lookups = 0;
    for (const Include &i : includes) {
        const QString name = QFileInfo(i.file).fileName();
        const QStringList mine = units.value(i.file);
        const bool list = std::any_of(mine.begin(), mine.end(), [&](const QString &u) { return lists.contains(u); });
        if (!list && !name.startsWith(QStringLiteral("frmTrova"))
            && !name.startsWith(QStringLiteral("frmImp")))
            continue;
        ++lookups;
        const qsizetype own = kFloors.indexOf(topFolder(i.file));
        const qsizetype target = kFloors.indexOf(topFolder(i.target));
        EXPECT_LE(target, own) << i.file.toStdString() << " includes " << i.target.toStdString();
    }
    EXPECT_GT(lookups, 0);
}

// A list and the window it hands back to never include each other: the list
// would call the window while the window builds the list.
TEST(IncludeRules, NoListAndTheWindowItServesIncludeEachOther)
{
    const auto includes = includesUnder(kFloors);
    const QSet<QString> lists = listUnits(includes);
    const QHash<QString, QStringList> units = unitsByFile(includes);
    QSet<QString> edges; // "unit>unit"
    for (const Include &i : includes) {
        // The headers of the units a source defines are its own.
        const QStringList mine = units.value(i.file);
        if (mine.contains(unitOf(i.target)))
            continue;
        for (const QString &unit : mine)
            edges.insert(unit + u'>' + unitOf(i.target));
    }
    for (const QString &edge : edges) {
        const QString from = edge.section(u'>', 0, 0), to = edge.section(u'>', 1);
        if (!lists.contains(from))
            continue;
        EXPECT_FALSE(edges.contains(to + u'>' + from)) << from.toStdString() << " and " << to.toStdString()
                                                       << " include each other";
    }
}
