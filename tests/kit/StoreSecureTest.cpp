#include "kit/SecureStore.h"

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

TEST(SecureStore, KeyringBackendRoundTrip)
{
    if (!SecureStore::keyringAvailable())
        GTEST_SKIP() << "no Secret Service on the session bus";
    SecureStore::configure(SecureStore::Backend::Keyring);
    roundTrip(SecureStore::instance(), "test-" + QUuid::createUuid().toString(QUuid::Id128));
}
