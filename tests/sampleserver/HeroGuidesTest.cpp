// The guide list the hero detail asks for holds guides of every hero of the
// built game database, each naming only that hero's own items and heroes.
#include "core/Resources.h"
#include "support/ServerFixture.h"

#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <sqlite3.h>

namespace {

// One hero as the database has it, its lists turned into the names the data
// holds for them.
struct HeroRow {
    QString name;
    QStringList roles;
    QStringList lateItems;
    QStringList matchups;  // the heroes it counters and those that counter it
};

// Splits a comma list of ids, trims each and looks it up; ids with no name are dropped. For
// example, "3, 7,," gives the names of 3 and 7 if both are known, and an empty string gives an
// empty list.
QStringList namesOf(const QString &ids, const QHash<int, QString> &names)
{
    QStringList out;
    for (const QString &id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = names.value(id.trimmed().toInt());
        if (!name.isEmpty())
            out.append(name);
    }
    return out;
}

class HeroGuidesTest : public ServerFixture {
protected:
    // Reads the bundled game database read-only. It builds id-to-name maps for heroes, items and
    // roles, then turns each hero's role, late-item and matchup id lists into names. heroRows is
    // kept in id order.
    void SetUp() override
    {
        ServerFixture::SetUp();
        sqlite3 *db = nullptr;
        const QByteArray path = kit::Resources::path(QStringLiteral("wzry.db")).toUtf8();
        ASSERT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path.constData();
        // Returns every column of every row as UTF-8 text. A failed prepare is recorded and leaves
        // statement null, so the loop never runs and the result is empty; sqlite3_finalize on null
        // does nothing.
        const auto rows = [db](const char *sql) {
            QList<QStringList> out;
            sqlite3_stmt *statement = nullptr;
            EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sql;
            while (statement && sqlite3_step(statement) == SQLITE_ROW) {
                QStringList row;
                for (int i = 0; i < sqlite3_column_count(statement); ++i)
                    row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i)));
                out.append(row);
            }
            sqlite3_finalize(statement);
            return out;
        };
        QHash<int, QString> heroNames, itemNames, roleNames;
        const QList<QStringList> heroRows = rows(
            "SELECT id, name, herotype, later_euip_list, conterhero, beconteredhero FROM tp_wzry_hero ORDER BY id");
        for (const QStringList &r : heroRows)
            heroNames.insert(r[0].toInt(), r[1]);
        for (const QStringList &r : rows("SELECT id, name FROM tp_wzry_tblequipment"))
            itemNames.insert(r[0].toInt(), r[1]);
        for (const QStringList &r : rows("SELECT id, name FROM tp_wzry_herotype"))
            roleNames.insert(r[0].toInt(), r[1]);
        // Everything needed has been read into memory, so the database closes before the lists are
        // translated.
        sqlite3_close(db);
        for (const QStringList &r : heroRows) {
            heroes.append({r[1], namesOf(r[2], roleNames), namesOf(r[3], itemNames),
                           namesOf(r[4], heroNames) + namesOf(r[5], heroNames)});
        }
        // Hero and item names with duplicates removed. A stable sort by length, longest first,
        // means that if a hero's own name "AB" contains another's name "A", "AB" is removed whole
        // before "A" is checked, so "A" is not wrongly found.
        allNames = heroNames.values() + itemNames.values();
        allNames.removeDuplicates();
        // Longest first: a name inside a longer one goes with it.
        std::stable_sort(allNames.begin(), allNames.end(),
                         [](const QString &l, const QString &r) { return l.size() > r.size(); });
    }

    QJsonArray list(const QString &typeId, const QString &keyword)
    {
        // Asks for up to 100 entries of one list type, with the keyword percent-encoded. If the
        // body is not JSON or has no "data", the result is an empty array.
        const Fetched f = fetch(QStringLiteral("/index.php?m=Article&a=lists&typeid=%1&pageSize=100&page=1&keyword=%2")
                                    .arg(typeId, QString::fromLatin1(QUrl::toPercentEncoding(keyword))));
        EXPECT_EQ(f.status, 200) << keyword.toStdString();
        return QJsonDocument::fromJson(f.body).object().value(QStringLiteral("data")).toArray();
    }

    QList<HeroRow> heroes;
    QStringList allNames;  // of every hero and item
};

