/*
 * Implements the request catalogue on top of the shared HTTP client. Each public operation builds
 * its query parameters and calls get(), which sets the client's class-wide base address and sends
 * a GET. The reply is judged on the client's pool thread into a Verdict that holds either the
 * value for the completion block or the TLNetError for the error block. The delivery lambda runs
 * on the main thread and picks the block by the variant's alternative, while transport failures go
 * through failAsNothing or failAsIs. Article lists first try a direct byte reader and fall back to
 * the parsed document when it returns nothing. The static parsers turn a reply's "data" array into
 * records and are reused by the judges.
 */
#include "net/TLNetworkTool.h"

#include "common/ConsoleLog.h"
#include "common/ServerSettings.h"
#include "common/TLGlobal.h"
#include "net/TLArticleListReader.h"
#include "net/TLHttpClient.h"
#include "net/TLReplyValue.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QStringList>
#include <type_traits>
#include <variant>

namespace {
// A QPointer, so it drops to null if the tool is destroyed and shareTool then makes a new one.
QPointer<TLNetworkTool> g_tool;

const QString kErrcode = QStringLiteral("errcode");
const QString kData = QStringLiteral("data");
const QString kNext = QStringLiteral("next");
const QString kIndex = QStringLiteral("index.php");
// Characters of a reply a console line carries at most.
constexpr qsizetype kConsoleHead = 200;

// The reply's paging cursor; 0 when "next" is missing or TLReplyValue::integral yields nothing for
// it.
int nextOf(const QJsonObject &reply)
{
    return TLReplyValue::integral<int>(reply.value(kNext)).value_or(0);
}

// Error blocks get only the errcode entry, never the rest of the reply. Every caller checks first
// that errcode is present.
QJsonObject errcodeOnly(const QJsonObject &reply)
{
    return QJsonObject{{kErrcode, reply.value(kErrcode)}};
}

// Invokes a block only when it holds a target, so every block a caller passes may be empty.
template <typename F, typename... Args>
void call(const F &f, Args &&...args)
{
    if (f)
        f(std::forward<Args>(args)...);
}

// Taken by value so the caller's map stays untouched; insert replaces any "m" or "a" the caller
// put in, so the route is always Article/lists.
QVariantMap articleLists(QVariantMap extra)
{
    extra.insert(QStringLiteral("m"), QStringLiteral("Article"));
    extra.insert(QStringLiteral("a"), QStringLiteral("lists"));
    return extra;
}

// One-line JSON text of the reply, used only for console output.
QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// One record made from each object of the reply's "data" array.
template <typename Make>
auto recordsOf(const QJsonObject &reply, Make make)
{
    // The element type is whatever make returns, e.g. TLKorvashItem for TLKorvashItem::fromJson. A
    // missing "data" key gives an empty list, and a non-array "data" becomes an empty array and so
    // an empty list too.
    QList<std::invoke_result_t<Make, const QJsonObject &>> records;
    const auto found = reply.constFind(kData);
    if (found == reply.constEnd())
        return records;
    const QJsonArray data = (*found).toArray();
    records.reserve(data.size());
    // Entries are read in place; only the objects themselves are taken.
    for (auto it = data.constBegin(), end = data.constEnd(); it != end; ++it) {
        // Other element types are skipped, so a "data" of [{...}, 3, {...}] yields two records.
        if ((*it).type() == QJsonValue::Object)
            records.append(make((*it).toObject()));
    }
    return records;
}

// Failure blocks: most requests report any transport failure as nothing,
// the others hand it on as it came.
TLHttpClient::Failure failAsNothing(const TLNetworkTool::ErrorBlock &error)
{
    // The block is copied into the lambda, so it outlives the caller's reference; the transport's
    // own error is dropped.
    return [error](const TLNetError &) { call(error, TLNetError::nothing()); };
}

TLHttpClient::Failure failAsIs(const TLNetworkTool::ErrorBlock &error)
{
    // The transport error, with its description and HTTP status, reaches the block unchanged.
    return [error](const TLNetError &e) { call(error, e); };
}

// What a reply means: the value for the completion block, or what the error
// block gets. Judged on the client's pool thread, so a judgement reads only
// the reply.
template <typename T>
using Verdict = std::variant<T, TLNetError>;

template <typename T>
struct Page {
    // Records built from "data", with the reply's "next" cursor beside them.
    QList<T> records;
    int next = 0;
};

// The client keeps one base address, so every request sets its own first.
// `done` gets an accepted value on the main thread, `error` anything else.
// `read`, when given, takes the common shape of a reply straight from its
// bytes; whatever it leaves goes through `judge` on the parsed document.
template <typename T>
void get(const QString &baseUri, const QString &path, const QVariantMap &params,
         Verdict<T> (*judge)(const QJsonValue &reply), std::function<void(T &)> done,
         const TLNetworkTool::ErrorBlock &error, TLHttpClient::Failure failure, QObject *context,
         std::optional<Verdict<T>> (*read)(const QByteArray &body) = nullptr)
{
    // Must come first: requestMapped joins baseUri() with path at once, so a later request that
    // changes the base cannot redirect this one.
    TLHttpClient::setBaseUri(baseUri);
    // Left empty when no reader is given, so requestMapped sets no direct reader and always parses
    // the body.
    std::function<std::optional<Verdict<T>>(const QByteArray &)> reader;
    if (read)
        reader = read;
    // The judge pointer becomes the pool-thread map; it may read only the reply it is handed.
    TLHttpClient::shareClient().requestMapped<Verdict<T>>(
        path, params, TLHttpClient::Get, judge,
        [done = std::move(done), error](Verdict<T> &verdict) {
            // Exactly one block runs: done for an accepted value, error with the judged TLNetError
            // otherwise.
            if (T *value = std::get_if<T>(&verdict))
                call(done, *value);
            else
                call(error, std::get<TLNetError>(verdict));
        },
        std::move(failure), context, std::move(reader));
}

// A content-API reply counts only as an object without an "errcode" key
// (a null one still counts as present).
std::variant<QJsonObject, TLNetError> envelope(const QJsonValue &reply)
{
    // An array, or the undefined value of an empty body, gives an empty error rather than a reply
    // dictionary.
    if (!reply.isObject())
        return TLNetError::nothing();
    QJsonObject o = reply.toObject();
    // Presence is what counts: {"errcode":null,"data":[]} fails with {"errcode":null}.
    if (o.contains(kErrcode))
        return TLNetError::reply(errcodeOnly(o));
    return o;
}

template <typename T, Page<T> (*parseList)(const QJsonObject &)>
Verdict<Page<T>> judgeList(const QJsonValue &reply)
{
    // parseList is a template argument rather than a captured value, so each list kind gets a
    // plain function that fits get()'s judge pointer.
    auto o = envelope(reply);
    if (auto *e = std::get_if<TLNetError>(&o))
        return *e;
    const QJsonObject &object = std::get<QJsonObject>(o);
    return parseList(object);
}

Page<TLKorvashItem> articlePage(const QJsonObject &o)
{
    return {TLNetworkTool::parseJsonWithResponseObject(o), nextOf(o)};
}

std::optional<Verdict<Page<TLKorvashItem>>> readArticles(const QByteArray &body)
{
    // The direct reader can only accept. When it returns nothing, error replies included, the body
    // is parsed and judged through envelope instead.
    std::optional<TLArticleListPage> page = TLReadArticleList(body);
    if (!page)
        return std::nullopt;
    // Goes into the value side of the verdict, so a body the reader takes never reaches the error
    // block.
    return Page<TLKorvashItem>{std::move(page->items), page->next};
}

Page<TLPlayer> playerPage(const QJsonObject &o)
{
    return {TLNetworkTool::parsePlayersJsonWithResonseObject(o), nextOf(o)};
}

void requestArticles(const QVariantMap &params, TLNetworkTool::ArticleListBlock complete,
                     const TLNetworkTool::ErrorBlock &error, QObject *context, bool logResult = false)
{
    // Any transport failure reaches the error block as an empty error; judged failures keep their
    // own content.
    get<Page<TLKorvashItem>>(
        ServerSettings::contentHost(), kIndex, articleLists(params), &judgeList<TLKorvashItem, articlePage>,
        [complete, logResult](Page<TLKorvashItem> &page) {
            // The completion block runs before any logging, and logging happens only when
            // logResult is set.
            call(complete, page.records, page.next);
            if (!logResult)
                return;
            // Only a head of a long list reaches the console, so the ids stop there too.
            QString ids;
            // Appending stops once the text passes kConsoleHead. With 10-character ids, each
            // further id adds 12, so the loop breaks after 17 ids at 202 characters.
            for (const TLKorvashItem &item : page.records) {
                if (!ids.isEmpty())
                    ids += QStringLiteral(", ");
                ids += item.description();
                if (ids.size() > kConsoleHead)
                    break;
            }
            // The parenthesised list is then cut to kConsoleHead characters by consoleHead.
            ConsoleLog::write(lcNet(), QStringLiteral("_responseData=") +
                              TLReplyValue::consoleHead(QLatin1Char('(') + ids + QLatin1Char(')'), kConsoleHead));
        },
        error, failAsNothing(error), context, &readArticles);
}

void requestPlayers(const QVariantMap &params, TLNetworkTool::PlayerListBlock complete,
                    const TLNetworkTool::ErrorBlock &error, QObject *context)
{
    // The params are sent as given, with no Article route added; playerBoard supplies its own "m"
    // and "a".
    get<Page<TLPlayer>>(
        ServerSettings::contentHost(), kIndex, params, &judgeList<TLPlayer, playerPage>,
        [complete](Page<TLPlayer> &page) { call(complete, page.records, page.next); }, error,
        failAsNothing(error), context);
}

QVariantMap playerBoard(const QString &did, qint64 pageSize, qint64 page)
{
    return {{QStringLiteral("m"), QStringLiteral("love")},
            {QStringLiteral("a"), QStringLiteral("index")},
            {QStringLiteral("pageSize"), pageSize},
            {QStringLiteral("page"), page},
            {QStringLiteral("did"), did}};
}

Verdict<QJsonArray> judgeHotWords(const QJsonValue &reply)
{
    // An object with an "errcode" key is refused; otherwise a missing or non-array "data" still
    // succeeds, with an empty array.
    auto o = envelope(reply);
    if (auto *e = std::get_if<TLNetError>(&o))
        return *e;
    const QJsonValue data = std::get<QJsonObject>(o).value(kData);
    return data.isArray() ? data.toArray() : QJsonArray();
}

struct SignedIn {
    QString uid;
    int status = 0;
};

Verdict<SignedIn> judgeSignIn(const QJsonValue &reply)
{
    // No errcode check here; success is decided by "status" alone.
    if (!reply.isObject())
        return TLNetError::nothing();
    const QJsonObject o = reply.toObject();
    const QJsonValue status = o.value(QStringLiteral("status"));
    // Only a status whose text is exactly "1" passes. Anything else, a missing status included,
    // hands the server's "msg" on as a Message error, which screens show unless it is empty.
    if (TLReplyValue::text(status) != QLatin1String("1"))
        return TLNetError::message(TLReplyValue::text(o.value(QStringLiteral("msg"))));
    // Sent back with every board post: an id, never a float's text.
    const QString uid = TLReplyValue::id(o.value(QStringLiteral("info")).toObject().value(QStringLiteral("uid")));
    // A missing or empty uid turns an accepted status into a fixed failure message.
    if (uid.isEmpty())
        return TLNetError::message(QStringLiteral("登陆失败，请稍后再试"));
    // The status goes to the block as an integer, 0 when it cannot be read as one.
    return SignedIn{uid, TLReplyValue::integral<int>(status).value_or(0)};
}

// Unlike the lists, an empty or null "errcode" passes here.
Verdict<TLADResponse> judgeAd(const QJsonValue &reply)
{
    if (!reply.isObject())
        return TLNetError::nothing();
    const QJsonObject o = reply.toObject();
    if (!TLReplyValue::text(o.value(kErrcode)).isEmpty())
        return TLNetError::reply(errcodeOnly(o));
    // The whole reply object is handed to TLADResponse to build the response.
    return TLADResponse::ADResponseWithDictionary(o);
}

struct Single {
    QJsonObject reply;
    int next = 0;
    // Computed on the pool thread, so the main-thread delivery only writes it out.
    QString head;  // what the console shows of it
};

Verdict<Single> judgeSingle(const QJsonValue &reply)
{
    // Unlike the other judges, a non-object gives a Reply error with an empty dictionary, not an
    // empty error.
    if (!reply.isObject())
        return TLNetError::reply(QJsonObject());
    const QJsonObject o = reply.toObject();
    // There is no errcode check, so an error reply still reaches the completion block.
    return Single{o, nextOf(o), TLReplyValue::consoleHead(compact(o), kConsoleHead)};
}

Verdict<QJsonObject> judgeDictionary(const QJsonValue &reply)
{
    // Any object passes, including one carrying "errcode".
    if (!reply.isObject())
        return TLNetError::nothing();
    return reply.toObject();
}

Verdict<Page<QJsonObject>> judgeFullList(const QJsonValue &reply)
{
    // toObject gives an empty object for a non-object, and both checks below also require
    // isObject.
    const QJsonObject o = reply.toObject();
    // "data" wins over "errcode": {"errcode":1,"data":[]} succeeds with no entries.
    if (reply.isObject() && o.contains(kData))
        return Page<QJsonObject>{TLNetworkTool::parseJsonWithResponseObjectFullOutput(o), nextOf(o)};
    if (reply.isObject() && o.contains(kErrcode))
        return TLNetError::reply(errcodeOnly(o));
    // A reply with neither key, or one that is not an object, fails with an empty reply
    // dictionary.
    return TLNetError::reply(QJsonObject());
}
}  // namespace

