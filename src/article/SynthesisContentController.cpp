/*
 * Shows one item from the item database as a scrolling page: an icon card with the names, two top
 * rows, then five headed sections of caption and value rows. The sectionSpecs table drives
 * viewDidLoad, which creates each value label and stores it into a public member through a member
 * pointer. labelKeys maps those same members to reply keys. requestData fetches the item,
 * fillDataInTableWithDic writes the texts, and viewDidLayoutSubviews stacks everything top to
 * bottom, growing multiline rows to fit their text.
 */
#include "article/SynthesisContentController.h"

#include "common/Palette.h"
#include "common/ServerSettings.h"
#include "common/TLColorFromHex.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/ScrollView.h"
#include "net/TLHttpClient.h"
#include "services/WebImage.h"

#include <QtMath>

namespace {
// Side margin, and the gap between the top card and the first section.
constexpr double kSide = 10;
constexpr double kIconSize = 64;
// Placeholder shown before data arrives and for any empty or unusable field.
const QString kMissing = QStringLiteral("--");

// One value row: the member that receives the created label, its caption, and whether its height
// follows its text.
struct RowSpec {
    kit::Label *SynthesisContentController::*label;
    const char *caption;
    bool multiline;
};
// One section: its header title, the member holding its header height, and its rows in display
// order.
struct SectionSpec {
    const char *title;
    double SynthesisContentController::*height;
    QList<RowSpec> rows;
};

using C = SynthesisContentController;

// Section and row order here is the on-screen order; a row's member must also appear in labelKeys
// for it to be filled.
const QList<SectionSpec> &sectionSpecs()
{
    static const QList<SectionSpec> specs{
        {"基础属性",
         &C::heightConstraint,
         {{&C::excavateLabel, "挖掘力", false},
          {&C::attackLabel, "攻击力", false},
          {&C::fellLabel, "伐木力", false},
          {&C::criticalLabel, "暴击率", false},
          {&C::hammeringLabel, "锤力", false},
          {&C::speedLabel, "使用速度", false},
          {&C::defenseLabel, "防御力", false},
          {&C::repelLabel, "击退", false}}},
        {"详细属性",
         &C::detailHeightConstraint,
         {{&C::mpTopLabel, "魔力上限", false},
          {&C::mpCostLabel, "魔力消耗", false},
          {&C::moveSpeedLabel, "移动速度", false},
          {&C::scopeLabel, "工具范围", false},
          {&C::blueStarCostLabel, "蓝星消耗", false}}},
        {"属性加成",
         &C::attributeHeightConstraint,
         {{&C::damageLabel, "伤害加成", false},
          {&C::criticalBuffLabel, "暴击加成", false},
          {&C::speedBuffLabel, "速度加成", false},
          {&C::waveSpeedLabel, "挥动速度", false}}},
        {"特殊能力", &C::abilityHeightConstraint, {{&C::unknownAbilityLabel, "能力", false}}},
        {"获取方式",
         &C::NPCHeightConstraint,
         {{&C::introduction, "介绍", true},
          {&C::synthesisMethod, "合成方法", true},
          {&C::dropOutLabel, "掉落", true},
          {&C::NPCLabel, "NPC", true},
          {&C::buyTermLabel, "购买条件", true},
          {&C::price, "价格", false}}},
    };
    return specs;
}

double textSize()
{
    // Base font size for captions and values: 17 on tablets, 14 on phones.
    return kit::Device::isPad() ? 17 : 14;
}
}  // namespace

SynthesisContentController::SynthesisContentController(QObject *parent) : TLBasicViewController(parent) {}

// Entries whose member is still null, before viewDidLoad has run, are skipped when filling.
const QList<SynthesisContentController::LabelKey> &SynthesisContentController::labelKeys()
{
    static const QList<LabelKey> keys{
        {&C::itemNameLabel, "name"},        {&C::itemEngNameLabel, "enname"},   {&C::itemIDLabel, "oid"},
        {&C::itemQualityLabel, "quality"},  {&C::excavateLabel, "dig"},         {&C::attackLabel, "attack"},
        {&C::fellLabel, "fell"},            {&C::criticalLabel, "crit"},        {&C::hammeringLabel, "hammer"},
        {&C::speedLabel, "speed"},          {&C::defenseLabel, "defense"},      {&C::repelLabel, "repel"},
        {&C::mpTopLabel, "magicCap"},       {&C::mpCostLabel, "manacost"},      {&C::moveSpeedLabel, "movingSpeed"},
        {&C::scopeLabel, "toolRange"},      {&C::blueStarCostLabel, "Mana"},    {&C::damageLabel, "XDamage"},
        {&C::criticalBuffLabel, "XCrit"},   {&C::speedBuffLabel, "XSpeed"},     {&C::waveSpeedLabel, "waving"},
        {&C::unknownAbilityLabel, nullptr}, {&C::introduction, "explain"},      {&C::synthesisMethod, "composeData"},
        {&C::dropOutLabel, "drop"},         {&C::NPCLabel, "npc"},              {&C::buyTermLabel, "buyTerm"},
        {&C::price, "price"},
    };
    return keys;
}

