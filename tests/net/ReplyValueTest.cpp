/*
 * Checks how TLReplyValue turns reply JSON into integers, ids and console text. integral<T> yields
 * a value only for a whole number or digit text that fits T, and integer maps each unset result to
 * 0. id yields a digit string or a null QString. Each value is parsed from text wrapped as
 * {"v":...}, so it reaches these functions as a reply member would. One table of id cases runs
 * against id directly and against each record reader here that takes an aid or id from a reply, so
 * all of them must agree.
 */
#include "net/AdItem.h"
#include "net/TLNetworkTool.h"
#include "net/TLPlayer.h"
#include "net/TLReplyValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The value of "v" in a reply as the servers' bytes carry it.
QJsonValue fromReply(const char *json)
{
    // Malformed input yields an empty object, so "v" is Undefined; the table loop asserts against
    // that to catch a broken case.
    return QJsonDocument::fromJson(QByteArray(R"({"v":)") + json + "}").object().value(QStringLiteral("v"));
}

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

}  // namespace

// Whole doubles pass, and -2^63 is exactly a double that fits qint64, while 2^63 just misses it.
// Text is read as optional spaces, a sign and leading digits, so "+8x" gives 8, "12.9" gives 12,
// "1e300" gives 1 and text with no digits gives 0. Digit text past qint64 is unset rather than 0.
TEST(ReplyValue, IntegersInRangeOrUnset)
{
    struct Case {
        const char *json;
        std::optional<qint64> wide;  // as qint64
        std::optional<int> narrow;   // as int
    } cases[] = {
        {"0", 0, 0},
        {"12", 12, 12},
        {"-3", -3, -3},
        {"2.0", 2, 2},
        {"true", 1, 1},
        {"false", 0, 0},
        // Huge, fractional and beyond-the-type numbers.
        {"1e300", std::nullopt, std::nullopt},
        {"-1e300", std::nullopt, std::nullopt},
        {"1e19", std::nullopt, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"-9223372036854775808", kMin, std::nullopt},
        {"9007199254740992", 9007199254740992LL, std::nullopt},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 2147483648LL, std::nullopt},
        {"-2147483648", -2147483648LL, -2147483647 - 1},
        {"1.5", std::nullopt, std::nullopt},
        {"-0.5", std::nullopt, std::nullopt},
        {"1e-300", std::nullopt, std::nullopt},
        // Text: a leading sign and digits, as text-to-int reads them.
        {R"("42")", 42, 42},
        {R"(" -7 ")", -7, -7},
        {R"("+8x")", 8, 8},
        {R"("12.9")", 12, 12},
        {R"("1e300")", 1, 1},
        {R"("abc")", 0, 0},
        {R"("")", 0, 0},
        {R"("9223372036854775807")", kMax, std::nullopt},
        {R"("-9223372036854775808")", kMin, std::nullopt},
        {R"("9223372036854775808")", std::nullopt, std::nullopt},
        {R"("-9223372036854775809")", std::nullopt, std::nullopt},
        {R"("99999999999999999999999")", std::nullopt, std::nullopt},
        {R"("٣")", 0, 0},  // digits of other scripts are not digits here
        // Neither numbers nor text.
        {"null", std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt},
        {R"({"a":1})", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        const QJsonValue v = fromReply(c.json);
        ASSERT_FALSE(v.isUndefined()) << c.json;
        EXPECT_EQ(TLReplyValue::integral<qint64>(v), c.wide) << c.json;
        EXPECT_EQ(TLReplyValue::integral<int>(v), c.narrow) << c.json;
        // integer reads unset as 0, which the null, array and object cases reach too.
        EXPECT_EQ(TLReplyValue::integer(v), c.wide.value_or(0)) << c.json;
    }
}

// JSON text cannot carry NaN or infinities, so these are built as doubles directly; 2^63 and the
// next double below -2^63 each fall just outside qint64.
TEST(ReplyValue, NumbersNoReplyCanCarryAreUnsetToo)
{
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 9223372036854775808.0,
                             std::nextafter(-9223372036854775808.0, -1e300)};
    for (double d : values) {
        EXPECT_EQ(TLReplyValue::integral<qint64>(QJsonValue(d)), std::nullopt) << d;
        EXPECT_EQ(TLReplyValue::integer(QJsonValue(d)), 0) << d;
    }
    EXPECT_EQ(TLReplyValue::integral<qint64>(QJsonValue(QJsonValue::Undefined)), std::nullopt);
    // The largest double below 2^63 still fits.
    EXPECT_EQ(TLReplyValue::integral<qint64>(QJsonValue(std::nextafter(9223372036854775808.0, 0.0))),
              qint64(9223372036854774784LL));
}

// The default head is 200 characters: 200 are kept untouched, while 250 become the first 200 plus
// an ellipsis.
TEST(ReplyValue, ConsoleHeadKeepsShortTextAndCutsLongText)
{
    const QString shortText(200, QLatin1Char('a'));
    EXPECT_EQ(TLReplyValue::consoleHead(shortText), shortText);
    const QString longText = QString(250, QLatin1Char('b'));
    EXPECT_EQ(TLReplyValue::consoleHead(longText), QString(200, QLatin1Char('b')) + QStringLiteral("…"));
    EXPECT_EQ(TLReplyValue::consoleHead(QStringLiteral("李白连招"), 2), QStringLiteral("李白…"));
    // A character outside the basic plane is kept whole or left out whole.
    const QString astral = QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("bcd");
    // With a limit of 2, "a" plus the first half of the surrogate pair would fill it, so the pair
    // is dropped and the head is "a" alone.
    EXPECT_EQ(TLReplyValue::consoleHead(astral, 2), QStringLiteral("a…"));
}

