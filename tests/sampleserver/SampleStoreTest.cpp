/*
 * Tests the password record format and the sample store's saving of state. PasswordHash tests make
 * records with a low iteration count of 1000, then check matching, salting, refusal of malformed
 * records, and the byte comparison. SampleStore tests create a store from the seeded data folder
 * and attach a state folder with keepIn. They then check what is written, read back, moved aside,
 * or reported when that folder is missing, broken or cannot be created.
 */
#include "PasswordHash.h"
#include "SampleServer.h"
#include "SampleStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// real content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Kept void so that ASSERT_TRUE can end the test when the file cannot be created.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(PasswordHashTest, RecordsMatchOnlyTheirPassword)
{
    // The count of 1000 keeps the test fast. Matching uses the count stored in the record.
    const QJsonObject record = PasswordHash::make(QStringLiteral("峡谷-pw"), 1000);
    EXPECT_TRUE(PasswordHash::matches(record, QStringLiteral("峡谷-pw")));
    // Empty input, a change of case, a trailing space, and a prefix must each fail to match.
    for (const char *wrong : {"", "峡谷-pW", "峡谷-pw ", "峡谷"})
        EXPECT_FALSE(PasswordHash::matches(record, QString::fromUtf8(wrong))) << wrong;

    // The same password twice: salts and hashes differ.
    const QJsonObject again = PasswordHash::make(QStringLiteral("峡谷-pw"), 1000);
    // Salts are drawn fresh for each record, so the same password gives a different salt and a
    // different hash. A salt decodes to 16 bytes.
    EXPECT_NE(record.value("salt"), again.value("salt"));
    EXPECT_NE(record.value("hash"), again.value("hash"));
    EXPECT_EQ(QByteArray::fromBase64(record.value("salt").toString().toLatin1()).size(), 16);

    // The setting in force makes records that match too.
    const QJsonObject current = PasswordHash::make(QStringLiteral("x"));
    EXPECT_EQ(current.value("iterations").toInt(), PasswordHash::kIterations);
    EXPECT_TRUE(PasswordHash::matches(current, QStringLiteral("x")));
}

TEST(PasswordHashTest, MalformedRecordsMatchNothing)
{
    const QJsonObject good = PasswordHash::make(QStringLiteral("pw"), 1000);
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject r = good;
        r.insert(QLatin1String(key), value);
        return r;
    };
    // Each record below lacks a field or carries a bad value, and each must fail to match the
    // right password.
    const QJsonObject records[] = {
        {},
        {{"password", "pw"}},
        with("salt", QString()),
        with("salt", QStringLiteral("c2hvcnQ=")),  // too short
        with("hash", QStringLiteral("c2hvcnQ=")),
        with("iterations", 0),
        with("iterations", -5),
        with("iterations", 2147483647),  // refused without doing the work
        with("iterations", 999),         // not the count it was made with
    };
    for (const QJsonObject &r : records)
        EXPECT_FALSE(PasswordHash::matches(r, QStringLiteral("pw"))) << QJsonDocument(r).toJson().constData();
}

TEST(PasswordHashTest, ConstantTimeComparison)
{
    struct Case {
        QByteArray a;
        QByteArray b;
        bool equal;
    } cases[] = {
        {"", "", true},       {"abc", "abc", true}, {"abc", "abd", false},
        {"abc", "ab", false}, {"", "a", false},     {QByteArray("a\0b", 3), QByteArray("a\0c", 3), false},
    };
    // The case with an embedded NUL shows that the comparison covers every byte, not a C string
    // that stops at the first zero.
    for (const Case &c : cases)
        EXPECT_EQ(PasswordHash::equalInConstantTime(c.a, c.b), c.equal) << c.a.toHex().constData();
}

TEST(SampleStoreTest, UsersAndBoardAreKeptAcrossRuns)
{
    QTemporaryDir temp;
    const QString dir = temp.filePath(QStringLiteral("state"));
    QString uid;
    QString entryId;
    {
        SampleStore store(SampleServer::defaultDataDir());
        ASSERT_TRUE(store.keepIn(dir));
        uid = store.addUser(QStringLiteral("kept"), QStringLiteral("kept@example.com"), QStringLiteral("kept-pw"));
        entryId = store.nextPlayerId();
        store.players.append(QJsonObject{{"id", entryId}, {"uid", uid}, {"did", "31323"}, {"nick", "留下"}});
        // Changes made directly to players reach disk only after boardChanged. Editing seeded
        // entry 501 needs a second call.
        store.boardChanged();
        store.player(QStringLiteral("501"))->insert(QStringLiteral("nick"), QStringLiteral("改过"));
        store.boardChanged();
    }
    SampleStore next(SampleServer::defaultDataDir());
    ASSERT_TRUE(next.keepIn(dir));
    const QJsonObject *user = next.signIn(QStringLiteral("kept"), QStringLiteral("kept-pw"));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->value("uid").toString(), uid);
    EXPECT_EQ(next.signIn(QStringLiteral("kept"), QStringLiteral("wrong")), nullptr);
    EXPECT_NE(next.signIn(QStringLiteral("canyon"), QStringLiteral("123456")), nullptr);
    ASSERT_NE(next.player(entryId), nullptr);
    EXPECT_EQ(next.player(entryId)->value("nick").toString(), QStringLiteral("留下"));
    EXPECT_EQ(next.player(QStringLiteral("501"))->value("nick").toString(), QStringLiteral("改过"));
    // Ids go on from the kept ones.
    EXPECT_GT(next.nextUserId().toLongLong(), uid.toLongLong());
    EXPECT_GT(next.nextPlayerId().toLongLong(), entryId.toLongLong());

    // The files hold hashes only, for the owner only; seeded users stay in the data folder.
    const QString usersFile = dir + QStringLiteral("/users.json");
    const QByteArray users = readAll(usersFile);
    EXPECT_FALSE(users.contains("kept-pw"));
    EXPECT_FALSE(users.contains("\"password\""));
    // Seeded users such as canyon are absent because only added users are written to the folder.
    EXPECT_FALSE(users.contains("canyon"));
    EXPECT_TRUE(users.contains("kept@example.com"));
    for (const QString &file : {usersFile, dir + QStringLiteral("/players.json")}) {
        const QFileDevice::Permissions p = QFileInfo(file).permissions();
        // Each state file must be unreadable by group and others and unwritable by others.
        EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)) << qPrintable(file);
    }
    // No temporary files are left behind.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 2);
}

