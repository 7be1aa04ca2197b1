// The hero detail's sizes by device, and the header and tab rows that take them.
#include "core/Device.h"
#include "gamedb/TLHero.h"
#include "hero/TLBasicAttrCell.h"
#include "hero/TLHeaderView.h"
#include "hero/TLHeroDetailMetrics.h"
#include "hero/TLSkillDescCell.h"
#include "hero/TLTJEquipmentCell.h"
#include "kit/Label.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Searches parent's kit::Label children, at any depth by findChildren's default, and returns the
// first whose text matches exactly, or nullptr.
kit::Label *labelWithText(QWidget *parent, const QString &text)
{
    for (kit::Label *label : parent->findChildren<kit::Label *>())
        if (label->text() == text)
            return label;
    return nullptr;
}

}  // namespace

TEST(HeroDetailMetrics, EachDeviceSizesHeaderAndRows)
{
    // One row per device name: the expected pixel size of each font metric, and the measure font,
    // held as a double.
    const struct {
        const char *device;
        int nickname, name, detail, rowTitle, skillName, skillText, section;
        double measure;
    } cases[] = {
        // Only the text measure tells the large tablet apart.
        {"ipadpro", 22, 24, 20, 20, 22, 20, 25, 22},
        {"ipad", 22, 24, 20, 20, 22, 20, 25, 20},
        {"iphone5", 14, 17, 14, 15, 17, 15, 17, 15},
        {"iphone6", 16, 18, 15, 16, 18, 16, 18, 16},
        {"iphone6plus", 18, 19, 16, 17, 19, 17, 20, 17},
        {"iphone4", 14, 17, 14, 15, 17, 15, 17, 15},
    };
    TLHero hero;
    hero.nickname = QStringLiteral("称号");
    hero.name = QStringLiteral("英雄");
    // Types "1,4" are expected to show in the header as 战士/刺客, at the detail size.
    hero.herotype = QStringLiteral("1,4");
    hero.price_text = QStringLiteral("完成新手引导赠送");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device);
        // If the switch failed, the sizes below would belong to whatever device was set before, so
        // the test stops there.
        ASSERT_TRUE(kit::Device::setCurrent(QString::fromLatin1(c.device)));
        // current() is read after the switch, so it must reflect the device just set.
        const TLHeroDetailMetrics &m = TLHeroDetailMetrics::current();
        EXPECT_EQ(m.nicknameFont, c.nickname);
        EXPECT_EQ(m.nameFont, c.name);
        EXPECT_EQ(m.detailFont, c.detail);
        EXPECT_EQ(m.rowTitleFont, c.rowTitle);
        EXPECT_EQ(m.skillNameFont, c.skillName);
        EXPECT_EQ(m.skillTextFont, c.skillText);
        EXPECT_EQ(m.sectionFont, c.section);
        EXPECT_EQ(m.measureFont, c.measure);

        // The views made on this device take its sizes.
        auto header = std::make_unique<TLHeaderView>(QRectF(0, 0, 200, 100), hero);
        // Each pair is a text the header shows and its expected pixel size. The type names and the
        // price text both take the detail size.
        for (const auto &[text, size] : {std::pair{hero.nickname, c.nickname}, std::pair{hero.name, c.name},
                                         std::pair{QStringLiteral("战士/刺客"), c.detail},
                                         std::pair{hero.price_text, c.detail}}) {
            kit::Label *label = labelWithText(header.get(), text);
            // The text is printed with a failure, so a label missing on one device is easy to
            // identify.
            ASSERT_NE(label, nullptr) << text.toStdString();
            EXPECT_EQ(label->font().pixelSize(), size) << text.toStdString();
        }
        // Attribute and equipment rows share the row title size, while the skill row has its own
        // name and text sizes.
        TLBasicAttrCell attr;
        EXPECT_EQ(attr.headLabel->font().pixelSize(), c.rowTitle);
        TLTJEquipmentCell equipment;
        EXPECT_EQ(equipment.headLabel->font().pixelSize(), c.rowTitle);
        TLSkillDescCell skill;
        EXPECT_EQ(skill.skillNameLabel->font().pixelSize(), c.skillName);
        EXPECT_EQ(skill.skillDescLabel->font().pixelSize(), c.skillText);
    }
    // Puts the default device back, so later tests do not run under iphone4, the last case.
    kit::Device::setCurrent(kit::Device::defaultName());
}