namespace {

// An id as the servers may send it, and what goes back into requests
// (nullopt: unset, nothing sent).
struct IdCase {
    const char *json;
    std::optional<const char *> id;
};
// Numbers count only while each double stands for one integer, up to 2^53 - 1, while digit text
// keeps every digit and so reaches qint64's maximum. Signs, fractions, exponents, spaces,
// booleans, null and arrays are unset, but empty text stays empty.
const IdCase kIdCases[] = {
    {"1001", "1001"},
    {R"("1001")", "1001"},
    {"0", "0"},
    {"1001.0", "1001"},
    {"9007199254740991", "9007199254740991"},  // 2^53 - 1: no other number rounds onto it
    {R"("9007199254740993")", "9007199254740993"},
    {R"("9223372036854775807")", "9223372036854775807"},
    {R"("")", ""},
    {"1e300", std::nullopt},
    {"9007199254740992", std::nullopt},  // 2^53, which 2^53 + 1 reads as too
    {"9007199254740993", std::nullopt},  // 2^53 + 1
    {"9223372036854775808", std::nullopt},  // 2^63
    {"18446744073709551616", std::nullopt},  // 2^64
    {R"("9223372036854775808")", std::nullopt},
    {"-1", std::nullopt},
    {R"("-1")", std::nullopt},
    {"1.5", std::nullopt},
    {R"("1.5")", std::nullopt},
    {R"("1e+300")", std::nullopt},
    {R"("abc")", std::nullopt},
    {R"(" 1001")", std::nullopt},
    {"true", std::nullopt},
    {"null", std::nullopt},
    {"[1001]", std::nullopt},
};

// QString compares null and empty as equal, so both sides are rendered as text that keeps <unset>
// apart from "".
std::string shown(const QString &s)
{
    return s.isNull() ? std::string("<unset>") : '"' + s.toStdString() + '"';
}

std::string shown(const std::optional<const char *> &id)
{
    return id ? '"' + std::string(*id) + '"' : std::string("<unset>");
}

}  // namespace

TEST(ReplyValue, IdsAreWholeNumbersInRangeOrUnset)
{
    for (const IdCase &c : kIdCases)
        EXPECT_EQ(shown(TLReplyValue::id(fromReply(c.json))), shown(c.id)) << c.json;
    EXPECT_TRUE(TLReplyValue::id(QJsonValue(QJsonValue::Undefined)).isNull());
    EXPECT_TRUE(TLReplyValue::id(QJsonValue(std::nan(""))).isNull());
    EXPECT_TRUE(TLReplyValue::id(QJsonValue(std::numeric_limits<double>::infinity())).isNull());
}

// Every record that carries an id read from a reply reads it the one way,
// whichever path parsed the reply.
TEST(ReplyValue, EveryRecordReadsItsIdTheSameWay)
{
    for (const IdCase &c : kIdCases) {
        SCOPED_TRACE(c.json);
        // The case's JSON is spliced in as the row's aid, so a splice that fails to parse shows up
        // as an empty object below.
        const QByteArray list = QByteArray(R"({"data":[{"aid":)") + c.json + R"(,"title":"t"}],"next":0})";
        const QJsonObject listReply = QJsonDocument::fromJson(list).object();
        ASSERT_FALSE(listReply.isEmpty());
        const QJsonObject row = listReply.value(QStringLiteral("data")).toArray().at(0).toObject();

        // The raw bytes go through the list reader, while the readers after it share the already
        // parsed row.
        const std::optional<TLArticleListPage> read = TLNetworkTool::articleListOfReply(list);
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->items.size(), 1);
        EXPECT_EQ(shown(read->items[0].aid), shown(c.id)) << "list reply, as the lists read it";
        EXPECT_EQ(shown(TLKorvashItem::fromJson(row).aid), shown(c.id)) << "list row";
        EXPECT_EQ(shown(AdItem::itemWithDictionary(row).aid), shown(c.id)) << "ad";
        const QList<TLKorvashItem> ad =
            TLNetworkTool::parseADJsonWithResponseObject(QJsonObject{{QStringLiteral("data"), row}});
        ASSERT_EQ(ad.size(), 1);
        EXPECT_EQ(shown(ad[0].aid), shown(c.id)) << "ad as an article";

        // A board entry's "id" goes back with an edit; unset is sent as "".
        const QJsonObject entry = QJsonDocument::fromJson(QByteArray(R"({"id":)") + c.json + "}").object();
        // Unset is sent as "", so the player's uid is expected to read "" wherever the id itself
        // is unset.
        const std::optional<const char *> sent = c.id.value_or("");
        EXPECT_EQ(shown(TLPlayer::fromJson(entry, QTimeZone::utc()).uid), shown(sent)) << "player";
    }
}