// Without keepIn, stateDir stays empty and adding a user leaves the seeded users.json byte for
// byte unchanged.
TEST(SampleStoreTest, WithoutAStateFolderNothingIsWritten)
{
    const QByteArray seeded = readAll(SampleServer::defaultDataDir() + QStringLiteral("/users.json"));
    SampleStore store(SampleServer::defaultDataDir());
    store.addUser(QStringLiteral("temp"), QStringLiteral("temp@example.com"), QStringLiteral("pw"));
    store.boardChanged();
    EXPECT_TRUE(store.stateDir().isEmpty());
    EXPECT_EQ(readAll(SampleServer::defaultDataDir() + QStringLiteral("/users.json")), seeded);
}

TEST(SampleStoreTest, UnreadableStateIsMovedAsideNotOverwritten)
{
    QTemporaryDir temp;
    // The users file is cut off mid-array, and the players file is valid JSON that the store still
    // rejects.
    writeAll(temp.filePath(QStringLiteral("users.json")), "{\"users\": [ broken");
    writeAll(temp.filePath(QStringLiteral("players.json")), "[1, 2]");
    SampleStore store(SampleServer::defaultDataDir());
    ASSERT_TRUE(store.keepIn(temp.path()));

    // A store built only from seeded data shows what the store fell back to.
    const SampleStore seeded(SampleServer::defaultDataDir());
    EXPECT_EQ(store.users.size(), seeded.users.size());
    EXPECT_EQ(store.players, seeded.players);
    // Sorting by name puts players.json.unreadable-… before users.json.unreadable-…, so the users
    // copy is at index 1 and keeps its original bytes.
    const QStringList aside = QDir(temp.path()).entryList({QStringLiteral("*.unreadable-*")}, QDir::Files, QDir::Name);
    ASSERT_EQ(aside.size(), 2);
    EXPECT_TRUE(aside.at(1).startsWith(QStringLiteral("users.json.unreadable-")));
    EXPECT_EQ(readAll(temp.filePath(aside.at(1))), QByteArray("{\"users\": [ broken"));

    // A change writes a fresh file beside them.
    store.addUser(QStringLiteral("after"), QStringLiteral("after@example.com"), QStringLiteral("pw"));
    EXPECT_TRUE(readAll(temp.filePath(QStringLiteral("users.json"))).contains("after@example.com"));
}

TEST(SampleStoreTest, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir temp;
    writeAll(temp.filePath(QStringLiteral("file")), "x");
    SampleStore store(SampleServer::defaultDataDir());
    QString error;
    // The target path runs through a regular file, so the folder cannot be created. keepIn returns
    // false, fills error, and leaves stateDir empty.
    EXPECT_FALSE(store.keepIn(temp.filePath(QStringLiteral("file/state")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(store.stateDir().isEmpty());
}

// A board entry under uid 30001 with id 7000 must not be reused. The new uid must differ from
// every board uid, the next entry id must differ from every existing id, and a second user must
// get a different uid.
TEST(SampleStoreTest, NewIdsCollideWithNoUserOrBoardEntry)
{
    SampleStore store(SampleServer::defaultDataDir());
    // Someone's entries on the board, under a uid no seeded user has.
    store.players.append(QJsonObject{{"id", "7000"}, {"uid", "30001"}});
    const QString uid = store.addUser(QStringLiteral("n"), QStringLiteral("n@example.com"), QStringLiteral("pw"));
    const QString entryId = store.nextPlayerId();
    for (const QJsonObject &p : std::as_const(store.players)) {
        EXPECT_NE(p.value("uid").toString(), uid);
        EXPECT_NE(p.value("id").toString(), entryId);
    }
    EXPECT_NE(store.addUser(QStringLiteral("m"), QStringLiteral("m@example.com"), QStringLiteral("pw")), uid);
}
