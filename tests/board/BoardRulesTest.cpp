// Decisions of the board that need no server: cell contents, layout
// arithmetic, prompt sizes, form checks, write parameters, paging and the
// daily bump lock.
#include "board/TLBoardEntryLook.h"
#include "board/TLBoardPaging.h"
#include "board/TLBoardPrompt.h"
#include "board/TLBoardWriter.h"
#include "board/TLBumpLock.h"
#include "board/TLPostMessage.h"
#include "board/TLScale.h"
#include "board/TLSendHeartLayout.h"
#include "common/ServerSettings.h"
#include "core/UserDefaults.h"
#include "kit/CollectionView.h"
#include "kit/testing/Harness.h"
#include "net/TLPlayer.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <ostream>

// googletest uses this overload to print QString values as quoted text in failure messages,
// instead of as raw bytes.
static inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Builds an entry with fixed id (uid field "77"), nick, introduction and game. Only type, number
// and sex vary between tests.
TLPlayer entry(const QString &type, const QString &number, const QString &sex = QStringLiteral("0"))
{
    TLPlayer p;
    p.uid = QStringLiteral("77");
    p.type = type;
    p.number = number;
    p.sex = sex;
    p.nick = QStringLiteral("老司机");
    p.introduce = QStringLiteral("一起开黑");
    p.game = QStringLiteral("某游戏");
    return p;
}

TEST(BoardEntryLook, QqNumbersKeepOnlyTheirDigitsWeChatIdsStayAsTyped)
{
    struct Case {
        const char *type;
        const char *number;
        const char *caption;
        const char *shown;
    };
    // A type that reads as false chooses the QQ caption and keeps only the ASCII digits 0-9 of the
    // number. A type that reads as true chooses the WeChat caption and shows the number as typed.
    // For example, "qq:10 0 0a1" keeps 1, 0, 0, 0, 1 and shows "10001".
    const Case cases[] = {
        {"0", "12-34 56", "QQ号:", "123456"},
        {"0", "qq:10 0 0a1", "QQ号:", "10001"},
        {"0", "没有数字", "QQ号:", ""},
        {"1", "wx_12-34", "微信号:", "wx_12-34"},
        {"", "８８８", "QQ号:", ""},  // full-width digits are not 0-9
        {"true", "abc", "微信号:", "abc"},
        {"00", "9", "QQ号:", "9"},
    };
    for (const Case &c : cases) {
        const TLPlayer p = entry(QString::fromUtf8(c.type), QString::fromUtf8(c.number));
        EXPECT_EQ(TLBoardEntryLook::typeCaption(p), QString::fromUtf8(c.caption)) << c.number;
        EXPECT_EQ(TLBoardEntryLook::numberText(p), QString::fromUtf8(c.shown)) << c.number;
    }
}

TEST(BoardEntryLook, TypeReadsAsBooleanLikeTheServerMeansIt)
{
    // These cases fix which type strings count as true; "x1" and "-0" do not, while "+7", " 2" and
    // "t9" do.
    for (const char *yes : {"1", "01", " 2", "+7", "YES", "y", "True", "t9"})
        EXPECT_TRUE(TLBoardEntryLook::readsAsTrue(QString::fromLatin1(yes))) << yes;
    for (const char *no : {"0", "", "000", "no", "false", " ", "-0", "x1"})
        EXPECT_FALSE(TLBoardEntryLook::readsAsTrue(QString::fromLatin1(no))) << no;
}

TEST(BoardEntryLook, AvatarAddressCarriesTheDigitStringEvenWhenEmpty)
{
    // A single fixed server makes the whole address predictable, and useBuiltInServers puts back
    // the normal list afterwards.
    ServerSettings::useSingleServer(QStringLiteral("127.0.0.1:8080"));
    EXPECT_EQ(TLBoardEntryLook::avatarUrl(QStringLiteral("123456")),
              QStringLiteral("http://127.0.0.1:8080/g?b=qq&nk=123456&s=100&t=1255555555"));
    // An empty digit string still yields the nk parameter, with nothing after "=".
    EXPECT_EQ(TLBoardEntryLook::avatarUrl(QString()),
              QStringLiteral("http://127.0.0.1:8080/g?b=qq&nk=&s=100&t=1255555555"));
    ServerSettings::useBuiltInServers();
    // Only "0" means male; "1", "2" and empty all give the female image and text.
    EXPECT_EQ(TLBoardEntryLook::genderImageName(QStringLiteral("0")), QStringLiteral("male"));
    EXPECT_EQ(TLBoardEntryLook::genderImageName(QStringLiteral("1")), QStringLiteral("female"));
    EXPECT_EQ(TLBoardEntryLook::genderImageName(QString()), QStringLiteral("female"));
    EXPECT_EQ(TLBoardEntryLook::genderText(QStringLiteral("0")), QStringLiteral("男"));
    EXPECT_EQ(TLBoardEntryLook::genderText(QStringLiteral("2")), QStringLiteral("女"));
}

