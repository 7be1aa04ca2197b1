/*
 * Checks that TLReadArticleList, which turns a raw reply body into a TLArticleListPage, gives the
 * same page as the path that first parses a QJsonDocument, and that it returns no value for any
 * body outside the plain JSON it handles. throughDocument rebuilds the document path's answer.
 * describe and expectSame compare pages so that a null QString and an empty one count as
 * different. The first two tests run each body through both paths. The last test checks that a
 * page from TLNetworkTool::articleListOfReply keeps its strings after the body buffer is
 * overwritten and the page is released.
 */
#include "net/TLArticleListReader.h"
#include "net/TLNetworkTool.h"
#include "net/TLReplyValue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The reply as the list requests read it from a parsed document.
std::optional<TLArticleListPage> throughDocument(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    // A body that fails to parse, or parses to an array or a scalar, yields no page. The first
    // test requires every body it lists to get past this check.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    // Any "errcode" key yields no page, even one whose value is null, so error replies never reach
    // the item parser here.
    if (o.contains(QStringLiteral("errcode")))
        return std::nullopt;
    // Items come from parseJsonWithResponseObject. "next" is read as an int by
    // TLReplyValue::integral and becomes 0 whenever that gives no value.
    return TLArticleListPage{TLNetworkTool::parseJsonWithResponseObject(o),
                             TLReplyValue::integral<int>(o.value(QStringLiteral("next"))).value_or(0)};
}

std::string describe(const QString &s)
{
    // Null strings print as <null> and others in quotes, so a null field and an empty one ("")
    // compare unequal and also show apart in the failure message.
    return s.isNull() ? std::string("<null>") : '"' + s.toStdString() + '"';
}

// Field by field, unset and empty told apart.
void expectSame(const TLArticleListPage &got, const TLArticleListPage &expected, const QByteArray &body)
{
    // Puts the body into every failure message raised during this comparison.
    SCOPED_TRACE(body.toStdString());
    EXPECT_EQ(got.next, expected.next);
    // This is ASSERT rather than EXPECT because the loop below indexes both lists with the same i,
    // so a size mismatch must stop before it runs.
    ASSERT_EQ(got.items.size(), expected.items.size());
    for (qsizetype i = 0; i < got.items.size(); ++i) {
        const TLKorvashItem &a = got.items[i];
        const TLKorvashItem &b = expected.items[i];
        // Pointers to members let one loop compare all seven text fields of an item. A text field
        // added to TLKorvashItem is compared only once it is listed here.
        for (auto member : {&TLKorvashItem::aid, &TLKorvashItem::arcurl, &TLKorvashItem::arcdescription,
                            &TLKorvashItem::litpic, &TLKorvashItem::pubdate, &TLKorvashItem::shorttitle,
                            &TLKorvashItem::title}) {
            EXPECT_EQ(describe(a.*member), describe(b.*member)) << "item " << i;
        }
    }
}

}  // namespace

TEST(ArticleListReader, PlainRepliesReadAsTheDocumentPathReadsThem)
{
    // Every body here must be accepted by both paths. They cover whitespace between tokens,
    // non-ASCII text, escapes, wrong-typed fields, non-object elements in "data", and each form of
    // "next".
    const QByteArray bodies[] = {
        R"({"data":[],"next":0})",
        R"({})",
        R"({"next":3})",
        " \r\n\t{ \"data\" : [ { \"aid\" : \"1\" , \"title\" : \"t\" } ] , \"next\" : 2 }\n",
        R"({"data":[{"aid":"1001","title":"李白连招详解","litpic":"http://h/p.jpg","arcurl":"http://h/a?x=1&y=2",
            "pubdate":"2016-05-03 10:22:01","shorttitle":"","description":"三段位移"}],"next":1})",
        // Unset, empty, booleans, and containers where text was expected.
        R"({"data":[{"aid":null,"title":true,"shorttitle":false,"litpic":{"a":[1,2]},"arcurl":[],"pubdate":""}]})",
        // Escapes, surrogate pairs written both ways, \u0000.
        R"({"data":[{"title":"a\"b\\c\/d\b\f\n\r\te","aid":"\u674e\u767D","description":"\ud83d\ude00 😀 \u0000"}]})",
        // Elements that are not objects are skipped; other keys and values anywhere are ignored.
        R"({"extra":{"deep":[[{"x":-0.5}],null,true,"s"]},"data":[1,"two",null,[3],{"aid":"5","other":-12.25}],"more":0})",
        // "next" as text, boolean, null, negative, or missing.
        R"({"data":[],"next":"7"})",
        R"({"data":[],"next":" 12abc"})",
        R"({"data":[],"next":"x"})",
        R"({"data":[],"next":true})",
        R"({"data":[],"next":null})",
        R"({"data":[],"next":-4})",
        R"({"data":[],"next":{"a":1}})",
        R"({"next":"\u0038","data":[{}]})",
    };
    // The document path runs first, so a body it rejects fails as an unusable case rather than as
    // a mismatch between the two paths.
    for (const QByteArray &body : bodies) {
        const std::optional<TLArticleListPage> expected = throughDocument(body);
        ASSERT_TRUE(expected.has_value()) << body.toStdString();
        const std::optional<TLArticleListPage> got = TLReadArticleList(body);
        // A body the reader declines is reported separately from a field that differs.
        ASSERT_TRUE(got.has_value()) << "declined: " << body.toStdString();
        expectSame(*got, *expected, body);
    }
}