TLNetworkTool &TLNetworkTool::shareTool()
{
    // Made on first use and parented to the application, so it is destroyed with it.
    if (!g_tool)
        g_tool = new TLNetworkTool(QCoreApplication::instance());
    return *g_tool;
}

TLNetworkTool::TLNetworkTool(QObject *parent) : QObject(parent) {}

void TLNetworkTool::requestCircleScrollWithTypeID(const QString &typeId, int, ArticleListBlock complete,
                                                  ErrorBlock error, QObject *context)
{
    // The page argument is never sent. Only this request logs its result to the console.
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
    // Same as the plain paged list, plus ordering by weight.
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
    // No pageSize is sent, so the server's own page size applies.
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
    // The board query narrowed to one uid.
    params.insert(QStringLiteral("uid"), uid);
    requestPlayers(params, std::move(complete), error, context);
}

void TLNetworkTool::requestHoldFoundKeyworldWithTypeID(const QString &typeId, HotWordsBlock complete,
                                                       ErrorBlock error, QObject *context)
{
    // The type id is sent under "did".
    const QVariantMap params = {{QStringLiteral("m"), QStringLiteral("zhuanqu")},
                                {QStringLiteral("a"), QStringLiteral("getZqKeyword")},
                                {QStringLiteral("did"), typeId}};
    get<QJsonArray>(
        ServerSettings::contentHost(), kIndex, params, &judgeHotWords,
        [complete](QJsonArray &words) { call(complete, words, 1); }, error, failAsNothing(error), context);
}