// A string is shown as sent. A number is shown with up to 15 significant digits, so 12 gives "12"
// and 0.1 gives "0.1". Booleans, null, arrays, objects, empty strings and a null key all give
// "--".
QString SynthesisContentController::fieldText(const QJsonObject &dic, const char *key)
{
    if (!key)
        return kMissing;
    const QJsonValue v = dic.value(QLatin1String(key));
    QString text;
    if (v.isString())
        text = v.toString();
    else if (v.isDouble())
        text = QString::number(v.toDouble(), 'g', 15);
    return text.isEmpty() ? kMissing : text;
}

kit::Label *SynthesisContentController::makeValueLabel(bool multiline)
{
    // Needs m_scrollView, so it may only be called from viewDidLoad after the scroll view exists.
    auto *label = new kit::Label(m_scrollView->contentView());
    label->setFont(kit::Font::system(textSize()));
    label->setTextColor(Palette::text());
    // Multiline labels get 0 lines, and placeRow measures their text to set their height; other
    // rows are one line at the fixed row height.
    label->setNumberOfLines(multiline ? 0 : 1);
    label->setLineBreak(kit::LineBreak::ByChar);
    // Starts on the placeholder, so the page shows "--" until a reply fills it.
    label->setText(kMissing);
    return label;
}

kit::Label *SynthesisContentController::makeCaption(const QString &text)
{
    auto *caption = new kit::Label(text, QRectF(), m_scrollView->contentView());
    caption->setFont(kit::Font::system(textSize()));
    caption->setTextColor(Palette::captionText());
    return caption;
}

void SynthesisContentController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    view()->setContentsImage(QPixmap());
    view()->setBackgroundColor(Palette::pageBackground());
    // Fixed height of every single-line row, and the minimum height of multiline ones.
    tableCellHeightConstraint = 32;

    m_scrollView = new kit::ScrollView(view());
    m_scrollView->setAlwaysBounceVertical(true);
    m_card = new kit::View(m_scrollView->contentView());
    m_card->setBackgroundColor(Qt::white);
    itemIconView = new kit::ImageView(m_scrollView->contentView());
    itemIconView->setContentMode(kit::ContentMode::AspectFit);
    itemIconView->setBackgroundColor(Palette::iconBackground());
    itemIconView->setCornerRadius(4);
    itemNameLabel = makeValueLabel(false);
    // The name is drawn 4 points larger and bold: 18 on phones, 21 on tablets.
    itemNameLabel->setFont(kit::Font::boldSystem(textSize() + 4));
    itemEngNameLabel = makeValueLabel(false);
    itemEngNameLabel->setTextColor(Palette::captionText());
    itemIDLabel = makeValueLabel(false);
    itemQualityLabel = makeValueLabel(false);
    m_topRows = {{itemIDLabel, makeCaption(QStringLiteral("编号")), false},
                 {itemQualityLabel, makeCaption(QStringLiteral("品质")), false}};

    for (const SectionSpec &spec : sectionSpecs()) {
        Section section;
        section.header = new kit::View(m_scrollView->contentView());
        section.header->setBackgroundColor(Palette::gold());
        section.headerTitle = new kit::Label(QString::fromUtf8(spec.title), QRectF(), section.header);
        section.headerTitle->setFont(kit::Font::boldSystem(textSize()));
        section.headerTitle->setTextColor(TLColorFromHex(QStringLiteral("#5A3A12")));
        section.height = spec.height;
        for (const RowSpec &row : spec.rows) {
            kit::Label *label = makeValueLabel(row.multiline);
            // Stores the new label into the public member named by the spec, the same member
            // labelKeys later fills.
            this->*(row.label) = label;
            section.rows.append({label, makeCaption(QString::fromUtf8(row.caption)), row.multiline});
        }
        m_headers.append(section.header);
        m_sections.append(section);
    }
    // Each section's header height is written through its member pointer, so the public height
    // fields are set only after load.
    const double headerHeight = kit::Device::isPad() ? 36 : 26;
    for (const Section &section : std::as_const(m_sections))
        this->*(section.height) = headerHeight;

    // The fetch happens only here, so setItemID must be called before the view loads; changing the
    // ID later does not request again.
    if (!m_itemID.isEmpty())
        requestData();
    viewDidLayoutSubviews();
}

