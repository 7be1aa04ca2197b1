// The item detail: its request, the label of every field, and its headers.
#include "CraftingStage.h"
#include "article/SynthesisContentController.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

namespace {

using C = SynthesisContentController;

// Returns a new detail controller with the id and the title set before it is shown; the id decides
// whether showing it sends a request, and the empty-id test below relies on that.
SynthesisContentController *detailFor(const QString &id)
{
    auto *detail = new SynthesisContentController;
    detail->setItemID(id);
    detail->setTitle("正文");
    return detail;
}

TEST(ItemDetail, ShowsEveryFieldOfTheReplyOrDashes)
{
    CraftingStage stage;
    auto *detail = detailFor("1");
    stage.show(detail);
    // The name label changes only once the reply has been applied, so waiting on it makes every
    // later label check safe; ASSERT ends the test if the reply never lands.
    ASSERT_TRUE(stage.waitFor([detail] { return detail->itemNameLabel->text() == "铜短剑"; }));
    // QList::value(0) gives a default request when nothing was sent, so the path and parameter
    // checks then fail instead of reading past the end.
    const SampleRequest asked = stage.requestsWith("a", "equipinfo").value(0);
    EXPECT_EQ(asked.path, "/index.php");
    EXPECT_EQ(asked.value("g"), "terraria");
    EXPECT_EQ(asked.value("m"), "api");
    EXPECT_EQ(asked.value("id"), "1");

    // A pointer to a label member lets one table pair each field of the controller with the text
    // the sample reply should put there.
    struct Case {
        kit::Label *C::*label;
        const char *text;
    };
    const Case cases[] = {
        {&C::itemNameLabel, "铜短剑"}, {&C::itemEngNameLabel, "item-1"},
        {&C::itemQualityLabel, "蓝"},  {&C::attackLabel, "6"},
        {&C::speedLabel, "快"},        {&C::price, "2银"},
        {&C::introduction, "铜短剑，可在工作台合成。"},
        {&C::synthesisMethod, "工作台"},
        // Empty or missing in the database.
        {&C::dropOutLabel, "--"},      {&C::defenseLabel, "--"},
        {&C::NPCLabel, "--"},          {&C::itemIDLabel, "--"},
        {&C::excavateLabel, "--"},     {&C::waveSpeedLabel, "--"},
        {&C::unknownAbilityLabel, "--"},
    };
    // Streaming the expected text into the failure message shows which field went wrong.
    for (const Case &c : cases)
        EXPECT_EQ((detail->*(c.label))->text(), QString::fromUtf8(c.text)) << c.text;
    // The icon arrives after the text fields, so it gets its own wait.
    EXPECT_TRUE(stage.waitFor([detail] { return !detail->itemIconView->image().isNull(); }));
}

TEST(ItemDetail, EveryLabelReadsItsOwnKey)
{
    CraftingStage stage;
    // With an empty id no equipinfo request may go out, so the labels below are filled only from
    // the hand-built reply.
    auto *detail = detailFor(QString());
    stage.show(detail);
    EXPECT_TRUE(stage.requestsWith("a", "equipinfo").isEmpty());
    // This count guards the loops below: adding or removing an entry in labelKeys changes it and
    // forces the test to be checked again.
    ASSERT_EQ(C::labelKeys().size(), 28);
    // Each key gets a text of its own; a label showing another key's text
    // would be wired to the wrong key.
    QJsonObject reply;
    // Entries with a null key read no field; they are skipped here and must show "--" below.
    for (const C::LabelKey &entry : C::labelKeys()) {
        if (entry.key)
            reply.insert(QLatin1String(entry.key), QStringLiteral("值-%1").arg(QLatin1String(entry.key)));
    }
    // A key that no entry reads must not end up in any label.
    reply.insert("unknown", "有值");
    detail->fillDataInTableWithDic(reply);
    for (const C::LabelKey &entry : C::labelKeys()) {
        // For example, an entry with key "attack" expects "值-attack", and an entry with no key
        // expects "--".
        const QString expected = entry.key ? QStringLiteral("值-%1").arg(QLatin1String(entry.key)) : "--";
        EXPECT_EQ((detail->*(entry.label))->text(), expected) << (entry.key ? entry.key : "(none)");
    }
}

TEST(ItemDetail, FieldTextByValueKind)
{
    struct Case {
        QJsonValue value;
        QString text;
    };
    // Strings and numbers show as written, so 7 becomes "7" and 2.5 becomes "2.5"; an empty
    // string, null, a missing key, a boolean and an array all fall back to "--".
    const Case cases[] = {
        {QJsonValue("12"), "12"},         {QJsonValue(""), "--"},     {QJsonValue(QJsonValue::Null), "--"},
        {QJsonValue(QJsonValue::Undefined), "--"}, {QJsonValue(7), "7"}, {QJsonValue(2.5), "2.5"},
        {QJsonValue(true), "--"},          {QJsonValue(QJsonArray{1}), "--"},
    };
    for (const Case &c : cases) {
        QJsonObject dic;
        // Inserting an Undefined value would remove the key from a QJsonObject, so skipping the
        // insert produces the same missing "attack".
        if (!c.value.isUndefined())
            dic.insert("attack", c.value);
        EXPECT_EQ(C::fieldText(dic, "attack"), c.text) << c.text.toStdString();
    }
    // A null key gives "--" even when the object holds other fields.
    EXPECT_EQ(C::fieldText(QJsonObject{{"x", "y"}}, nullptr), "--");
}

TEST(ItemDetail, ReplyThatIsNoObjectChangesNothing)
{
    // Three kinds of bad reply: a JSON array body, a server error, and a body that is not JSON.
    for (SampleFault::Kind kind : {SampleFault::JsonArray, SampleFault::ServerError, SampleFault::NotJson}) {
        SCOPED_TRACE(int(kind));
        CraftingStage stage;
        // The fault is limited to requests whose query has a=equipinfo.
        stage.server->setFault("/index.php", SampleFault::of(kind), "a=equipinfo");
        auto *detail = detailFor("1");
        stage.show(detail);
        // The request must have gone out exactly once and the stage must be idle, so the reply has
        // been handled before the labels are read; they have to keep "--".
        ASSERT_TRUE(stage.waitFor([&] { return stage.countWith("a", "equipinfo") == 1; }));
        ASSERT_TRUE(stage.idle());
        EXPECT_EQ(detail->itemNameLabel->text(), "--");
        EXPECT_EQ(detail->price->text(), "--");
    }
}

TEST(ItemDetail, FiveHeadersAndRowHeightsByDevice)
{
    for (const char *device : {"iphone5", "ipad"}) {
        SCOPED_TRACE(device);
        CraftingStage stage(device);
        auto *detail = detailFor("3");
        stage.show(detail);
        // Section headers are 36 high on a tablet profile and 26 on a phone; table rows are 32
        // high on both.
        const double header = kit::Device::isPad() ? 36 : 26;
        EXPECT_EQ(detail->tableCellHeightConstraint, 32);
        // There are five height constraints, one for each section header.
        for (double h : {detail->heightConstraint, detail->detailHeightConstraint, detail->attributeHeightConstraint,
                         detail->abilityHeightConstraint, detail->NPCHeightConstraint})
            EXPECT_EQ(h, header);
        ASSERT_EQ(detail->sectionHeaders().size(), 5);
        // Each header has to start at or below the bottom of the one before it, so the five appear
        // in order and never overlap.
        double lastBottom = 0;
        for (kit::View *h : detail->sectionHeaders()) {
            EXPECT_EQ(kit::frameOf(h).height(), header);
            EXPECT_GE(kit::frameOf(h).top(), lastBottom);
            lastBottom = kit::frameOf(h).bottom();
        }
        EXPECT_EQ(kit::frameOf(detail->attackLabel).height(), 32);
        EXPECT_EQ(detail->view()->backgroundColor(), QColor(0xF0, 0xF0, 0xF0));
        // The view has a plain light grey background with no image painted behind its content.
        EXPECT_TRUE(detail->view()->contentsImage().isNull());
    }
}

}  // namespace