// A data source with a settable number of items in one section.
class Items : public kit::CollectionViewDataSource {
public:
    // Number of items in the one section; each cell is built new on request.
    int count = 0;
    int numberOfItems(kit::CollectionView *, int) override { return count; }
    kit::CollectionViewCell *cellForItem(kit::CollectionView *, const kit::IndexPath &) override
    {
        return new kit::CollectionViewCell;
    }
};

TEST(SendHeartLayout, ItemsStackWithAGapAboveEachAndBelowTheLast)
{
    Items items;
    auto *layout = new TLSendHeartLayout;
    layout->setListCellHeight(100);
    kit::CollectionView view(QRectF(0, 0, 320, 400), layout);
    view.setDataSource(&items);

    items.count = 3;
    view.reloadData();
    layout->prepare();
    ASSERT_EQ(layout->allItemAttributes().size(), 3);
    // A gap of 8 comes above each item of height 100: y = 8, then 8+100+8 = 116, then 224. The
    // content height is 224 + 100 + 8 = 332, counting the gap below the last item.
    EXPECT_EQ(layout->attributesForItem(kit::IndexPath::forItem(0, 0)).frame, QRectF(0, 8, 320, 100));
    EXPECT_EQ(layout->attributesForItem(kit::IndexPath::forItem(1, 0)).frame, QRectF(0, 116, 320, 100));
    EXPECT_EQ(layout->attributesForItem(kit::IndexPath::forItem(2, 0)).frame, QRectF(0, 224, 320, 100));
    EXPECT_EQ(layout->contentSize(), QSizeF(320, 332));
    // A 1x1 rect at the top still returns all three items.
    EXPECT_EQ(layout->attributesForElements(QRectF(0, 0, 1, 1)).size(), 3);
    // A row past the end, a second section and a negative row all come back with an invalid index
    // path.
    EXPECT_FALSE(layout->attributesForItem(kit::IndexPath::forItem(3, 0)).indexPath.isValid());
    EXPECT_FALSE(layout->attributesForItem(kit::IndexPath::forItem(0, 1)).indexPath.isValid());
    EXPECT_FALSE(layout->attributesForItem(kit::IndexPath::forItem(-1, 0)).indexPath.isValid());

    items.count = 0;
    view.reloadData();
    layout->prepare();
    // With no items only the bottom gap is left, so the content height is 8.
    EXPECT_EQ(layout->contentHeight(), 8);
    EXPECT_TRUE(layout->allItemAttributes().isEmpty());
}

TEST(SendHeartLayout, NoSectionsGivesNoSizeAndKeepsThePreviousAttributes)
{
    class NoSections : public Items {
    public:
        int numberOfSections(kit::CollectionView *) override { return sections; }
        int sections = 1;
    } items;
    items.count = 2;
    auto *layout = new TLSendHeartLayout;
    kit::CollectionView view(QRectF(0, 0, 320, 400), layout);
    view.setDataSource(&items);
    view.reloadData();
    layout->prepare();
    ASSERT_EQ(layout->allItemAttributes().size(), 2);
    items.sections = 0;
    view.reloadData();
    layout->prepare();
    // With zero sections the content size is an empty QSizeF, while the attributes from the last
    // prepare stay in place.
    EXPECT_EQ(layout->contentSize(), QSizeF());
    EXPECT_EQ(layout->allItemAttributes().size(), 2);
}

