#include "net/TLNetworkTool.h"

#include "common/ConsoleLog.h"
#include "common/ServerSettings.h"
#include "common/TLGlobal.h"
#include "net/TLHttpClient.h"
#include "net/TLReplyValue.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <type_traits>

namespace {
QPointer<TLNetworkTool> g_tool;

const QString kErrcode = QStringLiteral("errcode");
const QString kData = QStringLiteral("data");
const QString kNext = QStringLiteral("next");
const QString kIndex = QStringLiteral("index.php");

int nextOf(const QJsonObject &reply)
{
    return int(TLReplyValue::integer(reply.value(kNext)));
}

QJsonObject errcodeOnly(const QJsonObject &reply)
{
    return QJsonObject{{kErrcode, reply.value(kErrcode)}};
}

template <typename F, typename... Args>
void call(const F &f, Args &&...args)
{
    if (f)
        f(std::forward<Args>(args)...);
}

QVariantMap articleLists(QVariantMap extra)
{
    extra.insert(QStringLiteral("m"), QStringLiteral("Article"));
    extra.insert(QStringLiteral("a"), QStringLiteral("lists"));
    return extra;
}

QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// One record made from each object of the reply's "data" array.
template <typename Make>
auto recordsOf(const QJsonObject &reply, Make make)
{
    QList<std::invoke_result_t<Make, const QJsonObject &>> records;
    const QJsonArray data = reply.value(kData).toArray();
    records.reserve(data.size());
    for (const QJsonValue &v : data) {
        if (v.isObject())
            records.append(make(v.toObject()));
    }
    return records;
}

// Failure blocks: most requests report any transport failure as nothing,
// the others hand it on as it came.
TLHttpClient::Failure failAsNothing(const TLNetworkTool::ErrorBlock &error)
{
    return [error](const TLNetError &) { call(error, TLNetError::nothing()); };
}

TLHttpClient::Failure failAsIs(const TLNetworkTool::ErrorBlock &error)
{
    return [error](const TLNetError &e) { call(error, e); };
}

// The reply as an object; anything else reaches the error block as `otherwise`.
std::optional<QJsonObject> objectOf(const QJsonValue &reply, const TLNetworkTool::ErrorBlock &error,
                                    const TLNetError &otherwise = TLNetError::nothing())
{
    if (reply.isObject())
        return reply.toObject();
    call(error, otherwise);
    return std::nullopt;
}

// The client keeps one base address, so every request sets its own first.
void get(const QString &baseUri, const QString &path, const QVariantMap &params, TLHttpClient::Success success,
         TLHttpClient::Failure failure, QObject *context)
{
    TLHttpClient::setBaseUri(baseUri);
    TLHttpClient::shareClient().requestWithPath(path, params, TLHttpClient::Get, std::move(success),
                                                std::move(failure), context);
}

// A content-API request whose reply counts only without an "errcode" key
// (a null one still counts as present); `payload` gets the reply then.
void getEnvelope(const QVariantMap &params, std::function<void(const QJsonObject &)> payload,
                 const TLNetworkTool::ErrorBlock &error, QObject *context)
{
    get(
        ServerSettings::contentHost(), kIndex, params,
        [payload = std::move(payload), error](const QJsonValue &reply) {
            const std::optional<QJsonObject> o = objectOf(reply, error);
            if (!o)
                return;
            if (o->contains(kErrcode)) {
                call(error, TLNetError::reply(errcodeOnly(*o)));
                return;
            }
            payload(*o);
        },
        failAsNothing(error), context);
}

void requestArticles(const QVariantMap &params, TLNetworkTool::ArticleListBlock complete,
                     const TLNetworkTool::ErrorBlock &error, QObject *context, bool logResult = false)
{
    getEnvelope(
        articleLists(params),
        [complete, logResult](const QJsonObject &o) {
            const QList<TLKorvashItem> items = TLNetworkTool::parseJsonWithResponseObject(o);
            call(complete, items, nextOf(o));
            if (!logResult)
                return;
            QStringList ids;
            for (const TLKorvashItem &item : items)
                ids << item.description();
            ConsoleLog::write(QStringLiteral("_responseData=(%1)").arg(ids.join(QStringLiteral(", "))));
        },
        error, context);
}

void requestPlayers(const QVariantMap &params, TLNetworkTool::PlayerListBlock complete,
                    const TLNetworkTool::ErrorBlock &error, QObject *context)
{
    getEnvelope(
        params,
        [complete](const QJsonObject &o) {
            call(complete, TLNetworkTool::parsePlayersJsonWithResonseObject(o), nextOf(o));
        },
        error, context);
}

QVariantMap playerBoard(const QString &did, qint64 pageSize, qint64 page)
{
    return {{QStringLiteral("m"), QStringLiteral("love")},
            {QStringLiteral("a"), QStringLiteral("index")},
            {QStringLiteral("pageSize"), pageSize},
            {QStringLiteral("page"), page},
            {QStringLiteral("did"), did}};
}
}  // namespace

