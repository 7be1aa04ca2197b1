/*
 * Drives one vote button of the article bar from a shared Kind record, a TLArticleVote counter and
 * an injected Send function. A tap asks the counter for a tap number; zero means the limit is used
 * up, and then only a toast shows. Otherwise a copy of the button's picture grows and fades over
 * it while Send carries the vote. The counter's answers decide whether the animation's end shows
 * the new count and whether a refusal rolls the count and picture back. Late callbacks go through
 * QPointer guards, so they do nothing once the button is gone.
 */
#include "article/TLArticleVoteButton.h"

#include "common/ConsoleLog.h"
#include "kit/Animation.h"
#include "kit/ImageView.h"
#include "kit/Toast.h"
#include "net/TLReplyValue.h"

const TLArticleVoteButton::Kind &TLArticleVoteButton::like()
{
    // Static local: built once on the first call and shared by every caller; the constructor
    // copies it into m_kind.
    static const Kind kind{.type = QStringLiteral("good"),
                           .limit = 10,
                           .image = QStringLiteral("bar_zan"),
                           .votedImage = QStringLiteral("42"),
                           .tintsBadge = false,
                           .limitText = QStringLiteral("太热情啦！下次再来吧！"),
                           .failedText = QStringLiteral("点赞失败"),
                           .doneLine = QStringLiteral("点赞成功！")};
    return kind;
}

const TLArticleVoteButton::Kind &TLArticleVoteButton::dislike()
{
    // Same shape as like(), but with a limit of one and tintsBadge set, so a counted dislike badge
    // takes countedColor().
    static const Kind kind{.type = QStringLiteral("bad"),
                           .limit = 1,
                           .image = QStringLiteral("bar_cai"),
                           .votedImage = QStringLiteral("62"),
                           .tintsBadge = true,
                           .limitText = QStringLiteral("只能踩一次,手下留情哦！"),
                           .failedText = QStringLiteral("踩踏失败"),
                           .doneLine = QStringLiteral("踩踏成功")};
    return kind;
}

TLArticleVoteButton::TLArticleVoteButton(const Kind &kind, kit::View *bar, QWidget *toastHost, Send send,
                                         QObject *parent)
    : TLArticleBarButton(kind.image, bar, parent), m_kind(kind), m_toastHost(toastHost), m_send(std::move(send)),
      m_vote(kind.limit)
{
    // Each tap of the inner button goes to tap(), which is the only place a vote starts.
    connect(button(), &kit::Button::tapped, this, &TLArticleVoteButton::tap);
}

void TLArticleVoteButton::setCount(const QString &count)
{
    m_vote.setCount(count);
    // The voted picture appears only when the server's count is at least one; zero or null keeps
    // the plain image from the base constructor. Tinting kinds pass countedColor(), the others an
    // invalid QColor.
    if (atLeastOne(count))
        markCounted(m_kind.votedImage, m_kind.tintsBadge ? countedColor() : QColor());
}

void TLArticleVoteButton::reset()
{
    // A fresh counter with the kind's limit forgets both the count and the votes of the previous
    // article.
    m_vote = TLArticleVote{m_kind.limit};
    TLArticleBarButton::reset(m_kind.image);
}

void TLArticleVoteButton::tap()
{
    // Zero means no tap is left, for example a second dislike tap with a limit of 1; any other
    // value identifies this tap in later counter calls.
    const int tap = m_vote.tap();
    if (tap == 0) {
        kit::Toast::show(m_toastHost, m_kind.limitText);
        return;
    }
    // Saved so that a refused vote can restore the picture if the count falls back below one.
    const QPixmap before = button()->image();
    showFlash(tap);
    // The reply may come after the button is destroyed; every callback checks this guard before
    // touching it.
    QPointer<TLArticleVoteButton> self(this);
    // Copied out so the success callback can log without going through the button.
    const QString doneLine = m_kind.doneLine;
    auto failed = [self, tap, before] {
        if (self)
            self->answered(tap, false, before);
    };
    m_send(
        m_kind.type,
        [self, tap, before, doneLine, failed](const QJsonObject &reply) {
            const QJsonValue data = reply.value(QStringLiteral("data"));
            // Success is a boolean true, or a number other than zero; anything else takes the
            // failure path.
            const bool ok = data.isBool() ? data.toBool() : TLReplyValue::integer(data) != 0;
            if (!ok) {
                failed();
                return;
            }
            if (self)
                self->answered(tap, true, before);
            // Logged even when the button itself is already gone.
            ConsoleLog::write(lcArticle(), doneLine);
        },
        failed);
}

void TLArticleVoteButton::showFlash(int tap)
{
    kit::Button *source = button();
    // A temporary image view in the button's parent, raised above it and showing its current
    // picture; it takes no input, so further taps still reach the button.
    auto *flash = new kit::ImageView(source->frame(), source->parentWidget());
    flash->setImage(source->currentImage());
    flash->setContentMode(kit::ContentMode::AspectFit);
    flash->setUserInteractionEnabled(false);
    flash->show();
    flash->raise();
    const QRectF from = source->frame();
    QPointer<kit::ImageView> guardFlash(flash);
    kit::Animation::run(
        kFlashSeconds,
        [guardFlash, from](double t) {
            if (!guardFlash)
                return;
            // At t = 0.5 the copy is 1.4 times the button's size, centred on the same point, at
            // alpha 0.6; at t = 1 it is 1.8 times and alpha 0.2.
            const double scale = 1 + 0.8 * t;
            QRectF r(0, 0, from.width() * scale, from.height() * scale);
            r.moveCenter(from.center());
            guardFlash->setFrame(r);
            guardFlash->setAlpha(1 - 0.8 * t);
        },
        [self = QPointer<TLArticleVoteButton>(this), guardFlash, tap](bool) {
            if (guardFlash)
                guardFlash->deleteLater();
            // The count rises and the voted picture shows only when the counter says this tap's
            // animation should update the view; no badge colour is passed here.
            if (self && self->m_vote.animationEnded(tap)) {
                self->showCount(self->m_vote.count());
                self->markCounted(self->m_kind.votedImage);
            }
        },
        kit::Curve::EaseOut, this);
}

// A success only informs the counter. A failure always shows the failedText toast; when the
// counter reports a change, it also redraws the count and puts back the saved picture if that
// count is now below one.
void TLArticleVoteButton::answered(int tap, bool ok, const QPixmap &before)
{
    if (ok) {
        m_vote.replied(tap, true);
        return;
    }
    if (m_vote.replied(tap, false)) {
        showCount(m_vote.count());
        if (!atLeastOne(m_vote.count()) && button())
            button()->setImage(before);
    }
    kit::Toast::show(m_toastHost, m_kind.failedText);
}
