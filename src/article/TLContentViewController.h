#pragma once

#include "article/TLArticleAdBand.h"
#include "article/TLArticleCommentButton.h"
#include "article/TLArticleContentApi.h"
#include "article/TLArticleVoteButton.h"
#include "core/NotificationCenter.h"
#include "kit/ActivityIndicator.h"
#include "kit/Button.h"
#include "kit/CountBadge.h"
#include "kit/ImageView.h"
#include "kit/ImageViewer.h"
#include "kit/Label.h"
#include "kit/TapGestureRecognizer.h"
#include "kit/WebView.h"
#include "net/TLKorvashItem.h"
#include "screen/TLBasicViewController.h"

#include <QJsonObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>

class TLArticleBottomBar;
class TLArticleNavItems;
class TLArticlePictureTap;
class TLArticleTitleBlock;
class TLArticleVideoRotation;

// The article reader: the server's article page in a web view with the
// article's title and date, like and dislike buttons with count badges, the
// comment button with the comment count, a favourite and a share item, and
// a full-screen viewer for pictures tapped in the article. While a video of
// the article plays full screen the device is held in landscape. Each of
// these is a part of its own; the page lays them out and wires them.
class TLContentViewController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit TLContentViewController(QObject *parent = nullptr);
    ~TLContentViewController() override;
    // A page for a list record: id, title, whole date and cover picture.
    static TLContentViewController *withItem(const TLKorvashItem &item);

    // Set by the opener before the screen shows: the article id (required)
    // and, when known, its title, date and cover picture.
    QString m_aid;
    QString m_title;
    QString m_time;
    QString m_litpic;

    // Outlets.
    QPointer<kit::Label> titleLabel;
    QPointer<kit::Label> timeLabel;
    QPointer<kit::WebView> contentWebView;
    QPointer<kit::ActivityIndicator> activityIndicator;
    QPointer<kit::Button> zanButton;
    QPointer<kit::Button> caiButton;
    QPointer<kit::Button> commenbutton;
    QPointer<kit::View> bottomBar;
    QPointer<kit::Button> postButton;
    QPointer<kit::Label> postButtonPlaceholderLabel;
    QPointer<kit::View> backgroundView;
    QPointer<kit::View> adBackView;
    QPointer<kit::ImageView> bannerImageView;
    // The web view's distance from the bottom bar; room for the ad band
    // while it shows.
    double topPaddingConstraint = 8;
    QPointer<kit::TapGestureRecognizer> bannerTapRecognizer;

    // Badges and the favourite button of the bar.
    QPointer<kit::CountBadge> commentBadge;
    QPointer<kit::CountBadge> zanBadge;
    QPointer<kit::CountBadge> caiBadge;
    QPointer<kit::Button> collectButton;
    QPointer<kit::ImageViewer> imageViewer;

    QString url() const { return m_url; }
    QString zanCount() const { return m_zan ? m_zan->count() : QString(); }
    QString caiCount() const { return m_cai ? m_cai->count() : QString(); }
    int zanTimes() const { return m_zan ? m_zan->times() : 0; }
    int caiTimes() const { return m_cai ? m_cai->times() : 0; }
    QString commenCount() const { return m_comment ? m_comment->count() : QString(); }
    QString topicID() const { return m_comment ? m_comment->topicID() : QString(); }

    // Actions.
    void zan();
    void cai();
    void commenClick();
    void goToCommentList();
    void collect();
    // A tap on the web content at `point` (web view coordinates).
    void handleSingleTap(const QPointF &point);

    // While the page is on screen: a window showing (the video player's,
    // when it is a plain window) turns the device to landscape, a window
    // hiding turns it back upright.
    void videoStarted(const kit::Notification &note);
    void videoFinished(const kit::Notification &note);

    // The ad band over the bottom bar; a tap on it opens `adUrl` outside the
    // app.
    void showBottomADWithPicUrl(const QString &picUrl, const QString &adUrl);
    void jumpToAppstore();
    QString bottomAdUrl() const { return m_adBand ? m_adBand->adUrl() : QString(); }

    // Decisions kept apart from the screen.
    static bool needsTitleAndDate(const QString &title, const QString &time);
    // The article id of a content-API article page address, or "" for any
    // other address.
    static QString articleIdOf(const QUrl &address) { return TLArticleContentApi::articleIdOf(address); }
    // The page address of an article id, or "" when the id is not a number.
    static QString pageAddress(const QString &aid) { return TLArticleContentApi::pageAddress(aid); }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void buildViews();
    void configParams();
    void setNavigationItems();
    void originViewsConfig();
    void getTopicID();
    void getCommenCount();
    void getDingData();
    void updateDingVisiable();
    // A link inside the page (such as "下一篇文章") has loaded another
    // article: the header, likes, comments and favourite follow it.
    void followArticle(const QString &aid);

    QString m_url;
    TLArticleContentApi *m_api = nullptr;
    QPointer<TLArticleTitleBlock> m_titleBlock;
    QPointer<TLArticleBottomBar> m_bar;
    QPointer<TLArticleCommentButton> m_comment;
    QPointer<TLArticleVoteButton> m_zan;
    QPointer<TLArticleVoteButton> m_cai;
    QPointer<TLArticleAdBand> m_adBand;
    QPointer<TLArticleNavItems> m_navItems;
    QPointer<TLArticlePictureTap> m_pictureTap;
    TLArticleVideoRotation *m_rotation = nullptr;
};