TLNetworkTool &TLNetworkTool::shareTool()
{
    if (!g_tool)
        g_tool = new TLNetworkTool(QCoreApplication::instance());
    return *g_tool;
}

TLNetworkTool::TLNetworkTool(QObject *parent) : QObject(parent) {}

void TLNetworkTool::requestCircleScrollWithTypeID(const QString &typeId, int, ArticleListBlock complete,
                                                  ErrorBlock error, QObject *context)
{
    requestArticles({{QStringLiteral("flag"), QStringLiteral("p")},
                     {QStringLiteral("locations"), QStringLiteral("ios")},
                     {QStringLiteral("888"), QStringLiteral("888")},
                     {QStringLiteral("typeid"), typeId}},
                    std::move(complete), error, context, true);
}

void TLNetworkTool::requestSizePageDataWithTypeID(const QString &typeId, int pageSize, int page,
                                                  ArticleListBlock complete, ErrorBlock error, QObject *context)
{
    requestArticles({{QStringLiteral("pageSize"), pageSize},
                     {QStringLiteral("page"), page},
                     {QStringLiteral("typeid"), typeId}},
                    std::move(complete), error, context);
}

void TLNetworkTool::requestSizePageDataShenXuWithTypeID(const QString &typeId, int pageSize, int page,
                                                        ArticleListBlock complete, ErrorBlock error,
                                                        QObject *context)
{
    requestArticles({{QStringLiteral("order"), QStringLiteral("weight")},
                     {QStringLiteral("pageSize"), pageSize},
                     {QStringLiteral("page"), page},
                     {QStringLiteral("typeid"), typeId}},
                    std::move(complete), error, context);
}

void TLNetworkTool::requestSizePageDataWithTypeID(const QString &typeId, int pageSize, int page,
                                                  const QString &keyword, ArticleListBlock complete,
                                                  ErrorBlock error, QObject *context)
{
    requestArticles({{QStringLiteral("pageSize"), pageSize},
                     {QStringLiteral("page"), page},
                     {QStringLiteral("typeid"), typeId},
                     {QStringLiteral("keyword"), keyword}},
                    std::move(complete), error, context);
}

void TLNetworkTool::requestPageDataWithArcenumID(const QString &arcenumId, int page, ArticleListBlock complete,
                                                 ErrorBlock error, QObject *context)
{
    requestArticles({{QStringLiteral("page"), page}, {QStringLiteral("arcenumid"), arcenumId}}, std::move(complete),
                    error, context);
}

void TLNetworkTool::requestHeroRaidersDataWithTypeID(const QString &typeId, const QString &keyword, int pageSize,
                                                     int page, ArticleListBlock complete, ErrorBlock error,
                                                     QObject *context)
{
    requestArticles({{QStringLiteral("keyword"), keyword},
                     {QStringLiteral("pageSize"), pageSize},
                     {QStringLiteral("page"), page},
                     {QStringLiteral("typeid"), typeId}},
                    std::move(complete), error, context);
}

void TLNetworkTool::getPlayersListWithDid(const QString &did, qint64 pageSize, qint64 page,
                                          PlayerListBlock complete, ErrorBlock error, QObject *context)
{
    requestPlayers(playerBoard(did, pageSize, page), std::move(complete), error, context);
}

void TLNetworkTool::getMyinformListWithDid(const QString &did, const QString &uid, qint64 pageSize, qint64 page,
                                           PlayerListBlock complete, ErrorBlock error, QObject *context)
{
    QVariantMap params = playerBoard(did, pageSize, page);
    params.insert(QStringLiteral("uid"), uid);
    requestPlayers(params, std::move(complete), error, context);
}

void TLNetworkTool::requestHoldFoundKeyworldWithTypeID(const QString &typeId, HotWordsBlock complete,
                                                       ErrorBlock error, QObject *context)
{
    const QVariantMap params = {{QStringLiteral("m"), QStringLiteral("zhuanqu")},
                                {QStringLiteral("a"), QStringLiteral("getZqKeyword")},
                                {QStringLiteral("did"), typeId}};
    getEnvelope(
        params,
        [complete](const QJsonObject &o) {
            const QJsonValue data = o.value(kData);
            call(complete, data.isArray() ? data.toArray() : QJsonArray(), 1);
        },
        error, context);
}

