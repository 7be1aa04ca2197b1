#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// Follows where the HTTP/1.1 requests on one connection begin and end, from
// the bytes as they arrive, so a connection can be refused before a request
// larger than the limits is buffered. It reads only the framing (the head,
// Content-Length, chunked bodies); everything else is left to the real parser.
class RequestFramer {
public:
    enum class Verdict {
        Fine,
        HeadTooLarge,  // request line and header fields (or a chunked body's trailer) over the limit
        BodyTooLarge,
        Malformed,     // a framing the server cannot follow, or both a length and chunks
    };

    RequestFramer(qint64 maxHeadBytes, qint64 maxBodyBytes);

    // Takes the next bytes of the connection. Once a verdict is not Fine,
    // every later call returns it again.
    Verdict feed(QByteArrayView bytes);

    // Between requests, with nothing of the next one seen yet, or past the
    // last one.
    bool idle() const { return (m_state == State::Head && m_line.isEmpty()) || m_state == State::Ended; }
    int completed() const { return m_completed; }
    // Whether the last completed request closes the connection after its
    // answer (HTTP/1.1 with "Connection: close", HTTP/1.0 without
    // "Connection: keep-alive"): it is the connection's last, and whatever
    // follows it is never served, so it is not read.
    bool ended() const { return m_state == State::Ended; }

private:
    enum class State { Head, Body, ChunkSize, ChunkData, ChunkDataEnd, Trailer, Ended, Failed };

    Verdict fail(Verdict verdict);
    Verdict headComplete();
    void requestComplete();

    qint64 m_maxHead;
    qint64 m_maxBody;
    State m_state = State::Head;
    Verdict m_failure = Verdict::Fine;
    QByteArray m_line;        // the head so far, or the chunk-size or trailer line so far
    qint64 m_remaining = 0;   // body or chunk bytes still to come
    qint64 m_bodyBytes = 0;   // chunk bytes of this request so far
    qint64 m_trailerBytes = 0;
    int m_completed = 0;
    bool m_keepsAlive = true;  // of the request whose head was read last
};
