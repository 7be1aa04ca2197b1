/*
 * Builds and styles the 44 x 44 button that a navigation-bar item shows. The constructor sets a
 * font of 17, a white title, a grey title for highlighted and selected states, and aspect-fit
 * images. setItemType then picks a background per type. The factory functions set a title or
 * images and an action. The builder holds the button through a QPointer, so once the button's
 * owner destroys it, button() returns null.
 */
#include "screen/NavBarButtonItem.h"

#include "core/Font.h"
#include "core/Resources.h"
#include "kit/Button.h"

NavBarButtonItem::NavBarButtonItem(int type, QObject *parent) : QObject(parent), m_button(new kit::Button)
{
    m_button->setFrame(QRectF(0, 0, 44, 44));
    m_button->setFont(kit::Font::system(17));
    m_button->setTitleColor(Qt::white, kit::Button::Normal);
    // A grey with no saturation and value 0.7.
    const QColor dimmed = QColor::fromHsvF(0, 0, 0.7);
    m_button->setTitleColor(dimmed, kit::Button::Highlighted);
    m_button->setTitleColor(dimmed, kit::Button::Selected);
    m_button->setImageContentMode(kit::ContentMode::AspectFit);
    setItemType(type);
}

// The button outlives its builder: the bar item or view that shows it owns it.
NavBarButtonItem::~NavBarButtonItem() = default;

NavBarButtonItem *NavBarButtonItem::defaultItemWithTarget(Action action, const QString &title)
{
    auto *item = new NavBarButtonItem(Default);
    item->setTitle(title);
    item->setTarget(std::move(action));
    return item;
}

NavBarButtonItem *NavBarButtonItem::defaultItemWithTarget(Action action, const QString &image,
                                                          const QString &selectImage)
{
    auto *item = new NavBarButtonItem(Default);
    if (!image.isEmpty())
        item->setImage(image);
    if (!selectImage.isEmpty())
        item->setSelectedImage(selectImage);
    item->setTarget(std::move(action));
    return item;
}

NavBarButtonItem *NavBarButtonItem::backItemWithTarget(Action action, const QString &title)
{
    auto *item = new NavBarButtonItem(Back);
    item->setTitle(title);
    item->setTarget(std::move(action));
    return item;
}

void NavBarButtonItem::setItemType(int type)
{
    m_itemType = type;
    QPixmap background;
    // A type other than Default or Back leaves the background as a null pixmap, and
    // titleOffsetWithType then leaves the insets as they were.
    if (type == Default)
        background = kit::Resources::image(QStringLiteral("xxx"));
    else if (type == Back)
        background = kit::Resources::image(QStringLiteral("detail_icon_back_normal.png"));
    m_button->setBackgroundImage(background, kit::Button::Normal);
    titleOffsetWithType();
}

void NavBarButtonItem::titleOffsetWithType()
{
    if (m_itemType == Default || m_itemType == Back)
        m_button->setContentEdgeInsets({});
}

void NavBarButtonItem::setTitle(const QString &title)
{
    m_title = title;
    // The same title is set for all three states, so the text does not change when the button is
    // pressed or selected.
    for (int state : {kit::Button::Normal, kit::Button::Highlighted, kit::Button::Selected})
        m_button->setTitle(title, state);
    titleOffsetWithType();
}

void NavBarButtonItem::setImage(const QString &name)
{
    m_image = name;
    m_button->setImage(kit::Resources::image(name), kit::Button::Normal);
}

void NavBarButtonItem::setSelectedImage(const QString &name)
{
    m_selectedImage = name;
    // The "selected" image goes on the Highlighted state, so it shows while the button is pressed.
    m_button->setImage(kit::Resources::image(name), kit::Button::Highlighted);
}

void NavBarButtonItem::setFont(const QFont &font)
{
    m_button->setFont(font);
}

void NavBarButtonItem::setNormalColor(const QColor &color)
{
    m_button->setTitleColor(color, kit::Button::Normal);
}

void NavBarButtonItem::setSelectedColor(const QColor &color)
{
    m_button->setTitleColor(color, kit::Button::Highlighted);
    m_button->setTitleColor(color, kit::Button::Selected);
}

void NavBarButtonItem::setTarget(Action action)
{
    // Each call adds one more connection, and earlier actions keep running alongside it.
    if (action)
        // The item is gone once the button is in a bar: the button is the context.
        connect(m_button, &kit::Button::tapped, m_button, std::move(action));
}
