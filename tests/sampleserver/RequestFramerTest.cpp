/*
 * Checks that RequestFramer, given a head and a body limit, splits a byte stream into whole HTTP
 * requests, and that its verdict, count of completed requests and idle state do not depend on how
 * the stream is cut into pieces. feedInPieces builds a fresh framer for each run, so no case sees
 * another's state. It keeps only the verdict of the last feed, which is enough because a refusal
 * is repeated on every later feed, as AVerdictStands checks. The last test adds ended(): framing
 * stops at the first completed request that closes the connection, and nothing after it is parsed.
 */
#include "RequestFramer.h"

#include <gtest/gtest.h>

namespace {

using Verdict = RequestFramer::Verdict;

// Head limit in bytes, counted up to and including the blank line that ends the head: a head of
// exactly 64 bytes passes and one of 65 is refused.
constexpr qint64 kHead = 64;
// Body limit in bytes. It applies both to an announced Content-Length and to the running sum of
// chunk sizes: chunks of 9 and 8 make 17 and are refused.
constexpr qint64 kBody = 16;

// What one run leaves: the verdict of the last feed, how many requests were completed, and whether
// the framer sits between requests.
struct Fed {
    Verdict verdict;
    int completed;
    bool idle;
};

// Feeds `stream` in pieces of `piece` bytes (all at once for 0).
Fed feedInPieces(const QByteArray &stream, qsizetype piece)
{
    RequestFramer framer(kHead, kBody);
    // Starts as Fine so that an empty stream, which the loop never feeds, still yields a verdict.
    Verdict verdict = Verdict::Fine;
    if (piece == 0) {
        verdict = framer.feed(stream);
    } else {
        // For 10 bytes in pieces of 7, bytes 0 to 6 are fed first and then the 3 left over,
        // because qMin caps the last slice at what remains.
        for (qsizetype at = 0; at < stream.size(); at += piece)
            verdict = framer.feed(QByteArrayView(stream).sliced(at, qMin(piece, stream.size() - at)));
    }
    // Only the last verdict is kept. A refusal in an earlier piece still shows here because the
    // framer repeats it on later feeds.
    return {verdict, framer.completed(), framer.idle()};
}

}  // namespace

