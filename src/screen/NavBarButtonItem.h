#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "kit/Button.h"

// Builds the 44 x 44 button that a navigation-bar item shows. The item is
// a builder: once the button is in a bar, only the button is kept.
class NavBarButtonItem : public QObject {
    Q_OBJECT
public:
    enum Type { Default = 0, Back = 1 };
    using Action = std::function<void()>;

    explicit NavBarButtonItem(int type, QObject *parent = nullptr);
    ~NavBarButtonItem() override;

    static NavBarButtonItem *defaultItemWithTarget(Action action, const QString &title);
    static NavBarButtonItem *defaultItemWithTarget(Action action, const QString &image, const QString &selectImage);
    static NavBarButtonItem *backItemWithTarget(Action action, const QString &title);

    int itemType() const { return m_itemType; }
    void setItemType(int type);
    // The button; the caller takes it (a bar item or a view becomes its owner).
    kit::Button *button() const { return m_button; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString image() const { return m_image; }
    void setImage(const QString &name);
    QString selectedImage() const { return m_selectedImage; }
    void setSelectedImage(const QString &name);
    void setFont(const QFont &font);
    void setNormalColor(const QColor &color);
    void setSelectedColor(const QColor &color);
    // The action runs on the button's tapped() for as long as the button lives.
    void setTarget(Action action);
    void titleOffsetWithType();

private:
    int m_itemType = Default;
    QPointer<kit::Button> m_button;
    QString m_title;
    QString m_image;
    QString m_selectedImage;
};
