/*
 * Sums the placed runes into the three summary rows of the rune screen: rune levels per colour,
 * common attributes and adventure-only attributes. Only runes whose count is non-null take part,
 * and each rune's level and attribute values are multiplied by its count. Attribute texts are read
 * as "/"-separated "name+value" entries. Common names map onto a fixed table of output lines,
 * while adventure values are matched against three names. The result is two lists of three entries
 * each, titles and values, aligned by index.
 */
#include "rune/TLFuwenTotals.h"

#include "gamedb/TLNumberText.h"

#include <array>

namespace {

// One output line. Either source name in names adds to the same sum, and format prints that sum
// with one decimal.
struct Attribute {
    const char *names[2];  // the second may be null
    const char *format;  // takes the sum
    bool percent;        // the line ends in "%"
};

// Output order of the common-attribute lines; two pairs of names share a sum.
const std::array<Attribute, 15> kAttributes = {{
    {{"最大生命"}, "最大生命值：+%.1f", false},
    {{"物理攻击"}, "物理攻击：+%.1f", false},
    {{"法术攻击"}, "法术攻击：+%.1f", false},
    {{"物理护甲穿透"}, "物理护甲穿透：+%.1f", false},
    {{"法术护甲穿透", "法术穿透"}, "法术穿透：+%.1f", false},
    {{"物理防御"}, "物理防御：+%.1f", false},
    {{"法术防御"}, "法术防御：+%.1f", false},
    {{"物理吸血"}, "物理吸血：+%.1f", true},
    {{"法术吸血"}, "法术吸血：+%.1f", true},
    {{"暴击率"}, "暴击率：+%.1f", true},
    {{"暴击效果"}, "暴击效果：+%.1f", false},
    {{"攻击速度"}, "攻击速度：+%.1f", true},
    {{"移速"}, "移速：+%.1f", true},
    {{"冷却缩减"}, "冷却缩减：+%.1f", true},
    {{"每5秒回血", "生命回复5秒"}, "每5秒回血：+%.1f", false},
}};

int attributeIndex(const QString &name)
{
    for (std::size_t i = 0; i < kAttributes.size(); ++i) {
        for (const char *n : kAttributes[i].names) {
            // For single-name entries, names[1] is null through aggregate initialisation, so the
            // null check skips it.
            if (n && name == QString::fromUtf8(n))
                return int(i);
        }
    }
    // An unknown name gives −1, and its value is dropped.
    return -1;
}

// Calls f(name, value) for each "name+value" entry of an attribute text.
// Entries without "+" carry no value and are skipped.
template <typename F>
void forEachEntry(const QString &attributes, F f)
{
    if (attributes.isEmpty())
        return;
    for (const QString &entry : attributes.split(QLatin1Char('/'))) {
        // Only the first two parts are used: "物理攻击+2.5" gives name "物理攻击" and value "2.5". An
        // entry with a "-" value has no "+" and is skipped.
        const QStringList parts = entry.split(QLatin1Char('+'));
        if (parts.size() < 2)
            continue;
        f(parts.at(0), parts.at(1));
    }
}

}  // namespace

QList<QStringList> TLFuwenTotals::hejiCellValues(const TLFuwenGroups &groups)
{
    qint32 red = 0, blue = 0, green = 0;
    std::array<float, kAttributes.size()> sums{};
    qint32 advenHealth = 0, advenAttack = 0, advenMagic = 0;

    for (const TLFuwenLevels &colour : groups) {
        for (const QList<TLFuwen> &level : colour) {
            for (const TLFuwen &rune : level) {
                // Runes never touched are skipped. A count brought back to "0" is still read, but
                // it adds nothing.
                if (rune.count.isNull())
                    continue;
                const qint32 n = TLNumberText::intValue(rune.count);
                // Level times copies: two level-5 copies add 10 to their colour. Ten level-5
                // copies reach the "/50" shown below.
                const qint32 levels = TLNumberText::intValue(rune.level) * n;
                if (rune.type == QLatin1String("1"))
                    red += levels;
                else if (rune.type == QLatin1String("2"))
                    blue += levels;
                else if (rune.type == QLatin1String("3"))
                    green += levels;

                forEachEntry(rune.common_attr, [&](const QString &name, const QString &value) {
                    const int i = attributeIndex(name);
                    if (i >= 0)
                        sums[std::size_t(i)] += TLNumberText::floatValue(value) * float(n);
                });
                forEachEntry(rune.adven_attr, [&](const QString &name, const QString &value) {
                    // Adventure values are read with intValue, unlike the common sums, which use
                    // floatValue.
                    const qint32 add = TLNumberText::intValue(value) * n;
                    if (name == QStringLiteral("物理攻击"))
                        advenAttack += add;
                    else if (name == QStringLiteral("法术攻击"))
                        advenMagic += add;
                    else if (name == QStringLiteral("最大生命"))
                        advenHealth += add;
                });
            }
        }
    }

    QString common;
    for (std::size_t i = 0; i < kAttributes.size(); ++i) {
        // Only positive sums get a line. The negated test also skips NaN.
        if (!(sums[i] > 0))
            continue;
        // For example, 2.5 × 3 prints "+7.5". Percent lines get "%" appended, because their
        // formats lack it.
        QString line = QString::asprintf(kAttributes[i].format, double(sums[i]));
        if (kAttributes[i].percent)
            line += QLatin1Char('%');
        // Lines are joined by "\n" in table order, with no trailing newline.
        common = common.isEmpty() ? line : common + QLatin1Char('\n') + line;
    }

    // The total level is the sum of the three colour totals, at most 150.
    const QStringList titles = {
        QStringLiteral("符文等级：%1").arg(blue + green + red),
        QStringLiteral("通用属性："),
        QStringLiteral("冒险专属："),
    };
    const QStringList values = {
        QStringLiteral("蓝色等级：%1/50\n绿色等级：%2/50\n红色等级：%3/50").arg(blue).arg(green).arg(red),
        common,
        QStringLiteral("最大生命值：%1\n物理攻击：%2\n法术攻击：%3").arg(advenHealth).arg(advenAttack).arg(advenMagic),
    };
    // The first list holds the titles and the second the matching values, index for index.
    return {titles, values};
}
