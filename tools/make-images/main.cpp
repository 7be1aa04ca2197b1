// Draws every picture the screens name, flat, in the app's colours, so the
// resources are ours and reproducible. Output: <dir>/<name>@2x.png (or .jpg).
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor kNavy("#164879");
const QColor kCyan("#2CFEFB");
const QColor kPaper("#E7EADE");
const QColor kGold("#F2B233");
const QString kFont = QStringLiteral("WenQuanYi Micro Hei");
constexpr int kScale = 2;

QString g_dir;

using Draw = std::function<void(QPainter &, QSizeF)>;

// Renders one image at twice its point size and writes it: 44 x 44 points become 88 x 88 pixels,
// and every draw callback works in points because the painter is scaled by kScale first. JPEG
// output uses an opaque RGB32 format; PNG output keeps alpha.
void save(const QString &name, QSizeF points, const Draw &draw, bool jpg = false, QColor fill = Qt::transparent)
{
    QImage img(int(points.width() * kScale), int(points.height() * kScale),
               jpg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // Only mode-bg.jpg passes a fill, black; every other image starts from the transparent
    // default.
    img.fill(fill);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(kScale, kScale);
        draw(p, points);
    }
    const QString file = jpg ? QStringLiteral("%1/%2").arg(g_dir, name) : QStringLiteral("%1/%2@2x.png").arg(g_dir, name);
    // Quality 88 applies to JPEG and -1 keeps Qt's default for PNG. A failed write is only
    // reported on stderr: the run carries on and main still returns 0.
    if (!img.save(file, nullptr, jpg ? 88 : -1))
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
}

// Builds the shared font at a whole pixel size, rounding 13.6 to 14; the size is in drawing points
// and grows with the painter's scale.
QFont font(double px, bool bold = false)
{
    QFont f(kFont);
    f.setPixelSize(int(std::lround(px)));
    f.setBold(bold);
    return f;
}

// Draws s centred and word-wrapped inside r; save and restore keep this font and pen from leaking
// into the caller's later strokes.
void text(QPainter &p, const QRectF &r, const QString &s, double px, QColor c, bool bold = false)
{
    p.save();
    p.setFont(font(px, bold));
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, s);
    p.restore();
}

