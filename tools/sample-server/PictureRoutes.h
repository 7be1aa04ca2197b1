#pragma once

#include "SampleReply.h"
#include "SampleRequest.h"

#include <optional>

// The pictures the app asks for, only in the forms it forms them: rune icons
// and the game database's relative paths on the image host; the article,
// article-page, ad, live-stream and item pictures this server's own replies
// name; the avatars of users and of QQ numbers. Any other address is not
// found, so a wrongly formed one fails where it is used.
class PictureRoutes {
public:
    static std::optional<SampleReply> handle(const SampleRequest &request);
    // Whether `path` (no query) names a picture file this server draws.
    static bool isPicturePath(const QString &path);
};
