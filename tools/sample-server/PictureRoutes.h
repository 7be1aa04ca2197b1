#pragma once

#include "PictureMaker.h"
#include "SampleContext.h"
#include "SampleReply.h"
#include "SampleRequest.h"

#include <optional>

// The pictures the app asks for, only in the forms it forms them: rune icons
// and the game database's relative paths on the image host; the article,
// article-page, ad, live-stream and item pictures this server's own replies
// name; the avatars of users and of QQ numbers. Any other address is not
// found, so a wrongly formed one fails where it is used. Each picture shows
// its subject: a hero's name and title on its role's colour, a skill's name,
// an item's name and price, an article's title, never a file name.
class PictureRoutes {
public:
    static std::optional<SampleReply> handle(const SampleRequest &request, const SampleContext &context);
    // What the picture at `path` shows; nothing when the path is not a picture's.
    static std::optional<PictureMaker::Card> subject(const QString &path, const SampleContext &context);
    // Whether `path` (no query) names a picture file this server draws.
    static bool isPicturePath(const QString &path);

private:
    static std::optional<PictureMaker::Card> subjectOf(const QString &kind, const QString &id, const QString &path,
                                                       const SampleContext &context);
};