// Round caps and joins give every glyph stroke soft ends and corners.
QPen pen(QColor c, double w)
{
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Builds a five-pointed star from ten vertices alternating between outer and inner radius,
// starting straight up at -π/2 and stepping 36 degrees. For star({22, 23}, 11, 5) the first point
// is (22, 12) and the second, at -54 degrees, about (24.9, 19.0).
QPainterPath star(QPointF c, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        // The first vertex starts the path and each later one adds an edge; closeSubpath then
        // joins the tenth back to the first.
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Bar glyphs: 44 x 44 points, white, the "_click" form in cyan.
void barGlyph(const QString &name, const std::function<void(QPainter &, QColor)> &glyph)
{
    for (const auto &form : {std::pair{QString(), QColor(Qt::white)}, std::pair{QStringLiteral("_click"), kCyan}}) {
        const QColor color = form.second;
        // color is captured by reference, which holds because save draws synchronously inside this
        // iteration.
        save(name + form.first, {44, 44}, [&](QPainter &p, QSizeF) { glyph(p, color); });
    }
}

// Draws a head-and-shoulders figure: a disc of back, a head 0.32 of the width across, and
// shoulders clipped to the disc. Sizes follow r's width only, so r is taken as square, as every
// caller passes. Qt::transparent as back leaves just the figure.
void person(QPainter &p, QRectF r, QColor body, QColor back)
{
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawEllipse(r);
    p.setBrush(body);
    const double w = r.width();
    p.drawEllipse(QRectF(r.x() + w * 0.34, r.y() + w * 0.18, w * 0.32, w * 0.32));
    QPainterPath shoulders;
    // For an 80-point r this ellipse runs from 44.8 to 92.8 points down, past the disc's bottom at
    // 80, hence the intersection with the circle below.
    shoulders.addEllipse(QRectF(r.x() + w * 0.18, r.y() + w * 0.56, w * 0.64, w * 0.6));
    QPainterPath clip;
    clip.addEllipse(r);
    p.drawPath(shoulders.intersected(clip));
}

// Draws a 120-point home tile: a gradient rounded plate with a cyan rim, the glyph in a 48-point
// box centred across at (36, 16), and the bold white title wrapped in the 36-point band beneath.
void tile(const QString &name, const QString &title, const std::function<void(QPainter &, QRectF)> &glyph)
{
    save(name, {120, 120}, [&](QPainter &p, QSizeF s) {
        QLinearGradient g(0, 0, 0, s.height());
        g.setColorAt(0, QColor("#1F5E97"));
        g.setColorAt(1, kNavy);
        p.setPen(pen(kCyan, 2));
        p.setBrush(g);
        // The 3-point inset keeps the 2-point rim stroke inside the image edges.
        p.drawRoundedRect(QRectF(3, 3, s.width() - 6, s.height() - 6), 18, 18);
        glyph(p, QRectF(36, 16, 48, 48));
        text(p, QRectF(4, 72, s.width() - 8, 36), title, 19, Qt::white, true);
    });
}

// Each call writes its own named file and none reads another's result.
void drawAll()
{
    barGlyph("back", [](QPainter &p, QColor c) {
        p.setPen(pen(c, 3));
        p.drawPolyline(QPolygonF({{26, 12}, {16, 22}, {26, 32}}));
    });
    barGlyph("sousuo", [](QPainter &p, QColor c) {
        p.setPen(pen(c, 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(12, 12, 16, 16));
        p.drawLine(QPointF(26, 26), QPointF(32, 32));
    });
    barGlyph("caidan", [](QPainter &p, QColor c) {
        p.setPen(pen(c, 2.6));
        for (double y : {14.0, 22.0, 30.0})
            p.drawLine(QPointF(12, y), QPointF(32, y));
    });
    barGlyph("share", [](QPainter &p, QColor c) {
        p.setPen(pen(c, 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{17, 18}, {13, 18}, {13, 32}, {31, 32}, {31, 18}, {27, 18}}));
        p.drawLine(QPointF(22, 10), QPointF(22, 25));
        p.drawPolyline(QPolygonF({{17, 15}, {22, 10}, {27, 15}}));
    });
    barGlyph("shoucang", [](QPainter &p, QColor c) {
        p.setPen(pen(c, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(star({22, 23}, 11, 5));
    });
    barGlyph("yishoucang", [](QPainter &p, QColor c) {
        // The colour form picks the fill: the plain form is a gold star, the _click form cyan,
        // unlike the other bar glyphs, which draw in the colour given.
        p.setPen(pen(c == Qt::white ? kGold : kCyan, 2.2));
        p.setBrush(c == Qt::white ? kGold : kCyan);
        p.drawPath(star({22, 23}, 11, 5));
    });
    // A lone white back arrow with no _click form, drawn 6 points further left than "back".
    save("detail_icon_back_normal", {44, 44}, [](QPainter &p, QSizeF) {
        p.setPen(pen(Qt::white, 3));
        p.drawPolyline(QPolygonF({{20, 12}, {10, 22}, {20, 32}}));
    });

    // Opaque backdrop: a faint gradient with diagonal hairlines every 24 points, each falling 40
    // points across the width; alpha 14 keeps them barely visible.
    save("bg.jpg", {375, 667}, [](QPainter &p, QSizeF s) {
        QLinearGradient g(0, 0, 0, s.height());
        g.setColorAt(0, kPaper.lighter(104));
        g.setColorAt(1, kPaper);
        p.fillRect(QRectF(QPointF(), s), g);
        p.setPen(QPen(QColor(22, 72, 121, 14), 1));
        for (double y = 0; y < s.height(); y += 24)
            p.drawLine(QPointF(0, y), QPointF(s.width(), y + 40));
    }, true);
    save("mode-bg.jpg", {375, 667}, [](QPainter &p, QSizeF s) {
        // Centred at 30% across and down with a radius of the full height, so the darker colour is
        // reached only beyond the far edges.
        QRadialGradient g(QPointF(s.width() * 0.3, s.height() * 0.3), s.height());
        g.setColorAt(0, QColor("#1F5E97"));
        g.setColorAt(1, QColor("#0B2440"));
        p.fillRect(QRectF(QPointF(), s), g);
        p.setPen(QPen(QColor(44, 254, 251, 30), 1.5));
        // Six translucent cyan lines, 90 points apart, each climbing from the bottom to the top
        // while moving 200 points right; the first starts off the left edge at -50.
        for (int i = 0; i < 6; ++i)
            p.drawLine(QPointF(-50 + i * 90, s.height()), QPointF(150 + i * 90, 0));
    }, true, Qt::black);

    // The logo, and the same drawing as the desktop's icon for the app.
    const Draw logo = [](QPainter &p, QSizeF s) {
        // The drawing is laid out in a 120-unit square and scaled to the target, so logo (120)
        // draws at 1:1 and AppIcon (128) at about 1.067, text included.
        p.scale(s.width() / 120, s.height() / 120);
        p.setPen(Qt::NoPen);
        p.setBrush(kNavy);
        p.drawRoundedRect(QRectF(0, 0, 120, 120), 26, 26);
        QPainterPath shield;
        shield.moveTo(60, 14);
        shield.lineTo(98, 28);
        // Two quadratic curves form the shield's lower sides, meeting in a point at (60, 106).
        shield.quadTo(96, 84, 60, 106);
        shield.quadTo(24, 84, 22, 28);
        shield.closeSubpath();
        p.setPen(pen(kCyan, 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shield);
        text(p, QRectF(20, 30, 80, 60), QStringLiteral("峡谷"), 30, Qt::white, true);
    };
    save("logo", {120, 120}, logo);
    save("AppIcon", {128, 128}, logo);
    // A cyan bell on a navy rounded square: the body runs from its top at (20, 8) out to a base at
    // y 28, with the clapper below it.
    save("notifIcon", {40, 40}, [](QPainter &p, QSizeF s) {
        p.setPen(Qt::NoPen);
        p.setBrush(kNavy);
        p.drawRoundedRect(QRectF(QPointF(), s), 9, 9);
        p.setBrush(kCyan);
        QPainterPath bell;
        bell.moveTo(20, 8);
        bell.quadTo(30, 9, 30, 22);
        bell.lineTo(32, 28);
        bell.lineTo(8, 28);
        bell.lineTo(10, 22);
        bell.quadTo(10, 9, 20, 8);
        p.drawPath(bell);
        p.drawEllipse(QRectF(17, 29, 6, 5));
    });
    save("点击跳过", {86, 45}, [](QPainter &p, QSizeF s) {
        p.setPen(pen(Qt::white, 1.5));
        p.setBrush(QColor(0, 0, 0, 130));
        // Rect and caption share one box, so the words sit centred in the translucent dark pill.
        p.drawRoundedRect(QRectF(4, 8, s.width() - 8, s.height() - 16), 14, 14);
        text(p, QRectF(4, 8, s.width() - 8, s.height() - 16), QStringLiteral("点击跳过"), 14, Qt::white);
    });
    // Placeholder picture: a grey rounded frame with a circle, and a caption under it.
    save("default", {160, 100}, [](QPainter &p, QSizeF s) {
        p.fillRect(QRectF(QPointF(), s), QColor("#D9DDD0"));
        p.setPen(pen(QColor("#A9B0A0"), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(60, 30, 40, 32), 5, 5);
        p.drawEllipse(QRectF(72, 38, 16, 16));
        text(p, QRectF(0, 66, s.width(), 24), QStringLiteral("峡谷指南"), 13, QColor("#8C9484"));
    });
    save("huang", {16, 16}, [](QPainter &p, QSizeF) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawEllipse(QRectF(2, 2, 12, 12));
    });
    save("bai", {16, 16}, [](QPainter &p, QSizeF) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(2, 2, 12, 12));
    });

    // Home grid entries: the picture carries the entry's title.
    const QStringList titles = {"每日更新", "英雄大全", "装备图鉴", "符文模拟", "关卡挑战",
                                "阵容搭配", "实用资料", "游戏直播", "精彩视频"};
    // Glyph i pairs with titles[i] and is written as icon{i+1}, so the calendar becomes icon1 with
    // the first title; both lists must keep nine entries in the same order for the loop below.
    const std::function<void(QPainter &, QRectF)> glyphs[9] = {
        [](QPainter &p, QRectF r) {  // calendar
            p.setPen(pen(kCyan, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(4, 8, -4, -2), 5, 5);
            // The rule 20 points down splits the calendar's header from the body where the
            // character sits.
            p.drawLine(QPointF(r.left() + 4, r.top() + 20), QPointF(r.right() - 4, r.top() + 20));
            text(p, r.adjusted(4, 20, -4, -2), QStringLiteral("新"), 16, Qt::white, true);
        },
        [](QPainter &p, QRectF r) { person(p, r, kCyan, QColor(255, 255, 255, 40)); },
        [](QPainter &p, QRectF r) {  // sword
            p.setPen(pen(kCyan, 4));
            p.drawLine(QPointF(r.left() + 8, r.bottom() - 8), QPointF(r.right() - 6, r.top() + 6));
            p.drawLine(QPointF(r.left() + 6, r.bottom() - 22), QPointF(r.left() + 22, r.bottom() - 6));
        },
        [](QPainter &p, QRectF r) {  // rune
            p.setPen(pen(kCyan, 3));
            p.setBrush(QColor(44, 254, 251, 50));
            QPolygonF hex;
            for (int i = 0; i < 6; ++i)
                hex << QPointF(r.center().x() + 22 * std::cos(M_PI / 3 * i), r.center().y() + 22 * std::sin(M_PI / 3 * i));
            p.drawPolygon(hex);
        },
        [](QPainter &p, QRectF r) {  // flag
            p.setPen(pen(kCyan, 3));
            p.drawLine(QPointF(r.left() + 10, r.top() + 4), QPointF(r.left() + 10, r.bottom()));
            p.setBrush(kCyan);
            p.drawPolygon(QPolygonF({{r.left() + 10, r.top() + 4}, {r.right() - 4, r.top() + 14}, {r.left() + 10, r.top() + 24}}));
        },
        [](QPainter &p, QRectF r) {  // team
            // The side figures overhang the 48-point box by 2 points each way, still well inside
            // the 120-point tile.
            person(p, QRectF(r.left() - 2, r.top() + 8, 30, 30), kCyan, Qt::transparent);
            person(p, QRectF(r.right() - 28, r.top() + 8, 30, 30), kCyan, Qt::transparent);
            // Drawn last, the white centre figure sits over both cyan ones.
            person(p, QRectF(r.center().x() - 18, r.top(), 36, 36), Qt::white, Qt::transparent);
        },
        [](QPainter &p, QRectF r) {  // book
            p.setPen(pen(kCyan, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(6, 4, -6, -4));
            p.drawLine(QPointF(r.center().x(), r.top() + 4), QPointF(r.center().x(), r.bottom() - 4));
        },
        [](QPainter &p, QRectF r) {  // screen with live dot
            p.setPen(pen(kCyan, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(2, 6, -2, -8), 5, 5);
            p.setBrush(QColor("#FF5A5A"));
            p.setPen(Qt::NoPen);
            // Red dot of radius 6, centred 1 point above the screen box's centre.
            p.drawEllipse(QPointF(r.center().x(), r.center().y() - 1), 6, 6);
        },
        [](QPainter &p, QRectF r) {  // play
            p.setPen(pen(kCyan, 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(r.adjusted(2, 2, -2, -2));
            p.setBrush(kCyan);
            p.drawPolygon(QPolygonF({{r.center().x() - 6, r.center().y() - 10}, {r.center().x() + 11, r.center().y()},
                                     {r.center().x() - 6, r.center().y() + 10}}));
        },
    };
    // Writes icon1 to icon9 from the paired arrays.
    for (int i = 0; i < 9; ++i)
        tile(QStringLiteral("icon%1").arg(i + 1), titles[i], glyphs[i]);

    // Left menu rows.
    auto rowIcon = [](const QString &name, const std::function<void(QPainter &)> &glyph) {
        // Menu row icons are 30 points square; glyph gets only the painter because it draws at
        // fixed coordinates.
        save(name, {30, 30}, [&](QPainter &p, QSizeF) { glyph(p); });
    };
    rowIcon("wodeshoucang", [](QPainter &p) {
        p.setPen(pen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(star({15, 16}, 12, 5.5));
    });
    rowIcon("yijianfankui", [](QPainter &p) {
        p.setPen(pen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 5, 24, 16), 4, 4);
        p.drawPolyline(QPolygonF({{9, 21}, {8, 27}, {15, 21}}));
    });
    rowIcon("guanyuwm", [](QPainter &p) {
        p.setPen(pen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 3, 24, 24));
        p.drawLine(QPointF(15, 13), QPointF(15, 21));
        // With the 2-point round-cap pen, drawPoint gives the round dot above the stroke.
        p.drawPoint(QPointF(15, 9));
    });
    rowIcon("fenxianggeihaoyou", [](QPainter &p) {
        p.setPen(pen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 15), 3.5, 3.5);
        p.drawEllipse(QPointF(22, 7), 3.5, 3.5);
        p.drawEllipse(QPointF(22, 23), 3.5, 3.5);
        p.drawLine(QPointF(11, 13.5), QPointF(19, 8.5));
        p.drawLine(QPointF(11, 16.5), QPointF(19, 21.5));
    });
    // The same star as wodeshoucang, filled with translucent white.
    rowIcon("geiyupingfen", [](QPainter &p) {
        p.setPen(pen(Qt::white, 2));
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawPath(star({15, 16}, 12, 5.5));
    });
    rowIcon("qianjin", [](QPainter &p) {
        // Alpha 180 makes the forward arrow dimmer than the row icons.
        p.setPen(pen(QColor(255, 255, 255, 180), 2));
        p.drawPolyline(QPolygonF({{12, 8}, {19, 15}, {12, 22}}));
    });

    // Accounts.
    save("default_person", {80, 80}, [](QPainter &p, QSizeF s) { person(p, QRectF(QPointF(), s), Qt::white, QColor("#7F9BB8")); });
    // default_person and user differ only in size and disc colour.
    save("user", {86, 86}, [](QPainter &p, QSizeF s) { person(p, QRectF(QPointF(), s), Qt::white, kNavy); });
    save("复选框", {20, 20}, [](QPainter &p, QSizeF) {
        p.setPen(pen(QColor("#9A9A9A"), 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2, 2, 16, 16), 3, 3);
    });
    // The checked box drops the grey outline for a solid blue square with a white tick.
    save("复选框选中", {20, 20}, [](QPainter &p, QSizeF) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#0080F9"));
        p.drawRoundedRect(QRectF(2, 2, 16, 16), 3, 3);
        p.setPen(pen(Qt::white, 2));
        p.drawPolyline(QPolygonF({{5.5, 10}, {9, 13.5}, {14.5, 6.5}}));
    });
    // Chat bubble of 60 x 40: a 52-point-wide rounded body and an 8-point tail triangle spanning y
    // 12 to 20 on the left or right; fill and left are captured by value.
    auto bubble = [](const QString &name, QColor fill, bool left) {
        save(name, {60, 40}, [=](QPainter &p, QSizeF s) {
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            const double tail = 8;
            p.drawRoundedRect(QRectF(left ? tail : 0, 0, s.width() - tail, s.height()), 10, 10);
            // The tail's tip lies on the image edge, x 0 on the left and x 60 on the right.
            QPolygonF t = left ? QPolygonF({{tail, 12}, {0, 16}, {tail, 20}})
                               : QPolygonF({{s.width() - tail, 12}, {s.width(), 16}, {s.width() - tail, 20}});
            p.drawPolygon(t);
        });
    };
    bubble("对话框1", Qt::white, true);
    bubble("对话框2", QColor("#3E9B4F"), false);  // white text on it
    save("aa", {28, 28}, [](QPainter &p, QSizeF) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#FF7C00"));
        p.drawEllipse(QRectF(1, 1, 26, 26));
        // The "!" is centred in the same 26-point box as the orange disc.
        text(p, QRectF(1, 1, 26, 26), QStringLiteral("!"), 18, Qt::white, true);
    });
    save("postBtnIcon", {36, 36}, [](QPainter &p, QSizeF) {
        p.setPen(pen(Qt::white, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(8, 28), QPointF(26, 10));
        p.drawLine(QPointF(6, 30), QPointF(12, 30));
    });
    save("male", {20, 20}, [](QPainter &p, QSizeF) {
        p.setPen(pen(QColor("#3D8BFD"), 2));
        p.drawEllipse(QRectF(3, 7, 10, 10));
        p.drawLine(QPointF(11, 9), QPointF(17, 3));
        p.drawPolyline(QPolygonF({{12, 3}, {17, 3}, {17, 8}}));
    });
    save("female", {20, 20}, [](QPainter &p, QSizeF) {
        p.setPen(pen(QColor("#F0569B"), 2));
        p.drawEllipse(QRectF(5, 2, 10, 10));
        p.drawLine(QPointF(10, 12), QPointF(10, 19));
        p.drawLine(QPointF(7, 16), QPointF(13, 16));
    });

    // Game database screens.
    save("jinbi", {20, 20}, [](QPainter &p, QSizeF) {
        p.setPen(pen(QColor("#B7791F"), 1.5));
        p.setBrush(kGold);
        p.drawEllipse(QRectF(2, 2, 16, 16));
        text(p, QRectF(2, 2, 16, 16), QStringLiteral("金"), 9, QColor("#7A4E0F"), true);
    });
    save("dianquan", {20, 20}, [](QPainter &p, QSizeF) {
        p.setPen(pen(QColor("#7A3DB8"), 1.5));
        p.setBrush(QColor("#B084F0"));
        p.drawRoundedRect(QRectF(2, 4, 16, 12), 2, 2);
        text(p, QRectF(2, 4, 16, 12), QStringLiteral("券"), 9, Qt::white, true);
    });
    save("zuanshi", {20, 20}, [](QPainter &p, QSizeF) {
        p.setPen(pen(QColor("#1C8FB8"), 1.5));
        p.setBrush(QColor("#7FE3FF"));
        p.drawPolygon(QPolygonF({{5, 4}, {15, 4}, {18, 8}, {10, 18}, {2, 8}}));
    });
    save("headOpenImage", {20, 20}, [](QPainter &p, QSizeF) {
        p.setPen(pen(QColor("#555555"), 2));
        p.drawPolyline(QPolygonF({{5, 8}, {10, 13}, {15, 8}}));
    });
    save("headCloseImage", {20, 20}, [](QPainter &p, QSizeF) {
        p.setPen(pen(QColor("#555555"), 2));
        p.drawPolyline(QPolygonF({{8, 5}, {13, 10}, {8, 15}}));
    });
    // Both buttons draw the horizontal bar; plus adds the vertical one and turns the disc blue
    // instead of grey.
    auto roundButton = [](const QString &name, bool plus) {
        save(name, {30, 30}, [=](QPainter &p, QSizeF) {
            p.setPen(Qt::NoPen);
            p.setBrush(plus ? QColor("#40A2DC") : QColor("#B0B6BC"));
            p.drawEllipse(QRectF(2, 2, 26, 26));
            p.setPen(pen(Qt::white, 3));
            p.drawLine(QPointF(9, 15), QPointF(21, 15));
            if (plus)
                p.drawLine(QPointF(15, 9), QPointF(15, 21));
        });
    };
    roundButton("addBtn", true);
    roundButton("subBtn", false);
    const QStringList rowHeads = {"最佳搭档", "压制英雄", "被压制英雄"};
    for (int i = 0; i < 3; ++i) {
        // Image1 to Image3: i picks the green, blue or red plate and the matching rowHeads entry;
        // capturing i by reference holds because save draws before the loop moves on.
        save(QStringLiteral("Image%1").arg(i + 1), {80, 80}, [&](QPainter &p, QSizeF s) {
            p.setPen(Qt::NoPen);
            p.setBrush(i == 0 ? QColor("#63C84B") : i == 1 ? QColor("#549EDE") : QColor("#DF5559"));
            p.drawRoundedRect(QRectF(QPointF(), s).adjusted(4, 4, -4, -4), 10, 10);
            text(p, QRectF(QPointF(), s).adjusted(6, 8, -6, -8), rowHeads[i], 12, Qt::white, true);
        });
    }
    // A grey magnifier with an X inside the lens, as the no-result picture.
    save("搜索无结果", {200, 200}, [](QPainter &p, QSizeF) {
        p.setPen(pen(QColor("#B8BDB0"), 8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(40, 40, 90, 90));
        p.drawLine(QPointF(122, 122), QPointF(160, 160));
        p.setPen(pen(QColor("#B8BDB0"), 6));
        p.drawLine(QPointF(70, 70), QPointF(100, 100));
        p.drawLine(QPointF(100, 70), QPointF(70, 100));
    });

    // Title grids: plates, frame, backdrop, divider and the switch tabs.
    auto plate = [](const QString &name, bool lit) {
        // lit changes the gradient, the rim colour and its width, 2.2 against 1.4.
        save(name, {80, 32}, [=](QPainter &p, QSizeF s) {
            QLinearGradient g(0, 0, 0, s.height());
            // Amber plates with a light rim: white titles read on them.
            g.setColorAt(0, lit ? QColor("#D08A2E") : QColor("#B8782B"));
            g.setColorAt(1, lit ? QColor("#A8661A") : QColor("#93591C"));
            p.setPen(pen(lit ? QColor("#FFE9A8") : QColor("#E8C77E"), lit ? 2.2 : 1.4));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(QPointF(), s).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
        });
    };
    plate("buttonnomal", false);
    plate("buttonhlight", true);
    // Drawn upright (about the grid's proportions) with thin edges, since it is
    // stretched over the whole grid.
    save("kuang", {320, 460}, [](QPainter &p, QSizeF s) {
        p.setPen(pen(QColor("#8C6A2E"), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(QPointF(), s).adjusted(2, 2, -2, -2), 12, 12);
        p.setPen(pen(QColor("#D9B46A"), 1.2));
        p.drawRoundedRect(QRectF(QPointF(), s).adjusted(6, 6, -6, -6), 9, 9);
        p.setBrush(QColor("#D9B46A"));
        p.setPen(Qt::NoPen);
        // Gold dots sit on the four corners of the inner frame, 6 points in from each edge.
        for (QPointF c : {QPointF(6, 6), QPointF(s.width() - 6, 6), QPointF(6, s.height() - 6),
                          QPointF(s.width() - 6, s.height() - 6)})
            p.drawEllipse(c, 3, 3);
    });
    save("kuangbg", {375, 667}, [](QPainter &p, QSizeF s) {
        QLinearGradient g(0, 0, 0, s.height());
        g.setColorAt(0, QColor("#F3E6C8"));
        g.setColorAt(1, QColor("#E2CFA4"));
        p.fillRect(QRectF(QPointF(), s), g);
        p.setPen(QPen(QColor(140, 106, 46, 30), 1));
        // Hairlines every 18 points from y 12, each falling 6 points across the width.
        for (double y = 12; y < s.height(); y += 18)
            p.drawLine(QPointF(0, y), QPointF(s.width(), y + 6));
    });
    save("line", {320, 3}, [](QPainter &p, QSizeF s) {
        // Horizontal gradient: transparent at both ends and full cyan in the middle, so the
        // divider fades out toward its edges.
        QLinearGradient g(0, 0, s.width(), 0);
        g.setColorAt(0, QColor(44, 254, 251, 0));
        g.setColorAt(0.5, kCyan);
        g.setColorAt(1, QColor(44, 254, 251, 0));
        p.fillRect(QRectF(QPointF(), s), g);
    });
    auto tab = [](const QString &name, const QString &word, bool lit) {
        // Lit tabs get a 2.5-point cyan rim, a lighter fill and a bold white word; the others a
        // thinner muted rim, a darker fill and regular greyish text.
        save(name, {190, 50}, [=](QPainter &p, QSizeF s) {
            p.setPen(pen(lit ? kCyan : QColor("#5E8DB8"), lit ? 2.5 : 1.5));
            p.setBrush(lit ? QColor("#1F5E97") : QColor("#0F3356"));
            p.drawRoundedRect(QRectF(QPointF(), s).adjusted(2, 2, -2, -2), 12, 12);
            text(p, QRectF(QPointF(), s), word, 22, lit ? Qt::white : QColor("#8FA9C4"), lit);
        });
    };
    // Each word has a normal and an hlighted file, written in pairs.
    tab("attrcknormal", QStringLiteral("进攻"), false);
    tab("attrckhlighted", QStringLiteral("进攻"), true);
    tab("checknormal", QStringLiteral("防守"), false);
    tab("checkhlighted", QStringLiteral("防守"), true);
    tab("turretnormal", QStringLiteral("炮塔"), false);
    tab("turrethlighted", QStringLiteral("炮塔"), true);
    tab("radishnormal", QStringLiteral("萝卜"), false);
    tab("radishhlighted", QStringLiteral("萝卜"), true);

    // Article page.
    auto countIcon = [](const QString &name, QColor c, bool down, bool bubbleShape) {
        // With bubbleShape the icon is a speech bubble and down is ignored; otherwise it is an
        // outlined thumbs-up with its cuff, flipped when down is set.
        save(name, {30, 30}, [=](QPainter &p, QSizeF) {
            p.setPen(pen(c, 2));
            p.setBrush(Qt::NoBrush);
            if (bubbleShape) {
                p.drawRoundedRect(QRectF(4, 5, 22, 16), 4, 4);
                p.drawPolyline(QPolygonF({{10, 21}, {9, 27}, {16, 21}}));
                return;
            }
            p.save();
            if (down) {
                // rotate turns about the origin, so translating to the centre (15, 15) and back
                // makes the 180-degree turn flip the hand inside the same box.
                p.translate(15, 15);
                p.rotate(180);
                p.translate(-15, -15);
            }
            p.drawRect(QRectF(4, 13, 5, 12));
            QPainterPath hand;
            hand.moveTo(9, 14);
            hand.lineTo(14, 4);
            hand.quadTo(18, 4, 17, 10);
            hand.lineTo(25, 11);
            hand.quadTo(27, 12, 26, 15);
            hand.lineTo(24, 24);
            hand.lineTo(9, 25);
            // The hand path stays open and unfilled, so its stroke ends at (9, 25) against the
            // cuff.
            p.drawPath(hand);
            // restore drops the rotation along with the pen state.
            p.restore();
        });
    };
    save("shipin", {24, 24}, [](QPainter &p, QSizeF) {
        // Video badge over a list thumbnail.
        p.setPen(pen(Qt::white, 1.5));
        p.setBrush(QColor(0, 0, 0, 140));
        p.drawEllipse(QRectF(1, 1, 22, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{9.5, 7}, {17.5, 12}, {9.5, 17}}));
    });
    countIcon("zan", QColor("#666666"), false, false);
    save("yizan", {30, 30}, [](QPainter &p, QSizeF) {
        // The liked form of "zan": the same hand, filled.
        p.setPen(pen(kNavy, 2));
        p.setBrush(kNavy);
        p.drawRect(QRectF(4, 13, 5, 12));
        QPainterPath hand;
        hand.moveTo(9, 14);
        hand.lineTo(14, 4);
        hand.quadTo(18, 4, 17, 10);
        hand.lineTo(25, 11);
        hand.quadTo(27, 12, 26, 15);
        hand.lineTo(24, 24);
        hand.lineTo(9, 25);
        // Unlike countIcon's open hand, this path is closed so the navy fill covers the whole
        // hand.
        hand.closeSubpath();
        p.drawPath(hand);
    });
    // Same thumbs-up as zan, drawn in orange-red.
    countIcon("42", QColor("#E8552D"), false, false);
    countIcon("cai", QColor("#666666"), true, false);
    // The article page's bottom bar is navy: its icons are light.
    countIcon("bar_zan", QColor("#D8DEE6"), false, false);
    countIcon("bar_cai", QColor("#D8DEE6"), true, false);
    // Light-blue thumbs-down, built like bar_cai.
    countIcon("62", QColor("#6FB7FF"), true, false);
    countIcon("pinglun", QColor("#D8DEE6"), false, true);
    // Cyan speech bubble, the same shape as pinglun.
    countIcon("22", kCyan, false, true);
}

}  // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is set before QGuiApplication exists, so the tool runs without a
    // display; the application object is still needed for fonts and text drawing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The first argument names the output directory, else resources/images under the current
    // directory; mkpath creates any missing parents.
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/images");
    QDir().mkpath(g_dir);
    drawAll();
    return 0;
}
