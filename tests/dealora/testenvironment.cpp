// Every test of the video poker game starts in a folder of its own, which
// holds its settings file and (under "state") its run log, and with an
// asker that answers by script: a table that closes never waits for a
// player, and no test sees what another one stored.
#include "tests/dealora/quietdesktop.h"

#include "core/platform/settingsstore.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace dealora::testing {

core::testing::ScriptedAsker& quietDesktop()
{
    static core::testing::ScriptedAsker desktop;
    return desktop;
}

void resetQuietDesktop()
{
    core::testing::ScriptedAsker& desktop = quietDesktop();
    desktop = core::testing::ScriptedAsker{};
    desktop.answer = false;
    desktop.answers[asked(Question::Exit)] = true;
}

namespace {

class FolderPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        folder_ = std::make_unique<QTemporaryDir>();
        previous_ = QDir::currentPath();
        core::SettingsStore::setLocation(folder_->path());
        QDir::setCurrent(folder_->path());
        previousState_ = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", folder_->filePath(QStringLiteral("state")).toUtf8());
        resetQuietDesktop();
        replaceAsker(&quietDesktop());
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QDir::setCurrent(previous_);
        if (previousState_.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", previousState_);
        folder_.reset();
    }
    std::unique_ptr<QTemporaryDir> folder_;
    QString previous_;
    QByteArray previousState_;
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FolderPerTest);
    return true;
}();

}  // namespace
}  // namespace dealora::testing
