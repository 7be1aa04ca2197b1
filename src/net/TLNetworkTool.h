#pragma once

#include "net/TLADResponse.h"
#include "net/TLArticleListReader.h"
#include "net/TLKorvashItem.h"
#include "net/TLNetError.h"
#include "net/TLPlayer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <optional>

// The request catalogue: one operation per kind of server request. Each
// judges its reply envelope and calls exactly one of its blocks on the main
// loop (or none when given a context that has gone meanwhile). Every list
// completion receives an array of its own.
class TLNetworkTool : public QObject {
    Q_OBJECT
public:
    using ArticleListBlock = std::function<void(const QList<TLKorvashItem> &items, int next)>;
    using PlayerListBlock = std::function<void(const QList<TLPlayer> &players, int next)>;
    using HotWordsBlock = std::function<void(const QJsonArray &words, int next)>;
    using FullListBlock = std::function<void(const QList<QJsonObject> &entries, int next)>;
    using SignInBlock = std::function<void(const QString &uid, int status)>;
    using AdBlock = std::function<void(const TLADResponse &response)>;
    using SingleBlock = std::function<void(const QJsonObject &reply, int next)>;
    using DictionaryBlock = std::function<void(const QJsonObject &reply)>;
    using ErrorBlock = std::function<void(const TLNetError &error)>;

    static TLNetworkTool &shareTool();

    // Article lists of the content API. The carousel never sends its page.
    void requestCircleScrollWithTypeID(const QString &typeId, int page, ArticleListBlock complete,
                                       ErrorBlock error, QObject *context = nullptr);
    void requestSizePageDataWithTypeID(const QString &typeId, int pageSize, int page, ArticleListBlock complete,
                                       ErrorBlock error, QObject *context = nullptr);
    void requestSizePageDataShenXuWithTypeID(const QString &typeId, int pageSize, int page,
                                             ArticleListBlock complete, ErrorBlock error,
                                             QObject *context = nullptr);
    void requestSizePageDataWithTypeID(const QString &typeId, int pageSize, int page, const QString &keyword,
                                       ArticleListBlock complete, ErrorBlock error, QObject *context = nullptr);
    void requestPageDataWithArcenumID(const QString &arcenumId, int page, ArticleListBlock complete,
                                      ErrorBlock error, QObject *context = nullptr);
    void requestHeroRaidersDataWithTypeID(const QString &typeId, const QString &keyword, int pageSize, int page,
                                          ArticleListBlock complete, ErrorBlock error, QObject *context = nullptr);

    // Player board lists.
    void getPlayersListWithDid(const QString &did, qint64 pageSize, qint64 page, PlayerListBlock complete,
                               ErrorBlock error, QObject *context = nullptr);
    void getMyinformListWithDid(const QString &did, const QString &uid, qint64 pageSize, qint64 page,
                                PlayerListBlock complete, ErrorBlock error, QObject *context = nullptr);

    // Hot words: the reply's own entries, always with next 1.
    void requestHoldFoundKeyworldWithTypeID(const QString &typeId, HotWordsBlock complete, ErrorBlock error,
                                            QObject *context = nullptr);

    // Sign-in at the account server, signed with the current time.
    void userLoginWithUserName(const QString &userName, const QString &password, SignInBlock complete,
                               ErrorBlock error, QObject *context = nullptr);

    void requestADDataWithID(const QString &adId, AdBlock complete, ErrorBlock error, QObject *context = nullptr);

    // Caller-built requests (GET of `path` on `baseUri`).
    void requestSingleDataWithDictionary(const QVariantMap &params, const QString &baseUri, const QString &path,
                                         SingleBlock complete, ErrorBlock error, QObject *context = nullptr);
    void requestDataDicWithBaseUrl(const QString &baseUri, const QString &path, const QVariantMap &params,
                                   DictionaryBlock complete, ErrorBlock error, QObject *context = nullptr);
    void requestDataWithDictionary(const QVariantMap &params, const QString &baseUri, const QString &path,
                                   FullListBlock complete, ErrorBlock error, QObject *context = nullptr);

    // Parsers of reply payloads; elements that are not objects are skipped.
    static QList<TLKorvashItem> parseJsonWithResponseObject(const QJsonObject &reply);
    static QList<TLPlayer> parsePlayersJsonWithResonseObject(const QJsonObject &reply);
    static QList<QJsonObject> parseJsonWithResponseObjectFullOutput(const QJsonObject &reply);
    static QList<TLKorvashItem> parseADJsonWithResponseObject(const QJsonObject &reply);
    // A reply body as the article-list requests take it on its way to their
    // blocks: the records and "next"; nothing for a body that is not JSON or
    // that the requests hand to their error block.
    static std::optional<TLArticleListPage> articleListOfReply(const QByteArray &body);
    static QString timeFormatted(qint64 seconds) { return TLPlayer::timeFormatted(seconds); }

private:
    explicit TLNetworkTool(QObject *parent);
};
