/*
 * Builds and sends the board's write requests: post a new entry, edit one, or bump one by
 * resending it unchanged. All three go through send to the content host's index.php. send reports
 * (success, reply) only while the context object still exists. The sign-in helpers check the
 * current user id. If it is empty they present the sign-in screen and then show a toast where the
 * user can see it.
 */
#include "board/TLBoardWriter.h"

#include "AppSettings.h"
#include "account/TLSignInViewController.h"
#include "common/ServerSettings.h"
#include "common/TLCurrentUser.h"
#include "kit/NavigationController.h"
#include "kit/Toast.h"
#include "kit/View.h"
#include "kit/Window.h"
#include "net/TLNetworkTool.h"
#include "net/TLPlayer.h"
#include "net/TLReplyValue.h"

#include <QPointer>

// The form is encoded as type 1 for WeChat and 0 for QQ, and sex 1 for female and 0 for male. This
// matches how genderImageName reads "0".
QVariantMap TLBoardWriter::postParams(const PostForm &form, const QString &uid)
{
    return {
        {QStringLiteral("m"), QStringLiteral("love")},
        {QStringLiteral("a"), QStringLiteral("create")},
        {QStringLiteral("type"), form.weChat ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("number"), form.number},
        {QStringLiteral("sex"), form.female ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("did"), QString::fromLatin1(kBoardId)},
        {QStringLiteral("game"), QString::fromUtf8(settings::kPostGameName)},
        {QStringLiteral("nick"), form.nick},
        {QStringLiteral("introduce"), form.introduce},
        {QStringLiteral("uid"), uid},
    };
}

// The type, number and sex are sent back as the entry already has them; only the nickname and
// introduction can change.
QVariantMap TLBoardWriter::editParams(const TLPlayer &player, const QString &nick, const QString &introduce,
                                      const QString &uid)
{
    // The entry is named by its id as well, so only that entry changes.
    return {
        {QStringLiteral("m"), QStringLiteral("love")},
        {QStringLiteral("a"), QStringLiteral("edit")},
        {QStringLiteral("type"), player.type},
        {QStringLiteral("number"), player.number},
        {QStringLiteral("sex"), player.sex},
        {QStringLiteral("did"), QString::fromLatin1(kBoardId)},
        {QStringLiteral("game"), QString::fromUtf8(settings::kEditGameName)},
        {QStringLiteral("nick"), nick},
        {QStringLiteral("introduce"), introduce},
        {QStringLiteral("id"), player.uid},
        {QStringLiteral("uid"), uid},
    };
}

// A bump is an edit with the entry's current text.
QVariantMap TLBoardWriter::bumpParams(const TLPlayer &player, const QString &uid)
{
    return editParams(player, player.nick, player.introduce, uid);
}

bool TLBoardWriter::isRefusal(const QJsonObject &reply)
{
    // Any reply that has an errcode key counts as a refusal, whatever its value.
    return reply.contains(QStringLiteral("errcode"));
}

QString TLBoardWriter::postFailureText(const QJsonObject &refusal)
{
    // The fallback order is the server's message, then its error code, then a fixed network-error
    // text.
    const QString msg = TLReplyValue::text(refusal.value(QStringLiteral("msg")));
    if (!msg.isEmpty())
        return msg;
    const QString code = TLReplyValue::text(refusal.value(QStringLiteral("errcode")));
    if (!code.isEmpty())
        return code;
    return QStringLiteral("网络异常");
}

void TLBoardWriter::send(const QVariantMap &params, QObject *context,
                         std::function<void(bool, const QJsonObject &)> done)
{
    // The guard goes null when the context is destroyed, so both callbacks then skip done.
    QPointer<QObject> guard(context);
    TLNetworkTool::shareTool().requestSingleDataWithDictionary(
        params, QStringLiteral("http://") + ServerSettings::contentHost(), QStringLiteral("index.php"),
        [guard, done](const QJsonObject &reply, int) {
            if (guard)
                done(!isRefusal(reply), reply);
        },
        [guard, done](const TLNetError &error) {
            if (guard)
                done(false, error.replyDictionary());
        },
        context);
}

const QString &TLBoardWriter::signInNeededText()
{
    // Built once and returned by reference, so callers can keep the reference.
    static const QString text = QStringLiteral("请先登录");
    return text;
}

void TLBoardWriter::presentSignIn(kit::ViewController *from)
{
    // Nothing is presented over another presented screen or without a source controller.
    if (!from || from->presentedViewController())
        return;
    from->present(new kit::NavigationController(new TLSignInViewController), true);
}

bool TLBoardWriter::requireSignIn(kit::ViewController *from)
{
    // Any non-empty current uid counts as signed in.
    if (!TLCurrentUid.isEmpty())
        return true;
    // The toast goes up after the sign-in screen so that it shows above it.
    presentSignIn(from);
    kit::Toast::show(toastHost(from), signInNeededText());
    return false;
}

QWidget *TLBoardWriter::toastHost(kit::ViewController *vc)
{
    if (!vc)
        return nullptr;
    // The window comes first, so the toast covers the whole screen. The navigation view and then
    // the controller's own view are the fallbacks.
    if (kit::Window *window = kit::Window::of(vc->view()))
        return window;
    if (kit::NavigationController *nav = vc->navigationController())
        return nav->view();
    return vc->view();
}