// Errors, broken JSON and what the document parser is lenient about are left
// to it: the reader declines, and the requests' answer stays what it was.
TEST(ArticleListReader, EverythingElseIsLeftToTheDocumentPath)
{
    // The reader must decline every body here: non-objects, error replies, malformed syntax,
    // duplicate keys, escaped key names, numbers where text or a plain integer is read, bad
    // escapes and lone surrogates, raw control characters, invalid UTF-8, a byte-order mark and
    // deep nesting. The document parser rejects some of these and accepts others.
    const QByteArray bodies[] = {
        "",
        "   ",
        "[]",
        R"("text")",
        R"({"errcode":1,"data":[]})",
        R"({"data":[],"errcode":null})",
        R"({"data":{"aid":"1"}})",
        R"({"data":[{"aid":"1"}]} x)",
        QByteArray("{\"data\":[]}\0", 12),
        R"({"data":[{"aid":"1"},]})",
        R"({"data":[{"aid":"1",}]})",
        R"({"data":[{"aid":"1" "title":"2"}]})",
        R"({"data":[{"aid":"1"})",
        R"({"data":[{"aid":"1"}],"next":1)",
        R"({"data":[{"aid":"1","aid":"2"}]})",
        R"({"data":[],"data":[{"aid":"1"}]})",
        R"({"data":[],"next":1,"next":2})",
        R"({"d\u0061ta":[{"aid":"1"}]})",
        R"({"data":[{"\u0061id":"1"}]})",
        R"({"data":[{"aid":1024}]})",
        R"({"data":[{"aid":"1"}],"next":1.5})",
        R"({"data":[{"aid":"1"}],"next":2.0})",
        R"({"data":[{"aid":"1"}],"next":12345678901})",
        R"({"data":[{"x":1e5}]})",
        R"({"data":[{"x":01}]})",
        R"({"data":[{"x":1.}]})",
        R"({"data":[{"x":.5}]})",
        R"({"data":[{"x":TRUE}]})",
        R"({"data":[{"aid":"\ud800"}]})",
        R"({"data":[{"aid":"\udc00x"}]})",
        R"({"data":[{"aid":"\ud83dx"}]})",
        R"({"data":[{"aid":"\'"}]})",
        R"({"data":[{"aid":"\x41"}]})",
        R"({"data":[{"aid":"\u12"}]})",
        R"({"data":[{"aid":"\ufeff"}]})",
        "{\"data\":[{\"aid\":\"\xEF\xBB\xBFx\"}]}",
        "\xEF\xBB\xBF{\"data\":[]}",
        "{\"data\":[{\"aid\":\"tab\there\"}]}",
        "{\"data\":[{\"aid\":\"\xC0\x80\"}]}",
        "{\"data\":[{\"aid\":\"\xED\xA0\x80\"}]}",
        "{\"data\":[{\"aid\":\"\xE6\x9D\"}]}",
        "{\f\"data\":[]}",
        QByteArray(40, '[') + QByteArray(40, ']'),
        "{\"data\":[" + QByteArray(40, '[') + QByteArray(40, ']') + "]}",
    };
    for (const QByteArray &body : bodies) {
        EXPECT_FALSE(TLReadArticleList(body).has_value()) << body.toStdString();
        // The requests' own path gives what the document alone gives.
        const std::optional<TLArticleListPage> expected = throughDocument(body);
        // articleListOfReply must match throughDocument on every body, including those the
        // document parser accepts. Because of this, the reader declining never changes the answer
        // the requests get.
        const std::optional<TLArticleListPage> got = TLNetworkTool::articleListOfReply(body);
        // Presence is compared first, so a body that one path accepts and the other rejects is
        // reported without dereferencing an empty optional.
        ASSERT_EQ(got.has_value(), expected.has_value()) << body.toStdString();
        if (got)
            expectSame(*got, *expected, body);
    }
}

TEST(ArticleListReader, RecordsKeepTheirTextsAfterTheReplyIsGone)
{
    std::optional<TLArticleListPage> page;
    {
        // The body leaves scope, and is filled with 'x' before that, ahead of any use of the page.
        // A record still reading from these bytes would show the x's.
        QByteArray body = R"({"data":[{"aid":"1","title":"标题"},{"aid":"2","title":"二"}],"next":1})";
        page = TLNetworkTool::articleListOfReply(body);
        body.fill('x');
    }
    ASSERT_TRUE(page.has_value());
    ASSERT_EQ(page->items.size(), 2);
    // takeFirst moves the item out, then the page is released and the title appended to. The
    // checks then show that the item's strings stand on their own.
    TLKorvashItem first = page->items.takeFirst();
    page.reset();
    first.title.append(QStringLiteral("！"));
    EXPECT_EQ(first.title, QStringLiteral("标题！"));
    EXPECT_EQ(first.aid, QStringLiteral("1"));
}