TEST(SendHeartLayout, ItemHeightIsLargerOnATablet)
{
    double phone = 0;
    {
        kit::testing::DeviceScope device(QStringLiteral("iphone5"));
        phone = TLSendHeartLayout().listCellHeight();
        EXPECT_EQ(TLSendHeartLayout().verticleCellPadding(), 8);
    }
    kit::testing::DeviceScope device(QStringLiteral("ipad"));
    // The tablet's item height is exactly 1.3 times the phone's, and the padding is 8 on the
    // phone.
    EXPECT_DOUBLE_EQ(TLSendHeartLayout().listCellHeight(), phone * 1.3);
}

TEST(BoardPrompt, SizeFollowsTheScreen)
{
    struct Case {
        const char *device;
        QSizeF size;
    };
    // Phone sizes are square and grow with the screen; the two tablet profiles share a width but
    // not a height.
    const Case cases[] = {
        {"ipadpro", {418, 368}}, {"ipad", {418, 594}}, {"iphone5", {260, 260}},
        {"iphone6", {315, 315}}, {"iphone6plus", {354, 354}},
    };
    for (const Case &c : cases) {
        kit::testing::DeviceScope device(QString::fromLatin1(c.device));
        EXPECT_EQ(TLBoardPrompt::promptSize(), c.size) << c.device;
    }
}

TEST(BoardPrompt, ShowsUntilToldNeverAgain)
{
    // With nothing set, the prompt shows.
    EXPECT_TRUE(TLBoardPrompt::shouldShow());
    TLBoardPrompt::setShouldShow(true);
    EXPECT_TRUE(TLBoardPrompt::shouldShow());
    TLBoardPrompt::setShouldShow(false);
    EXPECT_FALSE(TLBoardPrompt::shouldShow());
    // The stored ISPROMPT value is read directly, so writing 1 or 0 under that key turns the
    // prompt on or off.
    kit::UserDefaults::standard().setValue(QStringLiteral("ISPROMPT"), 1);
    EXPECT_TRUE(TLBoardPrompt::shouldShow());
    kit::UserDefaults::standard().setValue(QStringLiteral("ISPROMPT"), 0);
    EXPECT_FALSE(TLBoardPrompt::shouldShow());
}

