#pragma once

#include <QByteArray>

// Ways tests make one path of the sample server misbehave.
struct SampleFault {
    enum Kind {
        Delay,             // the normal answer, after delayMs
        ServerError,       // status 500 with a JSON body
        WrongContentType,  // the normal body with `contentType` (application/octet-stream unless set)
        NotJson,           // a body that is not JSON, as application/json
        JsonArray,         // a JSON array instead of the object
        DropConnection,    // the connection closes without an answer
        Body,              // `body` with `contentType` (application/json unless set)
        Silent,            // the request is taken and never answered
        Endless,           // a JSON answer with no declared length whose body never ends
        Oversized,         // declares a body far past any reply limit, sends a little of it, then stalls
    };
    Kind kind = Delay;
    int delayMs = 0;
    QByteArray body;
    QByteArray contentType;

    static SampleFault delay(int ms) { return {Delay, ms, {}, {}}; }
    static SampleFault of(Kind kind) { return {kind, 0, {}, {}}; }
    static SampleFault reply(const QByteArray &body, const QByteArray &contentType = "application/json")
    {
        return {Body, 0, body, contentType};
    }
};
