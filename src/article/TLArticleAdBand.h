#pragma once

#include "kit/ImageView.h"
#include "kit/TapGestureRecognizer.h"
#include "kit/View.h"

#include <QObject>
#include <QPointer>

// The article page's ad band, just above its bottom bar: a banner picture
// that opens the ad's address outside the app when tapped. Hidden until an
// ad is shown.
class TLArticleAdBand : public QObject {
    Q_OBJECT
public:
    static constexpr double kHeight = 60;
    // The gap the page leaves between the band and what lies above it.
    static constexpr double kGap = 7;

    explicit TLArticleAdBand(kit::View *root, QObject *parent = nullptr);

    kit::View *adBackView() const { return m_back; }
    kit::ImageView *bannerImageView() const { return m_banner; }
    kit::TapGestureRecognizer *bannerTapRecognizer() const { return m_tap; }
    QString adUrl() const { return m_adUrl; }

    // Shows the band with the picture at `picUrl` (the placeholder
    // "default" until it comes); a tap then opens `adUrl`.
    void show(const QString &picUrl, const QString &adUrl);
    void jumpToAppstore();
    // Full width, with its bottom on `bottom`.
    void place(double width, double bottom);

private:
    QPointer<kit::View> m_back;
    QPointer<kit::ImageView> m_banner;
    QPointer<kit::TapGestureRecognizer> m_tap;
    QString m_adUrl;
};
