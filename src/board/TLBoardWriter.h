#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

class TLPlayer;
namespace kit {
class ViewController;
}

// The board's three writes (post, edit, bump): their parameters, sending,
// and what their replies mean. Every write names the signed-in user.
class TLBoardWriter {
public:
    static constexpr const char *kBoardId = "31323";

    struct PostForm {
        bool weChat = false;
        bool female = false;
        QString number;
        QString nick;
        QString introduce;
    };

    static QVariantMap postParams(const PostForm &form, const QString &uid);
    static QVariantMap editParams(const TLPlayer &player, const QString &nick, const QString &introduce,
                                  const QString &uid);
    static QVariantMap bumpParams(const TLPlayer &player, const QString &uid);

    // A reply holding "errcode" is a refusal.
    static bool isRefusal(const QJsonObject &reply);
    // What a failed post says: the refusal's "msg", else its "errcode",
    // else "网络异常" (also for a failure with no reply at all).
    static QString postFailureText(const QJsonObject &refusal);

    // Sends `params` to the content API. `done` gets true and the reply on
    // success, false and the refusal (empty when there was none) otherwise;
    // nothing once `context` is gone.
    static void send(const QVariantMap &params, QObject *context,
                     std::function<void(bool ok, const QJsonObject &reply)> done);

    // With nobody signed in: a warning toast, the sign-in screen over
    // `from`, and false.
    static bool requireSignIn(kit::ViewController *from);
    static void presentSignIn(kit::ViewController *from);
    static const QString &signInNeededText();

    // Where a screen's toasts go: its window, so that they outlive a pop and
    // show over a presented screen.
    static QWidget *toastHost(kit::ViewController *vc);
};
