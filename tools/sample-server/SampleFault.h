#pragma once

// Ways tests make one path of the sample server misbehave.
struct SampleFault {
    enum Kind {
        Delay,             // the normal answer, after delayMs
        ServerError,       // status 500 with a JSON body
        WrongContentType,  // the normal body as application/octet-stream
        NotJson,           // a body that is not JSON, as application/json
        JsonArray,         // a JSON array instead of the object
        DropConnection,    // the connection closes without an answer
    };
    Kind kind = Delay;
    int delayMs = 0;
};