void TLNetworkTool::userLoginWithUserName(const QString &userName, const QString &password, SignInBlock complete,
                                          ErrorBlock error, QObject *context)
{
    // The value left in seconds after the signature call is what goes out as "time", so both come
    // from the same call.
    quint64 seconds = 0;
    const QString signature = TLGlobal::md5HexDigestWithTrelvinKeyAndOutMD5Value(&seconds);
    const QVariantMap params = {{QStringLiteral("json"), QStringLiteral("1")},
                                {QStringLiteral("passUserid"), userName},
                                {QStringLiteral("passPwd"), password},
                                {QStringLiteral("trelvinkey"), signature},
                                {QStringLiteral("time"), QString::number(seconds)}};
    // Sends to the account host rather than the content host. Transport failures pass through as
    // they came, so the sign-in screen can show their description.
    get<SignedIn>(
        ServerSettings::accountHost(), QStringLiteral("user/loginjsonp"), params, &judgeSignIn,
        [complete](SignedIn &in) { call(complete, in.uid, in.status); }, error, failAsIs(error), context);
}

void TLNetworkTool::requestADDataWithID(const QString &adId, AdBlock complete, ErrorBlock error, QObject *context)
{
    const QVariantMap params = {{QStringLiteral("m"), QStringLiteral("ad")},
                                {QStringLiteral("a"), QStringLiteral("view")},
                                {QStringLiteral("id"), adId}};
    // Transport failures pass through unchanged here as well.
    get<TLADResponse>(
        ServerSettings::contentHost(), kIndex, params, &judgeAd,
        [complete](TLADResponse &ad) { call(complete, ad); }, error, failAsIs(error), context);
}

