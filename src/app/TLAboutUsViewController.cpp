/*
 * Builds the about screen in code: a rounded logo, the app name with its version, and two contact
 * lines, all centred. The views are made on load, and their texts come from app settings. They are
 * placed from the view's width each time layout runs, so they follow width changes. The pad gets
 * larger sizes throughout.
 */
#include "app/TLAboutUsViewController.h"

#include "AppSettings.h"
#include "common/Palette.h"
#include "common/TLGlobal.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/View.h"
#include "screen/CustomBarButtonItem.h"

TLAboutUsViewController::TLAboutUsViewController(QObject *parent) : TLBasicViewController(parent) {}

QString TLAboutUsViewController::appNameText()
{
    // The name and version are joined with a "V" and no space, so name N and version 1.2 give
    // "NV1.2".
    return QStringLiteral("%1V%2").arg(QString::fromUtf8(settings::kAppDisplayName), TLGlobal::getVersion());
}

QString TLAboutUsViewController::weixinText()
{
    return QStringLiteral("微信公众号:%1").arg(QString::fromUtf8(settings::kPublicAccount));
}

QString TLAboutUsViewController::qqGroupText()
{
    return QStringLiteral("玩家QQ群:%1").arg(QString::fromUtf8(settings::kPlayerGroup));
}

void TLAboutUsViewController::buildInterface()
{
    const bool pad = kit::Device::isPad();
    logoView = new kit::ImageView(view());
    logoView->setContentMode(kit::ContentMode::AspectFit);
    logoView->setImage(kit::Resources::image(QStringLiteral("logo")));
    logoView->setCornerRadius(pad ? 24 : 16);
    logoView->setClipsToBounds(true);
    appNameLabel = new kit::Label(view());
    appNameLabel->setFont(kit::Font::boldSystem(pad ? 24 : 18));
    appNameLabel->setTextColor(Palette::text());
    weixinLabel = new kit::Label(view());
    qqGroupLabel = new kit::Label(view());
    for (kit::Label *l : {weixinLabel, qqGroupLabel}) {
        l->setFont(kit::Font::system(pad ? 20 : 15));
        l->setTextColor(Palette::secondaryText());
    }
    for (kit::Label *l : {appNameLabel, weixinLabel, qqGroupLabel})
        l->setTextAlignment(kit::TextAlignment::Center);
    // This is set only here, before the first layout, which uses it as the gap below the name
    // line.
    spacingHeightConstraint = pad ? 80 : 40;
    // Child widgets added after their parent is shown stay hidden until shown, so each direct
    // child is shown here; deeper widgets are left alone.
    for (QWidget *w : view()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show();
}

void TLAboutUsViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    buildInterface();
    view()->setContentsImage({});
    view()->setBackgroundColor(Palette::pageBackground());
    setTitle(QStringLiteral("关于我们"));
    CustomBarButtonItem::setRightItemWithEmpty(navigationItem());
    appNameLabel->setText(appNameText());
    weixinLabel->setText(weixinText());
    qqGroupLabel->setText(qqGroupText());
    // Called directly so the frames are set at once, without waiting for a layout pass.
    viewDidLayoutSubviews();
}

void TLAboutUsViewController::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    // Layout can come before buildInterface has run; the name label stands for all four views,
    // because they are made together.
    if (!appNameLabel)
        return;
    const bool pad = kit::Device::isPad();
    const double w = view()->width();
    const double logo = pad ? 120 : 80;
    logoView->setFrame(QRectF((w - logo) / 2, pad ? 80 : 40, logo, logo));
    const double line = pad ? 32 : 24;
    appNameLabel->setFrame(QRectF(0, logoView->frame().bottom() + 16, w, line));
    weixinLabel->setFrame(QRectF(0, appNameLabel->frame().bottom() + spacingHeightConstraint, w, line));
    qqGroupLabel->setFrame(QRectF(0, weixinLabel->frame().bottom() + 10, w, line));
}
