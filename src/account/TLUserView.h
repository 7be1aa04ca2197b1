#pragma once

#include "account/TLUserViewDelegate.h"
#include "kit/Guarded.h"
#include "kit/View.h"

#include <QRectF>
#include <QUrl>

namespace kit {
class ImageView;
class Label;
}  // namespace kit

// The user header at the top of the left menu: avatar and name of the
// signed-in user, or the signed-out invitation. Sizes inside come from the
// frame given at creation.
class TLUserView : public kit::View {
    Q_OBJECT
public:
    // Frames inside a header of `size`; the top 20 points stay free for the
    // status bar.
    struct Geometry {
        QRectF avatar;
        QRectF disc;
        QRectF statusLine;
        QRectF actionLine;
        QRectF divider;
    };
    static Geometry geometryFor(const QSizeF &size);

    explicit TLUserView(const QRectF &frame, QWidget *parent = nullptr);

    // Not owned; `guard` is the delegate's QObject, so a gone delegate is never told.
    void setDelegate(TLUserViewDelegate *delegate, QObject *guard);

    QUrl userIconUrl() const { return m_userIconUrl; }
    void setUserIconUrl(const QUrl &url);
    QString loginStatString() const { return m_loginStatString; }
    void setLoginStatString(const QString &text);
    QString loginButtonString() const { return m_loginButtonString; }
    void setLoginButtonString(const QString &text);
    bool hasSignedIn() const { return m_hasSignedIn; }
    void setHasSignedIn(bool signedIn);
    // The signed-out look; the stored values and hasSignedIn stay.
    void resetSubViews();

    bool isWholeTapEnabled() const { return m_wholeTapEnabled; }
    bool isActionTapEnabled() const { return m_actionTapEnabled; }

    kit::ImageView *avatarView() const { return m_avatar; }
    kit::Label *statusLabel() const { return m_status; }
    kit::Label *actionLabel() const { return m_action; }

    void layoutSubviews() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void loadNotLoginView();
    void tapped(TLUserViewTap tap);

    kit::Guarded<TLUserViewDelegate> m_delegate;

    kit::View *m_disc = nullptr;
    kit::ImageView *m_avatar = nullptr;
    kit::Label *m_action = nullptr;
    kit::Label *m_status = nullptr;

    QUrl m_userIconUrl;
    QString m_loginStatString;
    QString m_loginButtonString;
    bool m_hasSignedIn = false;
    bool m_wholeTapEnabled = true;
    bool m_actionTapEnabled = true;
    bool m_pressed = false;
};