void TLNetworkTool::requestSingleDataWithDictionary(const QVariantMap &params, const QString &baseUri,
                                                    const QString &path, SingleBlock complete, ErrorBlock error,
                                                    QObject *context)
{
    get<Single>(
        baseUri, path, params, &judgeSingle,
        [complete](Single &single) {
            // The console shows at most kConsoleHead characters of the reply and of its "msg".
            ConsoleLog::write(lcNet(), QStringLiteral("responseObject==") + single.head);
            const QString msg = TLReplyValue::text(single.reply.value(QStringLiteral("msg")));
            ConsoleLog::write(lcNet(), QStringLiteral("msg==") + TLReplyValue::consoleHead(msg, kConsoleHead));
            call(complete, single.reply, single.next);
        },
        error, failAsNothing(error), context);
}

void TLNetworkTool::requestDataDicWithBaseUrl(const QString &baseUri, const QString &path, const QVariantMap &params,
                                              DictionaryBlock complete, ErrorBlock error, QObject *context)
{
    // Any object is delivered, and transport failures pass through unchanged.
    get<QJsonObject>(
        baseUri, path, params, &judgeDictionary, [complete](QJsonObject &reply) { call(complete, reply); }, error,
        failAsIs(error), context);
}

void TLNetworkTool::requestDataWithDictionary(const QVariantMap &params, const QString &baseUri,
                                              const QString &path, FullListBlock complete, ErrorBlock error,
                                              QObject *context)
{
    // Transport failures arrive as an empty error.
    get<Page<QJsonObject>>(
        baseUri, path, params, &judgeFullList,
        [complete](Page<QJsonObject> &page) { call(complete, page.records, page.next); }, error,
        failAsNothing(error), context);
}

