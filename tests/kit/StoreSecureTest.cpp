#include "core/SecureStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <gtest/gtest.h>
#include <sys/stat.h>

using kit::SecureStore;

namespace {

int modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

// Write, overwrite, read, remove: the same for both backends.
void roundTrip(SecureStore &store, const QString &key)
{
    EXPECT_FALSE(store.read(key).has_value());
    ASSERT_TRUE(store.write(key, QStringLiteral("first")));
    ASSERT_TRUE(store.write(key, QStringLiteral("s3cret \"密码\" \\ %")));
    EXPECT_EQ(store.read(key).value_or("<none>"), QStringLiteral("s3cret \"密码\" \\ %"));
    ASSERT_TRUE(store.write(key, QString()));  // an empty secret is still a secret
    EXPECT_EQ(store.read(key).value_or("<none>"), QString());
    EXPECT_TRUE(store.remove(key));
    EXPECT_FALSE(store.read(key).has_value());
    EXPECT_TRUE(store.remove(key));  // removing what is not there is fine
}

}  // namespace

TEST(SecureStore, FileBackendRoundTripKeepsOtherKeys)
{
    const QString path = QFileInfo(QDir::temp(), QUuid::createUuid().toString(QUuid::Id128)).filePath() + "/s.json";
    SecureStore::configure(SecureStore::Backend::File, path);
    SecureStore &store = SecureStore::instance();
    ASSERT_EQ(store.backend(), SecureStore::Backend::File);
    ASSERT_TRUE(store.write("other", "kept"));
    roundTrip(store, "password");
    EXPECT_EQ(store.read("other").value_or("<none>"), "kept");

    // A fresh instance reads the same file.
    SecureStore::configure(SecureStore::Backend::File, path);
    EXPECT_EQ(SecureStore::instance().read("other").value_or("<none>"), "kept");
    QDir(QFileInfo(path).absolutePath()).removeRecursively();
}

TEST(SecureStore, FileIsReadableByTheUserOnly)
{
    const QString dir = QDir::temp().filePath(QUuid::createUuid().toString(QUuid::Id128));
    const QString path = dir + "/secrets.json";
    // Also a file left readable by others (an older copy) is tightened.
    QDir().mkpath(dir);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
    }
    ::chmod(QFile::encodeName(path).constData(), 0644);
    SecureStore::configure(SecureStore::Backend::File, path);
    ASSERT_TRUE(SecureStore::instance().write("password", "x"));
    EXPECT_EQ(modeOf(path), 0600);
    ASSERT_TRUE(SecureStore::instance().remove("password"));
    EXPECT_EQ(modeOf(path), 0600);
    QFile::remove(path);
    ASSERT_TRUE(SecureStore::instance().write("password", "y"));
    EXPECT_EQ(modeOf(path), 0600);
    QDir(dir).removeRecursively();
}

// An unreadable secrets file is moved aside, not rewritten over.
TEST(SecureStore, UnreadableFileIsMovedAsideNotOverwritten)
{
    const QString dir = QDir::temp().filePath(QUuid::createUuid().toString(QUuid::Id128));
    const QString path = dir + "/secrets.json";
    QDir().mkpath(dir);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"password\": \"cut");
    }
    SecureStore::configure(SecureStore::Backend::File, path);
    EXPECT_FALSE(SecureStore::instance().read("password").has_value());
    ASSERT_TRUE(SecureStore::instance().write("password", "new"));
    const QStringList aside = QDir(dir).entryList({"secrets.json.unreadable-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(dir).filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("{\"password\": \"cut"));
    QDir(dir).removeRecursively();
}

// A password a keyless run left in the clear file goes when it is removed,
// also while the store is backed by the keyring (here one that cannot answer).
TEST(SecureStore, RemoveClearsTheFileWhateverTheBackend)
{
    const QString dir = QDir::temp().filePath(QUuid::createUuid().toString(QUuid::Id128));
    const QString path = dir + "/secrets.json";
    SecureStore::configure(SecureStore::Backend::File, path);
    ASSERT_TRUE(SecureStore::instance().write("password", "left in the clear"));
    ASSERT_TRUE(SecureStore::instance().write("other", "kept"));

    SecureStore::configure(SecureStore::Backend::Keyring, path);
    if (!SecureStore::keyringAvailable()) {
        // No keyring to move it into: still readable, still in the file.
        EXPECT_EQ(SecureStore::instance().read("password").value_or("<none>"), "left in the clear");
    }
    SecureStore::instance().remove("password");
    SecureStore::configure(SecureStore::Backend::File, path);
    EXPECT_FALSE(SecureStore::instance().read("password").has_value());
    EXPECT_EQ(SecureStore::instance().read("other").value_or("<none>"), "kept");
    QDir(dir).removeRecursively();
}

TEST(SecureStore, KeyringBackendRoundTrip)
{
    if (!SecureStore::keyringAvailable())
        GTEST_SKIP() << "no Secret Service on the session bus";
    SecureStore::configure(SecureStore::Backend::Keyring);
    roundTrip(SecureStore::instance(), "test-" + QUuid::createUuid().toString(QUuid::Id128));
}
