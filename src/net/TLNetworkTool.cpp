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
}  // namespace

TLNetworkTool &TLNetworkTool::shareTool()
{
    if (!g_tool)
        g_tool = new TLNetworkTool(QCoreApplication::instance());
    return *g_tool;
}

TLNetworkTool::TLNetworkTool(QObject *parent) : QObject(parent) {}

void TLNetworkTool::getContent(const QVariantMap &params, std::function<void(const QJsonValue &)> success,
                               std::function<void(const TLNetError &)> failure, QObject *context)
{
    TLHttpClient::setBaseUri(ServerSettings::contentHost());
    TLHttpClient::shareClient().requestWithPath(kIndex, params, TLHttpClient::Get, std::move(success),
                                                std::move(failure), context);
}

template <typename Record>
void TLNetworkTool::requestList(const QVariantMap &params, std::function<QList<Record>(const QJsonObject &)> parse,
                                std::function<void(const QList<Record> &, int)> complete, ErrorBlock error,
                                QObject *context, bool logResult)
{
    getContent(
        params,
        [parse, complete, error, logResult](const QJsonValue &reply) {
            if (!reply.isObject()) {
                call(error, TLNetError::nothing());
                return;
            }
            const QJsonObject o = reply.toObject();
            // A null "errcode" still counts as present.
            if (o.contains(kErrcode)) {
                call(error, TLNetError::reply(errcodeOnly(o)));
                return;
            }
            const QList<Record> records = parse(o);
            call(complete, records, nextOf(o));
            if constexpr (std::is_same_v<Record, TLKorvashItem>) {
                if (logResult) {
                    QStringList ids;
                    for (const Record &r : records)
                        ids << r.description();
                    ConsoleLog::write(QStringLiteral("_responseData=(%1)").arg(ids.join(QStringLiteral(", "))));
                }
            }
        },
        [error](const TLNetError &) { call(error, TLNetError::nothing()); }, context);
}

void TLNetworkTool::requestCircleScrollWithTypeID(const QString &typeId, int, ArticleListBlock complete,
                                                  ErrorBlock error, QObject *context)
{
    const QVariantMap params = articleLists({{QStringLiteral("flag"), QStringLiteral("p")},
                                             {QStringLiteral("locations"), QStringLiteral("ios")},
                                             {QStringLiteral("888"), QStringLiteral("888")},
                                             {QStringLiteral("typeid"), typeId}});
    requestList<TLKorvashItem>(params, &parseJsonWithResponseObject, std::move(complete), std::move(error), context,
                               true);
}

void TLNetworkTool::requestSizePageDataWithTypeID(const QString &typeId, int pageSize, int page,
                                                  ArticleListBlock complete, ErrorBlock error, QObject *context)
{
    const QVariantMap params = articleLists({{QStringLiteral("pageSize"), pageSize},
                                             {QStringLiteral("page"), page},
                                             {QStringLiteral("typeid"), typeId}});
    requestList<TLKorvashItem>(params, &parseJsonWithResponseObject, std::move(complete), std::move(error), context);
}

void TLNetworkTool::requestSizePageDataShenXuWithTypeID(const QString &typeId, int pageSize, int page,
                                                        ArticleListBlock complete, ErrorBlock error,
                                                        QObject *context)
{
    const QVariantMap params = articleLists({{QStringLiteral("order"), QStringLiteral("weight")},
                                             {QStringLiteral("pageSize"), pageSize},
                                             {QStringLiteral("page"), page},
                                             {QStringLiteral("typeid"), typeId}});
    requestList<TLKorvashItem>(params, &parseJsonWithResponseObject, std::move(complete), std::move(error), context);
}

void TLNetworkTool::requestSizePageDataWithTypeID(const QString &typeId, int pageSize, int page,
                                                  const QString &keyword, ArticleListBlock complete,
                                                  ErrorBlock error, QObject *context)
{
    const QVariantMap params = articleLists({{QStringLiteral("pageSize"), pageSize},
                                             {QStringLiteral("page"), page},
                                             {QStringLiteral("typeid"), typeId},
                                             {QStringLiteral("keyword"), keyword}});
    requestList<TLKorvashItem>(params, &parseJsonWithResponseObject, std::move(complete), std::move(error), context);
}

