// The floors of the source tree, read from the #include lines: app/ is the
// top floor and nothing else includes it; a lookup (frmTrova*, frmImp*) never
// includes the folder of a screen of a later subsystem, whose hand-back that
// screen registers itself.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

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

} // namespace

TEST(IncludeRules, NothingOutsideAppIncludesApp)
{
    const auto includes = includesUnder(kFloors);
    ASSERT_FALSE(includes.empty());
    for (const Include &i : includes)
        EXPECT_NE(topFolder(i.target), QStringLiteral("app")) << i.file.toStdString() << " includes "
                                                              << i.target.toStdString();
}

TEST(IncludeRules, LookupsIncludeNoLaterSubsystem)
{
    int lookups = 0;
    for (const Include &i : includesUnder(kFloors)) {
        const QString name = QFileInfo(i.file).fileName();
        if (!name.startsWith(QStringLiteral("frmTrova")) && !name.startsWith(QStringLiteral("frmImp")))
            continue;
        ++lookups;
        const qsizetype own = kFloors.indexOf(topFolder(i.file));
        const qsizetype target = kFloors.indexOf(topFolder(i.target));
        EXPECT_LE(target, own) << i.file.toStdString() << " includes " << i.target.toStdString();
    }
    EXPECT_GT(lookups, 0);
}
