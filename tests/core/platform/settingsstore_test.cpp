#include "core/platform/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace core;

namespace {
// Each test gets its own settings folder; the previous location comes back.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = SettingsStore::location();
        SettingsStore::setLocation(dir_.path());
    }
    void TearDown() override { SettingsStore::setLocation(previous_); }
    void writeRaw(const QByteArray& ini)
    {
        QFile f(dir_.filePath("Locallesem2.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    QTemporaryDir dir_;
    QString previous_;
};
}  // namespace

TEST_F(SettingsStoreTest, ValuesSurviveANewStore)
{
    {
        SettingsStore s;
        s.writeInteger("vol", "screen", 1);
        s.writeInteger("bonus", "jackpot", -25);
        s.writeString("pack", "name", "Classic deck");
        EXPECT_TRUE(s.sync());
    }
    SettingsStore s;
    EXPECT_EQ(s.readInteger("vol", "screen", 0), 1);
    EXPECT_EQ(s.readInteger("bonus", "jackpot", 0), -25);
    EXPECT_EQ(s.readString("pack", "name", ""), "Classic deck");
    EXPECT_EQ(s.readInteger("vol", "missing", 42), 42);
    EXPECT_TRUE(s.valueExists("vol", "screen"));
    s.deleteKey("vol", "screen");
    EXPECT_EQ(s.readInteger("vol", "screen", 7), 7);
}

TEST_F(SettingsStoreTest, IntegersAreStoredAsDecimalText)
{
    {
        SettingsStore s;
        s.writeInteger("vol", "screen", 12345);
    }
    QFile f(dir_.filePath("Locallesem2.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("[vol]")) << text.constData();
    EXPECT_TRUE(text.contains("screen=12345")) << text.constData();
}

TEST_F(SettingsStoreTest, MalformedValuesReadAsTheDefault)
{
    writeRaw("[m]\ntext=abc\nempty=\nhuge=99999999999\nfrac=1.5\nspaced= 17 \nhexa=0x10\nok=-3\n");
    SettingsStore s;
    EXPECT_EQ(s.readInteger("m", "text", 5), 5);
    EXPECT_EQ(s.readInteger("m", "empty", 5), 5);
    EXPECT_EQ(s.readInteger("m", "huge", 5), 5);
    EXPECT_EQ(s.readInteger("m", "frac", 5), 5);
    EXPECT_EQ(s.readInteger("m", "hexa", 5), 5);
    EXPECT_EQ(s.readInteger("m", "spaced", 5), 17);
    EXPECT_EQ(s.readInteger("m", "ok", 5), -3);
}

TEST_F(SettingsStoreTest, AGarbledFileLosesNothingElse)
{
    writeRaw("[vol]\nscreen=1\n\x01\x02 garbage line without equals\n[x\ny=2\n");
    {
        SettingsStore s;
        EXPECT_EQ(s.readInteger("vol", "screen", 0), 1);
        s.writeInteger("vol", "other", 3);
    }
    SettingsStore s;
    EXPECT_EQ(s.readInteger("vol", "screen", 0), 1);
    EXPECT_EQ(s.readInteger("vol", "other", 0), 3);
}