TEST_F(HeroGuidesTest, EveryHeroHasGuidesNamingOnlyItsOwnItemsAndHeroes)
{
    // Articles already in the server's store count as hand-written. Every other entry in the guide
    // list is a generated guide.
    ASSERT_GE(heroes.size(), 30);
    QSet<QString> handWritten;
    for (const QJsonObject &a : server->store().articles)
        handWritten.insert(a.value(QStringLiteral("aid")).toString());

    bool pictureSeen = false;
    for (const HeroRow &hero : heroes) {
        SCOPED_TRACE(hero.name.toStdString());
        const QStringList own = QStringList{hero.name} + hero.lateItems + hero.matchups;
        QString written;  // the pages of its guides
        int guides = 0;
        // Type 31329 searched by hero name. Hand-written articles that match are skipped and not
        // counted.
        for (const QJsonValue &v : list(QStringLiteral("31329"), hero.name)) {
            const QJsonObject listed = v.toObject();
            const QString aid = listed.value(QStringLiteral("aid")).toString();
            if (handWritten.contains(aid))
                continue;
            ++guides;
            const QString title = listed.value(QStringLiteral("title")).toString();
            EXPECT_TRUE(title.contains(hero.name)) << "another hero's guide: " << title.toStdString();
            EXPECT_FALSE(listed.value(QStringLiteral("description")).toString().isEmpty()) << aid.toStdString();
            // Every listed guide must carry a date string of the same fixed length.
            EXPECT_EQ(listed.value(QStringLiteral("pubdate")).toString().size(), 19) << aid.toStdString();
            const QString litpic = listed.value(QStringLiteral("litpic")).toString();
            EXPECT_TRUE(litpic.endsWith(QStringLiteral("/pic/article/%1.jpg").arg(aid))) << litpic.toStdString();
            // Only the first guide's picture is fetched, and it must decode as an image.
            if (!pictureSeen) {
                const Fetched picture = fetch(QUrl(litpic).path());
                EXPECT_EQ(picture.status, 200);
                EXPECT_FALSE(QImage::fromData(picture.body).isNull());
                pictureSeen = true;
            }

            const Fetched page = fetch(QStringLiteral("/index.php?m=Article&a=show&pageSize=10&aid=") + aid);
            ASSERT_EQ(page.status, 200) << aid.toStdString();
            const QString html = QString::fromUtf8(page.body);
            // The page must show the listed title, HTML-escaped.
            EXPECT_TRUE(html.contains(title.toHtmlEscaped())) << aid.toStdString();
            // With its own names taken out, no hero or item is left named.
            QString rest = html;
            // Removes this hero's own name, late items and matchups, in longest-first order. Any
            // hero or item name still left counts as a failure.
            for (const QString &name : allNames) {
                if (own.contains(name))
                    rest.remove(name);
            }
            for (const QString &name : allNames)
                EXPECT_FALSE(rest.contains(name)) << aid.toStdString() << " names " << name.toStdString();
            // Collects all of this hero's guide pages. Together they must name each of its roles,
            // late items and matchups, though a single guide need not.
            written += html;
        }
        EXPECT_GE(guides, 1);
        // Written from its own record.
        for (const QString &name : hero.roles + hero.lateItems + hero.matchups)
            EXPECT_TRUE(written.contains(name)) << "does not name " << name.toStdString();
    }
    EXPECT_TRUE(pictureSeen);

    // Other lists and searches keep to the hand-written articles.
    for (const QString &keyword : {QString(), QStringLiteral("攻略")}) {
        const QJsonArray other = list(QStringLiteral("31323"), keyword);
        EXPECT_FALSE(other.isEmpty());
        for (const QJsonValue &v : other)
            EXPECT_TRUE(handWritten.contains(v.toObject().value(QStringLiteral("aid")).toString()));
    }
}

}  // namespace