void SynthesisContentController::viewDidLayoutSubviews()
{
    // Layout can be triggered before viewDidLoad has created any subviews; nothing is placed until
    // then.
    if (!m_scrollView)
        return;
    const QRectF b = view()->bounds();
    m_scrollView->setFrame(b);
    const double w = b.width();
    // Captions take a fixed column of 84 points on phones and 140 on tablets, and values fill the
    // rest. A 320-point phone width gives valueX 94 and valueWidth 216.
    const double captionWidth = kit::Device::isPad() ? 140 : 84;
    const double valueX = kSide + captionWidth;
    const double valueWidth = qMax(0.0, w - valueX - kSide);

    double y = kSide;
    itemIconView->setFrame({kSide, y, kIconSize, kIconSize});
    const double nameX = kSide * 2 + kIconSize;
    // The name and English name share the icon's height in two halves beside it: at width 320 they
    // sit at x 84 and y 16 and 42, each 226 by 26.
    itemNameLabel->setFrame({nameX, y + 6, qMax(0.0, w - nameX - kSide), kIconSize / 2 - 6});
    itemEngNameLabel->setFrame({nameX, y + kIconSize / 2, qMax(0.0, w - nameX - kSide), kIconSize / 2 - 6});
    y += kIconSize + 4;
    // Places one row at the running y and advances it. The caption stays one row tall at the top
    // even when the value grows.
    auto placeRow = [&](const Row &row) {
        double h = tableCellHeightConstraint;
        if (row.multiline) {
            const double textHeight =
                kit::Font::textHeight(row.label->text(), row.label->font(), valueWidth);
            // Measured text plus 12 points of padding, never below the row height: a text height
            // of 40.3 gives 41 + 12 = 53.
            h = qMax(h, qCeil(textHeight) + 12.0);
        }
        row.caption->setFrame({kSide, y, captionWidth, tableCellHeightConstraint});
        row.label->setFrame({valueX, y, valueWidth, h});
        y += h;
    };
    for (const Row &row : std::as_const(m_topRows))
        placeRow(row);
    // The white card reaches 4 points below the top rows; on a phone this is y 78 + 2 × 32 = 142,
    // so the card is 146 tall.
    m_card->setFrame({0, 0, w, y + 4});
    y += kSide;
    for (const Section &section : std::as_const(m_sections)) {
        section.header->setFrame({0, y, w, this->*(section.height)});
        section.headerTitle->setFrame({kSide, 0, qMax(0.0, w - 2 * kSide), this->*(section.height)});
        // Rows start below the header; each section then adds a 6-point gap before the next
        // header.
        y += this->*(section.height);
        for (const Row &row : section.rows)
            placeRow(row);
        y += 6;
    }
    // The content size ends kSide below the last section, so the last rows can be scrolled fully
    // into view.
    m_scrollView->setContentSize({w, y + kSide});
}

void SynthesisContentController::requestData()
{
    // The base URI is set on the shared client right before each request, since the request path
    // is relative to it.
    TLHttpClient::setBaseUri(ServerSettings::itemDbHost());
    const QVariantMap params{{QStringLiteral("g"), QStringLiteral("terraria")},
                             {QStringLiteral("m"), QStringLiteral("api")},
                             {QStringLiteral("a"), QStringLiteral("equipinfo")},
                             {QStringLiteral("id"), m_itemID}};
    TLHttpClient::shareClient().requestWithPath(
        QStringLiteral("index.php"), params, TLHttpClient::Get,
        [this](const QJsonValue &reply) {
            // Replies that are not a JSON object are ignored, and failures are dropped without a
            // message, so the page keeps its placeholders in both cases.
            if (reply.isObject())
                fillDataInTableWithDic(reply.toObject());
        },
        [](const TLNetError &) {}, this);
}

void SynthesisContentController::fillDataInTableWithDic(const QJsonObject &dic)
{
    const QString icon = dic.value(QStringLiteral("icon")).toString();
    // The icon loads only for a non-empty URL; otherwise the icon view keeps its background.
    if (!icon.isEmpty() && itemIconView)
        setImageWithURL(itemIconView, icon);
    // Every mapped label is rewritten, including the null-key entry, which always ends up as "--".
    for (const LabelKey &entry : labelKeys()) {
        if (kit::Label *label = this->*(entry.label))
            label->setText(fieldText(dic, entry.key));
    }
    // Relayout is required because multiline rows change height with their new text.
    viewDidLayoutSubviews();
}