void TLNetworkTool::requestPageDataWithArcenumID(const QString &arcenumId, int page, ArticleListBlock complete,
                                                 ErrorBlock error, QObject *context)
{
    const QVariantMap params =
        articleLists({{QStringLiteral("page"), page}, {QStringLiteral("arcenumid"), arcenumId}});
    requestList<TLKorvashItem>(params, &parseJsonWithResponseObject, std::move(complete), std::move(error), context);
}

void TLNetworkTool::requestHeroRaidersDataWithTypeID(const QString &typeId, const QString &keyword, int pageSize,
                                                     int page, ArticleListBlock complete, ErrorBlock error,
                                                     QObject *context)
{
    const QVariantMap params = articleLists({{QStringLiteral("keyword"), keyword},
                                             {QStringLiteral("pageSize"), pageSize},
                                             {QStringLiteral("page"), page},
                                             {QStringLiteral("typeid"), typeId}});
    requestList<TLKorvashItem>(params, &parseJsonWithResponseObject, std::move(complete), std::move(error), context);
}

void TLNetworkTool::getPlayersListWithDid(const QString &did, qint64 pageSize, qint64 page,
                                          PlayerListBlock complete, ErrorBlock error, QObject *context)
{
    const QVariantMap params = {{QStringLiteral("m"), QStringLiteral("love")},
                                {QStringLiteral("a"), QStringLiteral("index")},
                                {QStringLiteral("pageSize"), pageSize},
                                {QStringLiteral("page"), page},
                                {QStringLiteral("did"), did}};
    requestList<TLPlayer>(
        params, [](const QJsonObject &o) { return parsePlayersJsonWithResonseObject(o); }, std::move(complete),
        std::move(error), context);
}

void TLNetworkTool::getMyinformListWithDid(const QString &did, const QString &uid, qint64 pageSize, qint64 page,
                                           PlayerListBlock complete, ErrorBlock error, QObject *context)
{
    const QVariantMap params = {{QStringLiteral("m"), QStringLiteral("love")},
                                {QStringLiteral("a"), QStringLiteral("index")},
                                {QStringLiteral("pageSize"), pageSize},
                                {QStringLiteral("page"), page},
                                {QStringLiteral("did"), did},
                                {QStringLiteral("uid"), uid}};
    requestList<TLPlayer>(
        params, [](const QJsonObject &o) { return parsePlayersJsonWithResonseObject(o); }, std::move(complete),
        std::move(error), context);
}

void TLNetworkTool::requestHoldFoundKeyworldWithTypeID(const QString &typeId, HotWordsBlock complete,
                                                       ErrorBlock error, QObject *context)
{
    const QVariantMap params = {{QStringLiteral("m"), QStringLiteral("zhuanqu")},
                                {QStringLiteral("a"), QStringLiteral("getZqKeyword")},
                                {QStringLiteral("did"), typeId}};
    getContent(
        params,
        [complete, error](const QJsonValue &reply) {
            if (!reply.isObject()) {
                call(error, TLNetError::nothing());
                return;
            }
            const QJsonObject o = reply.toObject();
            if (o.contains(kErrcode)) {
                call(error, TLNetError::reply(errcodeOnly(o)));
                return;
            }
            const QJsonValue data = o.value(kData);
            call(complete, data.isArray() ? data.toArray() : QJsonArray(), 1);
        },
        [error](const TLNetError &) { call(error, TLNetError::nothing()); }, context);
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
    TLHttpClient::setBaseUri(ServerSettings::accountHost());
    TLHttpClient::shareClient().requestWithPath(
        QStringLiteral("user/loginjsonp"), params, TLHttpClient::Get,
        [complete, error](const QJsonValue &reply) {
            if (!reply.isObject()) {
                call(error, TLNetError::nothing());
                return;
            }
            const QJsonObject o = reply.toObject();
            const QJsonValue status = o.value(QStringLiteral("status"));
            if (TLReplyValue::text(status) == QLatin1String("1")) {
                const QString uid =
                    TLReplyValue::text(o.value(QStringLiteral("info")).toObject().value(QStringLiteral("uid")));
                if (uid.isEmpty()) {
                    call(error, TLNetError::message(QStringLiteral("登陆失败，请稍后再试")));
                    return;
                }
                call(complete, uid, int(TLReplyValue::integer(status)));
                return;
            }
            call(error, TLNetError::message(TLReplyValue::text(o.value(QStringLiteral("msg")))));
        },
        [error](const TLNetError &e) { call(error, e); }, context);
}