QList<TLKorvashItem> TLNetworkTool::parseJsonWithResponseObject(const QJsonObject &reply)
{
    // fromJson's return type sets the list's element type.
    return recordsOf(reply, &TLKorvashItem::fromJson);
}

std::optional<TLArticleListPage> TLNetworkTool::articleListOfReply(const QByteArray &body)
{
    // The way the list requests take a reply: the direct reader, else the document.
    if (std::optional<Verdict<Page<TLKorvashItem>>> read = readArticles(body))
        return TLArticleListPage{std::move(std::get<Page<TLKorvashItem>>(*read).records),
                                 std::get<Page<TLKorvashItem>>(*read).next};
    // A body that is not valid JSON, an empty body included, gives nothing.
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return std::nullopt;
    // An array document fails in envelope, as the requests' error path would, and so gives
    // nothing.
    Verdict<Page<TLKorvashItem>> verdict = judgeList<TLKorvashItem, articlePage>(
        doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
    auto *page = std::get_if<Page<TLKorvashItem>>(&verdict);
    if (!page)
        return std::nullopt;
    return TLArticleListPage{std::move(page->records), page->next};
}

QList<TLPlayer> TLNetworkTool::parsePlayersJsonWithResonseObject(const QJsonObject &reply)
{
    // Looked up once per list and shared by reference with every record's fromJson.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return recordsOf(reply, [&zone](const QJsonObject &o) { return TLPlayer::fromJson(o, zone); });
}

QList<QJsonObject> TLNetworkTool::parseJsonWithResponseObjectFullOutput(const QJsonObject &reply)
{
    // Object entries are returned as they are.
    return recordsOf(reply, [](const QJsonObject &o) { return o; });
}

QList<TLKorvashItem> TLNetworkTool::parseADJsonWithResponseObject(const QJsonObject &reply)
{
    // Here "data" must be an object, not an array; a missing or empty one gives an empty list.
    const QJsonObject data = reply.value(kData).toObject();
    if (data.isEmpty())
        return {};
    // The ad's fields under an article's names.
    static const TLReplyValue::TextField<TLKorvashItem> fields[] = {
        {"aid", &TLKorvashItem::aid, true},
        {"name", &TLKorvashItem::title},
        {"url", &TLKorvashItem::arcurl},
        {"litpic", &TLKorvashItem::litpic},
    };
    TLKorvashItem item;
    TLReplyValue::fillText(item, data, fields);
    // At most one item per reply.
    return {item};
}
