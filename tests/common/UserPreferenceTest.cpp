/*
 * Tests how UserPreference keeps sign-in data. The password belongs in the secure store, and a
 * legacy "password" key found in the plain defaults is moved there when read or overwritten. The
 * key stays in the defaults if the store cannot be written. The username and the two sign-in
 * switches are written to the defaults file. Several checks reread that file through a second
 * defaults object, proving the values reached disk and not only memory.
 */
#include "common/UserPreference.h"
#include "core/SecureStore.h"
#include "core/UserDefaults.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// This is the defaults object UserPreference reads and writes, so tests seed and inspect values
// through it.
kit::UserDefaults &defaults()
{
    return kit::UserDefaults::standard();
}
}  // namespace

TEST(SavedPassword, LegacyValueMovesIntoTheSecureStore)
{
    defaults().setValue(QStringLiteral("password"), QStringLiteral("old-secret"));
    EXPECT_EQ(UserPreference::savedPassword(), QStringLiteral("old-secret"));
    EXPECT_FALSE(defaults().contains(QStringLiteral("password")));
    // A second object on the same path rereads the file, so the removal must have been saved, not
    // only made in memory.
    kit::UserDefaults reread(defaults().path());
    EXPECT_FALSE(reread.contains(QStringLiteral("password")));
    EXPECT_EQ(kit::SecureStore::instance().read(QStringLiteral("password")), QStringLiteral("old-secret"));
    // Still there on the next read.
    EXPECT_EQ(UserPreference::savedPassword(), QStringLiteral("old-secret"));
}

TEST(SavedPassword, LegacyValueStaysWhenTheSecureStoreCannotBeWritten)
{
    QTemporaryDir dir;
    // A file where the store's folder should be makes every write fail.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // With every secure write failing, reading must still return the legacy value and leave it in
    // the defaults. setSavedPassword then reports failure by returning false and leaves the legacy
    // key as it was.
    kit::SecureStore::configure(kit::SecureStore::Backend::File, dir.filePath(QStringLiteral("blocked/secrets.json")));

    defaults().setValue(QStringLiteral("password"), QStringLiteral("old-secret"));
    EXPECT_EQ(UserPreference::savedPassword(), QStringLiteral("old-secret"));
    EXPECT_EQ(defaults().string(QStringLiteral("password")), QStringLiteral("old-secret"));
    EXPECT_FALSE(UserPreference::setSavedPassword(QStringLiteral("new")));
    EXPECT_EQ(defaults().string(QStringLiteral("password")), QStringLiteral("old-secret"));
}

TEST(SavedPassword, SetAndRemove)
{
    EXPECT_TRUE(UserPreference::savedPassword().isNull());
    defaults().setValue(QStringLiteral("password"), QStringLiteral("legacy"));
    ASSERT_TRUE(UserPreference::setSavedPassword(QStringLiteral("p@ss 密码")));
    EXPECT_FALSE(defaults().contains(QStringLiteral("password")));
    EXPECT_EQ(UserPreference::savedPassword(), QStringLiteral("p@ss 密码"));
    // Nothing of it in the plain settings file.
    QFile file(defaults().path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searches the raw file text, so the password cannot be present under any key.
    EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("p@ss")));

    // The legacy key is seeded again so that removeSavedPassword is shown to clear both places.
    defaults().setValue(QStringLiteral("password"), QStringLiteral("legacy"));
    UserPreference::removeSavedPassword();
    EXPECT_FALSE(defaults().contains(QStringLiteral("password")));
    EXPECT_TRUE(UserPreference::savedPassword().isNull());
}

TEST(SignInSettings, NameAndSwitches)
{
    EXPECT_TRUE(UserPreference::savedUsername().isNull());
    EXPECT_FALSE(UserPreference::isAutoLogin());
    EXPECT_FALSE(UserPreference::isRemembered());
    // The non-ASCII name checks that the defaults file keeps UTF-8 text intact through a reread.
    UserPreference::setSavedUsername(QStringLiteral("峡谷玩家"));
    UserPreference::setAutoLogin(true);
    UserPreference::setRememPass(true);
    kit::UserDefaults reread(defaults().path());
    EXPECT_EQ(reread.string(QStringLiteral("username")), QStringLiteral("峡谷玩家"));
    EXPECT_TRUE(reread.boolean(QStringLiteral("isAutoLogin")));
    EXPECT_TRUE(reread.boolean(QStringLiteral("isRemembered")));
    UserPreference::removeSavedUsername();
    EXPECT_TRUE(UserPreference::savedUsername().isNull());
}