void TLNetworkTool::userLoginWithUserName(const QString &userName, const QString &password, SignInBlock complete,
                                          ErrorBlock error, QObject *context)
{
    quint64 seconds = 0;
    const QString signature = TLGlobal::md5HexDigestWithTrelvinKeyAndOutMD5Value(&seconds);
    const QVariantMap params = {{QStringLiteral("json"), QStringLiteral("1")},
                                {QStringLiteral("passUserid"), userName},
                                {QStringLiteral("passPwd"), password},
                                {QStringLiteral("trelvinkey"), signature},
                                {QStringLiteral("time"), QString::number(seconds)}};
    get(
        ServerSettings::accountHost(), QStringLiteral("user/loginjsonp"), params,
        [complete, error](const QJsonValue &reply) {
            const std::optional<QJsonObject> o = objectOf(reply, error);
            if (!o)
                return;
            const QJsonValue status = o->value(QStringLiteral("status"));
            if (TLReplyValue::text(status) == QLatin1String("1")) {
                const QString uid =
                    TLReplyValue::text(o->value(QStringLiteral("info")).toObject().value(QStringLiteral("uid")));
                if (uid.isEmpty()) {
                    call(error, TLNetError::message(QStringLiteral("登陆失败，请稍后再试")));
                    return;
                }
                call(complete, uid, int(TLReplyValue::integer(status)));
                return;
            }
            call(error, TLNetError::message(TLReplyValue::text(o->value(QStringLiteral("msg")))));
        },
        failAsIs(error), context);
}

void TLNetworkTool::requestADDataWithID(const QString &adId, AdBlock complete, ErrorBlock error, QObject *context)
{
    const QVariantMap params = {{QStringLiteral("m"), QStringLiteral("ad")},
                                {QStringLiteral("a"), QStringLiteral("view")},
                                {QStringLiteral("id"), adId}};
    // Unlike the lists, an empty or null "errcode" passes here.
    get(
        ServerSettings::contentHost(), kIndex, params,
        [complete, error](const QJsonValue &reply) {
            const std::optional<QJsonObject> o = objectOf(reply, error);
            if (!o)
                return;
            if (!TLReplyValue::text(o->value(kErrcode)).isEmpty()) {
                call(error, TLNetError::reply(errcodeOnly(*o)));
                return;
            }
            call(complete, TLADResponse::ADResponseWithDictionary(*o));
        },
        failAsIs(error), context);
}

void TLNetworkTool::requestSingleDataWithDictionary(const QVariantMap &params, const QString &baseUri,
                                                    const QString &path, SingleBlock complete, ErrorBlock error,
                                                    QObject *context)
{
    get(
        baseUri, path, params,
        [complete, error](const QJsonValue &reply) {
            const std::optional<QJsonObject> o = objectOf(reply, error, TLNetError::reply(QJsonObject()));
            if (!o)
                return;
            ConsoleLog::write(QStringLiteral("responseObject==%1").arg(compact(*o)));
            ConsoleLog::write(QStringLiteral("msg==%1").arg(TLReplyValue::text(o->value(QStringLiteral("msg")))));
            call(complete, *o, nextOf(*o));
        },
        failAsNothing(error), context);
}

void TLNetworkTool::requestDataDicWithBaseUrl(const QString &baseUri, const QString &path, const QVariantMap &params,
                                              DictionaryBlock complete, ErrorBlock error, QObject *context)
{
    get(
        baseUri, path, params,
        [complete, error](const QJsonValue &reply) {
            if (const std::optional<QJsonObject> o = objectOf(reply, error))
                call(complete, *o);
        },
        failAsIs(error), context);
}

void TLNetworkTool::requestDataWithDictionary(const QVariantMap &params, const QString &baseUri,
                                              const QString &path, FullListBlock complete, ErrorBlock error,
                                              QObject *context)
{
    get(
        baseUri, path, params,
        [complete, error](const QJsonValue &reply) {
            const QJsonObject o = reply.toObject();
            if (reply.isObject() && o.contains(kData)) {
                call(complete, parseJsonWithResponseObjectFullOutput(o), nextOf(o));
                return;
            }
            if (reply.isObject() && o.contains(kErrcode)) {
                call(error, TLNetError::reply(errcodeOnly(o)));
                return;
            }
            call(error, TLNetError::reply(QJsonObject()));
        },
        failAsNothing(error), context);
}

QList<TLKorvashItem> TLNetworkTool::parseJsonWithResponseObject(const QJsonObject &reply)
{
    return recordsOf(reply, &TLKorvashItem::fromJson);
}

QList<TLPlayer> TLNetworkTool::parsePlayersJsonWithResonseObject(const QJsonObject &reply)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return recordsOf(reply, [&zone](const QJsonObject &o) { return TLPlayer::fromJson(o, zone); });
}

QList<QJsonObject> TLNetworkTool::parseJsonWithResponseObjectFullOutput(const QJsonObject &reply)
{
    return recordsOf(reply, [](const QJsonObject &o) { return o; });
}

QList<TLKorvashItem> TLNetworkTool::parseADJsonWithResponseObject(const QJsonObject &reply)
{
    const QJsonObject data = reply.value(kData).toObject();
    if (data.isEmpty())
        return {};
    // The ad's fields under an article's names.
    static const TLReplyValue::TextField<TLKorvashItem> fields[] = {
        {"aid", &TLKorvashItem::aid},
        {"name", &TLKorvashItem::title},
        {"url", &TLKorvashItem::arcurl},
        {"litpic", &TLKorvashItem::litpic},
    };
    TLKorvashItem item;
    TLReplyValue::fillText(item, data, fields);
    return {item};
}
