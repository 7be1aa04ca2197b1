#pragma once

#include "SampleReply.h"
#include "SampleRequest.h"

#include <QString>
#include <optional>

// The video clips tools/make-clips draws at build time, as WebM: a hero's
// video ("/wzry/hero/<id>.webm", the path of the game data's video address)
// and a video article's ("/video/article/<aid>.webm").
class ClipRoutes {
public:
    static std::optional<SampleReply> handle(const SampleRequest &request);
    // Where the clips are; the build's folder unless a test sets another.
    static QString dir();
    static void setDir(const QString &dir);
};