void TLNetworkTool::requestADDataWithID(const QString &adId, AdBlock complete, ErrorBlock error, QObject *context)
{
    const QVariantMap params = {{QStringLiteral("m"), QStringLiteral("ad")},
                                {QStringLiteral("a"), QStringLiteral("view")},
                                {QStringLiteral("id"), adId}};
    getContent(
        params,
        [complete, error](const QJsonValue &reply) {
            if (!reply.isObject()) {
                call(error, TLNetError::nothing());
                return;
            }
            const QJsonObject o = reply.toObject();
            if (!TLReplyValue::text(o.value(kErrcode)).isEmpty()) {
                call(error, TLNetError::reply(errcodeOnly(o)));
                return;
            }
            call(complete, TLADResponse::ADResponseWithDictionary(o));
        },
        [error](const TLNetError &e) { call(error, e); }, context);
}

void TLNetworkTool::requestSingleDataWithDictionary(const QVariantMap &params, const QString &baseUri,
                                                    const QString &path, SingleBlock complete, ErrorBlock error,
                                                    QObject *context)
{
    TLHttpClient::setBaseUri(baseUri);
    TLHttpClient::shareClient().requestWithPath(
        path, QVariantMap(params), TLHttpClient::Get,
        [complete, error](const QJsonValue &reply) {
            if (!reply.isObject()) {
                call(error, TLNetError::reply(QJsonObject()));
                return;
            }
            const QJsonObject o = reply.toObject();
            ConsoleLog::write(QStringLiteral("responseObject==%1").arg(compact(o)));
            ConsoleLog::write(QStringLiteral("msg==%1").arg(TLReplyValue::text(o.value(QStringLiteral("msg")))));
            call(complete, o, nextOf(o));
        },
        [error](const TLNetError &) { call(error, TLNetError::nothing()); }, context);
}

void TLNetworkTool::requestDataDicWithBaseUrl(const QString &baseUri, const QString &path, const QVariantMap &params,
                                              DictionaryBlock complete, ErrorBlock error, QObject *context)
{
    TLHttpClient::setBaseUri(baseUri);
    TLHttpClient::shareClient().requestWithPath(
        path, params, TLHttpClient::Get,
        [complete, error](const QJsonValue &reply) {
            if (!reply.isObject()) {
                call(error, TLNetError::nothing());
                return;
            }
            call(complete, reply.toObject());
        },
        [error](const TLNetError &e) { call(error, e); }, context);
}

void TLNetworkTool::requestDataWithDictionary(const QVariantMap &params, const QString &baseUri,
                                              const QString &path, FullListBlock complete, ErrorBlock error,
                                              QObject *context)
{
    TLHttpClient::setBaseUri(baseUri);
    TLHttpClient::shareClient().requestWithPath(
        path, QVariantMap(params), TLHttpClient::Get,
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
        [error](const TLNetError &) { call(error, TLNetError::nothing()); }, context);
}

QList<TLKorvashItem> TLNetworkTool::parseJsonWithResponseObject(const QJsonObject &reply)
{
    QList<TLKorvashItem> items;
    const QJsonArray data = reply.value(kData).toArray();
    items.reserve(data.size());
    for (const QJsonValue &v : data) {
        if (v.isObject())
            items.append(TLKorvashItem::fromJson(v.toObject()));
    }
    return items;
}

QList<TLPlayer> TLNetworkTool::parsePlayersJsonWithResonseObject(const QJsonObject &reply)
{
    QList<TLPlayer> players;
    const QJsonArray data = reply.value(kData).toArray();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    for (const QJsonValue &v : data) {
        if (v.isObject())
            players.append(TLPlayer::fromJson(v.toObject(), zone));
    }
    return players;
}

QList<QJsonObject> TLNetworkTool::parseJsonWithResponseObjectFullOutput(const QJsonObject &reply)
{
    QList<QJsonObject> entries;
    for (const QJsonValue &v : reply.value(kData).toArray()) {
        if (v.isObject())
            entries.append(v.toObject());
    }
    return entries;
}

QList<TLKorvashItem> TLNetworkTool::parseADJsonWithResponseObject(const QJsonObject &reply)
{
    const QJsonObject data = reply.value(kData).toObject();
    if (data.isEmpty())
        return {};
    TLKorvashItem item;
    item.aid = TLReplyValue::text(data.value(QStringLiteral("aid")));
    item.title = TLReplyValue::text(data.value(QStringLiteral("name")));
    item.arcurl = TLReplyValue::text(data.value(QStringLiteral("url")));
    item.litpic = TLReplyValue::text(data.value(QStringLiteral("litpic")));
    return {item};
}
