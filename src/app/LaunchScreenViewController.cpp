/*
 * Builds the launch cover when its view loads: a blue background, the logo just left of centre and
 * the display name just right of it, both inside a bottom band. Screen size and device kind are
 * read once, at load time.
 */
#include "app/LaunchScreenViewController.h"

#include "AppSettings.h"
#include "common/Palette.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/View.h"

LaunchScreenViewController::LaunchScreenViewController(QObject *parent) : kit::ViewController(parent) {}

void LaunchScreenViewController::viewDidLoad()
{
    kit::ViewController::viewDidLoad();
    const double w = kit::Device::screenWidth();
    const double h = kit::Device::screenHeight();
    view()->setBackgroundColor(Palette::appBlue());
    // The logo and name sit in the bottom band the launch ad leaves free.
    const double band = kit::Device::isPad() ? 100.0 / 768 * w : 7.0 / 32 * w;
    const double logoSize = band * 0.6;
    const double nameSize = kit::Device::isPad() ? 28 : 20;
    // The logo's right edge stops 10 points left of centre, and the logo is centred vertically in
    // the band; a 70-point band gives a 42-point logo with 14 points above and below it.
    auto *logo = new kit::ImageView(QRectF(w / 2 - logoSize - 10, h - band + (band - logoSize) / 2, logoSize, logoSize));
    logo->setImage(kit::Resources::image(QStringLiteral("logo")));
    logo->setContentMode(kit::ContentMode::AspectFit);
    view()->addSubview(logo);
    auto *name = new kit::Label(QString::fromUtf8(settings::kAppDisplayName),
                                QRectF(w / 2, h - band, w / 2, band));
    name->setFont(kit::Font::system(nameSize));
    name->setTextColor(Qt::white);
    view()->addSubview(name);
}