TEST(PostForm, ChecksRunInOrderAndStopAtTheFirst)
{
    struct Case {
        bool type;
        const char *number;
        bool gender;
        const char *problem;
    };
    // The number is not trimmed, so " " counts as filled. Once all three checks pass, the result
    // is an empty string.
    const Case cases[] = {
        {false, "", false, "请填写QQ/微信号"},
        {false, "123", true, "请填写QQ/微信号"},
        {true, "", false, "请输入QQ/微信号"},
        {true, "", true, "请输入QQ/微信号"},
        {true, "123", false, "请选择性别"},
        {true, " ", true, ""},
        {true, "123", true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TLPostMessage::postProblem(c.type, QString::fromLatin1(c.number), c.gender),
                  QString::fromUtf8(c.problem))
            << c.type << c.number << c.gender;
}

TEST(BoardWriter, PostSendsTheChoicesAndTheSignedInUser)
{
    TLBoardWriter::PostForm form;
    form.weChat = true;
    form.female = true;
    form.number = QStringLiteral("wx_1");
    QVariantMap p = TLBoardWriter::postParams(form, QStringLiteral("10086"));
    EXPECT_EQ(p.value(QStringLiteral("a")).toString(), QStringLiteral("create"));
    EXPECT_EQ(p.value(QStringLiteral("type")).toString(), QStringLiteral("1"));
    EXPECT_EQ(p.value(QStringLiteral("sex")).toString(), QStringLiteral("1"));
    EXPECT_EQ(p.value(QStringLiteral("uid")).toString(), QStringLiteral("10086"));
    EXPECT_EQ(p.value(QStringLiteral("did")).toString(), QStringLiteral("31323"));
    EXPECT_EQ(p.value(QStringLiteral("nick")).toString(), QString(""));
    EXPECT_TRUE(p.contains(QStringLiteral("introduce")));
    // A post creates an entry, so it carries no "id".
    EXPECT_FALSE(p.contains(QStringLiteral("id")));

    form.weChat = false;
    form.female = false;
    p = TLBoardWriter::postParams(form, QStringLiteral("10086"));
    EXPECT_EQ(p.value(QStringLiteral("type")).toString(), QStringLiteral("0"));
    EXPECT_EQ(p.value(QStringLiteral("sex")).toString(), QStringLiteral("0"));
}

TEST(BoardWriter, EditAndBumpNameTheEntryAndTheUser)
{
    const TLPlayer p = entry(QStringLiteral("1"), QStringLiteral("wx 9"), QStringLiteral("1"));
    // An edit takes the new nick, the introduction and the user. A bump sends the entry's own nick
    // and otherwise the same fields.
    const QVariantMap edit = TLBoardWriter::editParams(p, QStringLiteral("新名字"), p.introduce, QStringLiteral("5"));
    const QVariantMap bump = TLBoardWriter::bumpParams(p, QStringLiteral("5"));
    for (const QVariantMap &m : {edit, bump}) {
        EXPECT_EQ(m.value(QStringLiteral("a")).toString(), QStringLiteral("edit"));
        EXPECT_EQ(m.value(QStringLiteral("id")).toString(), QStringLiteral("77"));
        EXPECT_EQ(m.value(QStringLiteral("uid")).toString(), QStringLiteral("5"));
        EXPECT_EQ(m.value(QStringLiteral("number")).toString(), QStringLiteral("wx 9"));
        EXPECT_EQ(m.value(QStringLiteral("type")).toString(), QStringLiteral("1"));
        EXPECT_EQ(m.value(QStringLiteral("sex")).toString(), QStringLiteral("1"));
        EXPECT_EQ(m.value(QStringLiteral("introduce")).toString(), QStringLiteral("一起开黑"));
    }
    EXPECT_EQ(edit.value(QStringLiteral("nick")).toString(), QStringLiteral("新名字"));
    EXPECT_EQ(bump.value(QStringLiteral("nick")).toString(), QStringLiteral("老司机"));
}

TEST(BoardWriter, RefusalsAndTheirTexts)
{
    // Any "errcode" key makes a refusal, even a null one; "msg" alone does not.
    EXPECT_FALSE(TLBoardWriter::isRefusal(QJsonObject{{QStringLiteral("msg"), QStringLiteral("ok")}}));
    EXPECT_TRUE(TLBoardWriter::isRefusal(QJsonObject{{QStringLiteral("errcode"), QJsonValue::Null}}));
    EXPECT_EQ(TLBoardWriter::postFailureText(
                  QJsonObject{{QStringLiteral("errcode"), 3}, {QStringLiteral("msg"), QStringLiteral("没有找到")}}),
              QStringLiteral("没有找到"));
    // Without "msg" the errcode value itself is the text; an empty reply gives the fixed fallback
    // text.
    EXPECT_EQ(TLBoardWriter::postFailureText(QJsonObject{{QStringLiteral("errcode"), 3}}), QStringLiteral("3"));
    EXPECT_EQ(TLBoardWriter::postFailureText(QJsonObject{}), QStringLiteral("网络异常"));
}

TEST(BoardPaging, OnePageAtATimeAndOnlyCurrentRepliesCount)
{
    TLBoardPaging paging;
    // begin returns a token that accept and fail later use to tell whether a reply is still
    // current.
    const int first = paging.begin(true);
    EXPECT_EQ(paging.currentPage(), 1);
    // A page request while another is running is refused with -1.
    EXPECT_EQ(paging.begin(false), -1);  // a page request while one runs
    EXPECT_FALSE(paging.wantsNextPage(9, 10));
    // accept with a next value of 1 moves to page 2. After that, index 9 of 10 (the last item)
    // wants more, while index 8 does not.
    EXPECT_TRUE(paging.accept(first, 1));
    EXPECT_EQ(paging.currentPage(), 2);
    EXPECT_TRUE(paging.wantsNextPage(9, 10));
    EXPECT_FALSE(paging.wantsNextPage(8, 10));

    const int second = paging.begin(false);
    const int reload = paging.begin(true);  // a reload overtakes it
    EXPECT_EQ(paging.currentPage(), 1);
    // The overtaken request's token is stale: its reply is rejected, and its failure leaves the
    // reload loading.
    EXPECT_FALSE(paging.accept(second, 1));
    paging.fail(second);
    EXPECT_TRUE(paging.isLoading());
    EXPECT_TRUE(paging.accept(reload, 0));
    EXPECT_EQ(paging.currentPage(), 1);  // "next" 0 keeps the page
    EXPECT_FALSE(paging.wantsNextPage(9, 10));

    // A failing current request clears loading without moving the page.
    const int failing = paging.begin(false);
    paging.fail(failing);
    EXPECT_FALSE(paging.isLoading());
    EXPECT_EQ(paging.currentPage(), 1);
}

class BumpLockTest : public ::testing::Test {
protected:
    void SetUp() override { TLBumpLock::setTimeZone(QTimeZone("Asia/Shanghai")); }
    void TearDown() override { TLBumpLock::setTimeZone(QTimeZone()); }
    // Like the fixture's at() elsewhere, but the zone can be chosen, so a time can be given in a
    // zone other than the lock's.
    static qint64 at(const char *local, const char *zone = "Asia/Shanghai")
    {
        return QDateTime(QDateTime::fromString(QString::fromLatin1(local), QStringLiteral("yyyy-MM-dd HH:mm:ss")).date(),
                         QDateTime::fromString(QString::fromLatin1(local), QStringLiteral("yyyy-MM-dd HH:mm:ss")).time(),
                         QTimeZone(zone))
            .toMSecsSinceEpoch();
    }
};

TEST_F(BumpLockTest, ABumpLocksTheRowUntilTheNextLocalMidnight)
{
    // One minute before midnight and exactly midnight both unlock at the following midnight; a
    // bump at 00:00 still locks for a full day.
    const QString until = TLBumpLock::unlockTextAfter(at("2026-06-01 23:59:00"));
    EXPECT_EQ(until, QStringLiteral("2026-06-02 00:00:00"));
    EXPECT_EQ(TLBumpLock::unlockTextAfter(at("2026-06-01 00:00:00")), QStringLiteral("2026-06-02 00:00:00"));
    const QJsonObject locks{{TLBumpLock::keyForRow(2), until}};
    EXPECT_TRUE(TLBumpLock::isLocked(locks, 2, at("2026-06-01 23:59:30")));
    EXPECT_TRUE(TLBumpLock::isLocked(locks, 2, at("2026-06-01 23:59:59")));
    // The lock ends at the unlock instant itself, and other rows are never affected.
    EXPECT_FALSE(TLBumpLock::isLocked(locks, 2, at("2026-06-02 00:00:00")));
    EXPECT_FALSE(TLBumpLock::isLocked(locks, 0, at("2026-06-01 23:59:30")));
}

TEST_F(BumpLockTest, TextThatIsNoTimeLocksNothing)
{
    // Text that does not parse in exactly the "yyyy-MM-dd HH:mm:ss" form locks nothing, and
    // neither does a value that is not a string.
    for (const char *text : {"", "tomorrow", "2026-13-40 99:00:00", "2026/06/02 00:00:00"}) {
        const QJsonObject locks{{TLBumpLock::keyForRow(0), QString::fromLatin1(text)}};
        EXPECT_FALSE(TLBumpLock::isLocked(locks, 0, at("2026-06-01 12:00:00"))) << text;
    }
    EXPECT_FALSE(TLBumpLock::isLocked(QJsonObject{{TLBumpLock::keyForRow(0), 5}}, 0, at("2026-06-01 12:00:00")));
}

TEST_F(BumpLockTest, OnADayTheClocksChangeTheLockIsTwentyFourHoursAfterMidnight)
{
    TLBumpLock::setTimeZone(QTimeZone("Europe/Berlin"));
    // 2026-03-29 has 23 hours in Berlin: 24 h after midnight is 01:00 next day.
    EXPECT_EQ(TLBumpLock::unlockTextAfter(at("2026-03-29 12:00:00", "Europe/Berlin")),
              QStringLiteral("2026-03-30 01:00:00"));
}

TEST(BoardScale, StretchesToTheAskedSizeAtScaleOne)
{
    QPixmap source(10, 40);
    source.fill(Qt::red);
    // The aspect ratio is ignored: a 10x40 source is stretched to a square. 35.2 rounds up to 36
    // on both sides, at device pixel ratio 1.
    const QPixmap scaled = TLScaleToSize(source, QSizeF(35.2, 35.2));
    EXPECT_EQ(scaled.devicePixelRatio(), 1.0);
    EXPECT_EQ(scaled.size(), QSize(36, 36));
    const QImage image = scaled.toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(34, 34), QColor(Qt::red));
}

}  // namespace