TEST(RequestFramerTest, FollowsRequestsHoweverTheBytesArrive)
{
    // A head of exactly kHead bytes: "GET /" + padding + " HTTP/1.1\r\n\r\n".
    const QByteArray fullHead = "GET /" + QByteArray(kHead - 18, 'a') + " HTTP/1.1\r\n\r\n";
    // "GET /" is 5 bytes and " HTTP/1.1" with its two CRLF pairs is 13, so 46 bytes of padding
    // make 64. overHead pads 47 bytes and comes to 65, one past the limit.
    ASSERT_EQ(fullHead.size(), kHead);
    const QByteArray overHead = "GET /" + QByteArray(kHead - 17, 'a') + " HTTP/1.1\r\n\r\n";

    // The cases test each limit from both sides, headers in any case and spacing, chunk extensions
    // and trailers, and a Content-Length that conflicts with itself or with chunked encoding.
    // Requests completed before a refusal stay counted. idle is false after every refusal and
    // whenever a request is only half read.
    struct Case {
        const char *what;
        QByteArray stream;
        Verdict verdict;
        int completed;
        bool idle;
    } cases[] = {
        {"one request", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", Verdict::Fine, 1, true},
        {"two requests", "GET /a HTTP/1.1\r\n\r\nGET /b HTTP/1.1\r\n\r\n", Verdict::Fine, 2, true},
        {"a body, then a request", "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhelloGET / HTTP/1.1\r\n\r\n",
         Verdict::Fine, 2, true},
        {"lines ended by LF only", "GET / HTTP/1.1\nHost: x\n\n", Verdict::Fine, 1, true},
        {"half a head", "GET / HTTP/1.1\r\nHo", Verdict::Fine, 0, false},
        {"half a body", "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhel", Verdict::Fine, 0, false},
        {"a head of the largest size", fullHead, Verdict::Fine, 1, true},
        {"a head one byte larger", overHead, Verdict::HeadTooLarge, 0, false},
        {"a head that never ends", "GET /" + QByteArray(200, 'a'), Verdict::HeadTooLarge, 0, false},
        {"the largest body", "POST / HTTP/1.1\r\nContent-Length: 16\r\n\r\n" + QByteArray(16, 'b'), Verdict::Fine, 1,
         true},
        {"a body announced one byte larger", "POST / HTTP/1.1\r\nContent-Length: 17\r\n\r\n", Verdict::BodyTooLarge, 0,
         false},
        {"a length beyond 64 bits", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
         Verdict::BodyTooLarge, 0, false},
        {"a length that is no number", "POST / HTTP/1.1\r\nContent-Length: 1e3\r\n\r\n", Verdict::Malformed, 0, false},
        {"a negative length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", Verdict::Malformed, 0, false},
        {"two different lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n",
         Verdict::Malformed, 0, false},
        {"the same length twice", "POST / HTTP/1.1\r\ncontent-length: 1\r\nContent-Length:1\r\n\r\nx", Verdict::Fine, 1,
         true},
        {"chunks", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\nA;x=y\r\n0123456789\r\n0\r\n\r\n",
         Verdict::Fine, 1, true},
        {"chunks with a trailer, then a request",
         "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nx\r\n0\r\nX-T: 1\r\n\r\nGET / HTTP/1.1\r\n\r\n",
         Verdict::Fine, 2, true},
        {"chunks over the body limit", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n9\r\n123456789\r\n8\r\n",
         Verdict::BodyTooLarge, 0, false},
        {"a chunk size beyond 64 bits", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n10000000000000000\r\n",
         Verdict::BodyTooLarge, 0, false},
        {"a chunk size that is no number", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
         Verdict::Malformed, 0, false},
        {"chunk data longer than its size", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nxy\r\n",
         Verdict::Malformed, 0, false},
        {"a trailer that never ends",
         "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n" + QByteArray(100, 't'), Verdict::HeadTooLarge, 0,
         false},
        // A length beside chunks could be read either way: refused, whichever comes first.
        {"a length, then chunks", "PUT / HTTP/1.1\r\nContent-Length:3\r\nTransfer-Encoding:chunked\r\n\r\n",
         Verdict::Malformed, 0, false},
        {"chunks, then a length", "PUT / HTTP/1.1\r\nTransfer-Encoding:Chunked\r\ncontent-length:0\r\n\r\n",
         Verdict::Malformed, 0, false},
        // A refusal after whole requests leaves them counted.
        {"a request, then a length with chunks",
         "GET / HTTP/1.1\r\n\r\nPUT / HTTP/1.1\r\nContent-Length:1\r\nTransfer-Encoding:chunked\r\n\r\n",
         Verdict::Malformed, 1, false},
        {"two requests, then a head too large", "GET /a HTTP/1.1\r\n\r\nGET /b HTTP/1.1\r\n\r\n" + overHead,
         Verdict::HeadTooLarge, 2, false},
    };
    // Every case is run with every piece size and must give the same three results each time.
    for (const Case &c : cases) {
        // The stream is fed whole, byte by byte, in pieces of 2 (which split CR from LF wherever a
        // CRLF starts at an odd offset), and in pieces of 7 that land mid-token.
        for (qsizetype piece : {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(7)}) {
            const Fed fed = feedInPieces(c.stream, piece);
            EXPECT_EQ(fed.verdict, c.verdict) << c.what << ", pieces of " << piece;
            EXPECT_EQ(fed.completed, c.completed) << c.what << ", pieces of " << piece;
            EXPECT_EQ(fed.idle, c.idle) << c.what << ", pieces of " << piece;
        }
    }
}

// Once the framer refuses, it keeps the verdict: a well-formed request fed afterwards is neither
// parsed nor counted.
TEST(RequestFramerTest, AVerdictStands)
{
    RequestFramer framer(kHead, kBody);
    // Content-Length 100 exceeds kBody, which is 16, so the refusal comes from the head alone,
    // before any body byte arrives.
    EXPECT_EQ(framer.feed("POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\n"), Verdict::BodyTooLarge);
    EXPECT_EQ(framer.feed("GET / HTTP/1.1\r\n\r\n"), Verdict::BodyTooLarge);
    EXPECT_EQ(framer.completed(), 0);
}

// ended() becomes true at a completed request that closes the connection. That is a close token in
// any Connection header, matched regardless of case, spacing or position in a comma list, or
// HTTP/1.0 without a keep-alive token. A close token beats keep-alive. "closed" and X-Connection
// do not count.
TEST(RequestFramerTest, EndsAtTheRequestThatClosesTheConnection)
{
    struct Case {
        const char *stream;
        int completed;
        bool ended;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", 1, false},
        {"GET / HTTP/1.1\r\nConnection: close\r\n\r\n", 1, true},
        {"GET / HTTP/1.1\r\nconnection:   CLOSE  \r\n\r\n", 1, true},
        {"GET / HTTP/1.1\r\nConnection: keep-alive, close\r\n\r\n", 1, true},
        {"GET / HTTP/1.1\r\nConnection: TE\r\nConnection: close\r\n\r\n", 1, true},
        {"GET / HTTP/1.1\r\nConnection: closed\r\n\r\n", 1, false},
        {"GET / HTTP/1.1\r\nX-Connection: close\r\n\r\n", 1, false},
        {"GET / HTTP/1.0\r\n\r\n", 1, true},
        {"GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", 1, false},
        {"GET / HTTP/1.0\r\nConnection: TE, keep-alive\r\n\r\n", 1, false},
        {"GET / HTTP/1.0\r\nConnection: keep-alive, close\r\n\r\n", 1, true},
        {"\r\nGET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", 1, false},
        {"POST / HTTP/1.1\r\nConnection: close\r\nContent-Length: 3\r\n\r\nabc", 1, true},
        {"POST / HTTP/1.1\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 1, true},
        // Each request decides for itself, and the closing one is the last:
        // what follows it, however malformed or large, is not read.
        {"GET /a HTTP/1.1\r\nConnection: close\r\n\r\nGET /b HTTP/1.1\r\n\r\n", 1, true},
        {"GET /a HTTP/1.0\r\n\r\nGET /b HTTP/1.1\r\n\r\nGET /c HTTP/1.1\r\n\r\n", 1, true},
        {"GET /a HTTP/1.1\r\nConnection: close\r\n\r\nPOST / HTTP/1.1\r\nContent-Length: 99\r\n\r\n", 1, true},
        {"GET /a HTTP/1.1\r\nConnection: close\r\n\r\nGET /b HTTP/1.1\r\nContent-Length: x\r\n\r\n", 1, true},
        {"GET /a HTTP/1.1\r\n\r\nGET /b HTTP/1.1\r\nConnection: close\r\n\r\n", 2, true},
        {"GET /a HTTP/1.0\r\nConnection: keep-alive\r\n\r\nGET /b HTTP/1.0\r\n\r\n", 2, true},
        // Only a completed request counts, not one only begun.
        {"GET /a HTTP/1.1\r\n\r\nPOST /b HTTP/1.1\r\nConnection: close\r\nContent-Length: 9\r\n\r\nabc", 1, false},
    };
    for (const Case &c : cases) {
        for (const qsizetype piece : {qsizetype(0), qsizetype(1), qsizetype(7)}) {
            // A head limit of 256 lets every head here fit, so the verdict stays Fine.
            RequestFramer framer(kHead * 4, kBody);
            const QByteArray stream(c.stream);
            Verdict verdict = Verdict::Fine;
            // For piece 0 the step is the whole size, so the loop runs once and feeds the entire
            // stream as one slice.
            for (qsizetype at = 0; at < stream.size(); at += piece == 0 ? stream.size() : piece)
                verdict = framer.feed(
                    QByteArrayView(stream).sliced(at, piece == 0 ? stream.size() : qMin(piece, stream.size() - at)));
            // The verdict is Fine even where bytes after the closing request would be refused,
            // because those bytes are never read.
            EXPECT_EQ(verdict, Verdict::Fine) << c.stream << " in pieces of " << piece;
            EXPECT_EQ(framer.completed(), c.completed) << c.stream << " in pieces of " << piece;
            EXPECT_EQ(framer.ended(), c.ended) << c.stream << " in pieces of " << piece;
            // Past the last request there is nothing to wait for.
            if (c.ended) {
                EXPECT_TRUE(framer.idle()) << c.stream << " in pieces of " << piece;
            }
        }
    }
}
