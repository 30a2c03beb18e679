// Where a game finds its files: beside the program in the build tree, in
// the install's data and library folders when it is installed, and its run
// log in the state folder of the player.
#include "core/platform/installpaths.h"
#include "core/rules/cardpacks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace installpaths_test {
namespace {

using namespace core;

// A tree laid out as the build leaves it (build/bin) or as `cmake --install`
// does (<prefix>/bin, <prefix>/share/<program>, <prefix>/<libdir>/<program>/packs),
// with the folders of the configured install (GNUInstallDirs).
class Tree {
public:
    QString bin() const { return root_.filePath(QStringLiteral(INSTALL_BINDIR)); }
    QString data(const QString& program) const
    {
        return root_.filePath(QStringLiteral(INSTALL_DATADIR "/") + program);
    }
    QString packs(const QString& program) const
    {
        return root_.filePath(QStringLiteral(INSTALL_LIBDIR "/") + program + QStringLiteral("/packs"));
    }
    static void put(const QString& path)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    static QString pack(const QString& folder, int number)
    {
        return QDir(folder).filePath(QString::fromStdString(packFileName(number)));
    }
    Tree() { QDir().mkpath(bin()); }

private:
    QTemporaryDir root_;
};

// Each file of the game, from beside the program first, from the install's
// data folder second, and nothing when neither has it; never another
// program's folder, never the working folder.
TEST(InstallPaths, DataFilesBesideTheProgramThenInTheInstalledDataFolder)
{
    struct Case {
        const char* what;
        bool beside, installed, otherProgram;
        const char* expected;   // "beside", "installed" or ""
    };
    const Case cases[] = {
        {"build tree", true, false, false, "beside"},
        {"installed", false, true, false, "installed"},
        {"both: beside wins", true, true, false, "beside"},
        {"neither", false, false, false, ""},
        {"only the other game's data", false, false, true, ""},
    };
    for (const char* name : {"help/index.html", "temp.mid"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << name << ": " << c.what);
            Tree tree;
            const QString beside = QDir(tree.bin()).filePath(QString::fromLatin1(name));
            const QString installed = QDir(tree.data(QStringLiteral("gridora"))).filePath(QString::fromLatin1(name));
            if (c.beside)
                Tree::put(beside);
            if (c.installed)
                Tree::put(installed);
            if (c.otherProgram)
                Tree::put(QDir(tree.data(QStringLiteral("dealora"))).filePath(QString::fromLatin1(name)));
            const QString before = QDir::currentPath();
            QDir::setCurrent(tree.bin() + QStringLiteral("/.."));   // a working folder with nothing of the game
            Tree::put(QDir::current().filePath(QString::fromLatin1(name)));
            const QString found = dataFile(QStringLiteral("gridora"), QString::fromLatin1(name), tree.bin());
            QDir::setCurrent(before);
            const QString expected = QString::fromLatin1(c.expected) == QLatin1String("beside")      ? beside
                                     : QString::fromLatin1(c.expected) == QLatin1String("installed") ? installed
                                                                                                      : QString();
            EXPECT_EQ(found, QDir::cleanPath(expected));
        }
    }
}

// The one folder packs are loaded from: beside the program when a pack lies
// there, else the installed pack folder, else the program's own folder.
TEST(InstallPaths, PackFolderBesideTheProgramThenTheInstalledOne)
{
    struct Case {
        const char* what;
        int besidePack;      // a pack number beside the program, 0 none
        bool installedFolder;
        bool expectInstalled;
    };
    const Case cases[] = {
        {"build tree", 1, false, false},
        {"build tree, another number", 15, true, false},
        {"installed", 0, true, true},
        {"neither", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree;
        if (c.besidePack)
            Tree::put(Tree::pack(tree.bin(), c.besidePack));
        if (c.installedFolder)
            Tree::put(Tree::pack(tree.packs(QStringLiteral("dealora")), 1));
        const QString folder = packFolder(QStringLiteral("dealora"), tree.bin());
        EXPECT_EQ(folder, QDir::cleanPath(c.expectInstalled ? tree.packs(QStringLiteral("dealora")) : tree.bin()));
        EXPECT_TRUE(QDir::isAbsolutePath(folder));
    }
}

// $XDG_STATE_HOME when it is an absolute path, else ~/.local/state.
TEST(InstallPaths, StateFolderFollowsXdgStateHome)
{
    const QByteArray keptState = qgetenv("XDG_STATE_HOME");
    const QByteArray keptHome = qgetenv("HOME");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    struct Case {
        const char* state;   // nullptr: unset
        QString expected;
    };
    const Case cases[] = {
        {nullptr, home.path() + "/.local/state/dealora"},
        {"", home.path() + "/.local/state/dealora"},
        {"relative/state", home.path() + "/.local/state/dealora"},
        {"/var/tmp/somewhere", "/var/tmp/somewhere/dealora"},
        {"/var/tmp/somewhere/", "/var/tmp/somewhere/dealora"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "unset");
        if (c.state)
            qputenv("XDG_STATE_HOME", c.state);
        else
            qunsetenv("XDG_STATE_HOME");
        EXPECT_EQ(stateFolder(QStringLiteral("dealora")), c.expected);
    }
    keptState.isNull() ? qunsetenv("XDG_STATE_HOME") : qputenv("XDG_STATE_HOME", keptState);
    qputenv("HOME", keptHome);
}

}  // namespace
}  // namespace installpaths_test
