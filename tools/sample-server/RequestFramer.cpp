#include "RequestFramer.h"

#include <QList>

#include <algorithm>

namespace {
// Longest chunk-size line (hex size and extensions) followed.
constexpr qsizetype kMaxChunkLine = 1024;

// Where an empty line ends in `head` (a LF, an optional CR, a LF), searching
// from `from`; -1 if none yet.
qsizetype emptyLineEnd(const QByteArray &head, qsizetype from)
{
    for (qsizetype i = qMax<qsizetype>(from, 0); i < head.size(); ++i) {
        if (head.at(i) != '\n')
            continue;
        if (i + 1 < head.size() && head.at(i + 1) == '\n')
            return i + 2;
        if (i + 2 < head.size() && head.at(i + 1) == '\r' && head.at(i + 2) == '\n')
            return i + 3;
    }
    return -1;
}

bool digitsOnly(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Whether a request with this request line and these Connection header
// values lets the connection stay open after its answer.
bool keepsAlive(QByteArrayView requestLine, const QList<QByteArray> &connectionValues)
{
    const QByteArray line = requestLine.toByteArray().trimmed();
    const QByteArray version = line.mid(line.lastIndexOf(' ') + 1);
    bool close = false;
    bool keepAlive = false;
    for (const QByteArray &value : connectionValues) {
        for (const QByteArray &token : value.split(',')) {
            const QByteArray t = token.trimmed().toLower();
            close = close || t == "close";
            keepAlive = keepAlive || t == "keep-alive";
        }
    }
    if (close)
        return false;
    // HTTP/1.1 and later 1.x stay open by default; 1.0 and older only when asked.
    if (version.startsWith("HTTP/1.") && version != "HTTP/1.0")
        return true;
    return version == "HTTP/1.0" && keepAlive;
}
}  // namespace

RequestFramer::RequestFramer(qint64 maxHeadBytes, qint64 maxBodyBytes)
    : m_maxHead(maxHeadBytes), m_maxBody(maxBodyBytes)
{
}

RequestFramer::Verdict RequestFramer::fail(Verdict verdict)
{
    m_state = State::Failed;
    m_failure = verdict;
    m_line.clear();
    return verdict;
}

void RequestFramer::requestComplete()
{
    ++m_completed;
    m_state = m_keepsAlive ? State::Head : State::Ended;
    m_line.clear();
    m_remaining = 0;
    m_bodyBytes = 0;
    m_trailerBytes = 0;
}

RequestFramer::Verdict RequestFramer::headComplete()
{
    qint64 length = -1;
    bool chunked = false;
    const QList<QByteArray> lines = m_line.split('\n');
    QList<QByteArray> connection;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "connection") {
            connection.append(value);
        } else if (name == "transfer-encoding") {
            chunked = chunked || value.toLower().contains("chunked");
        } else if (name == "content-length") {
            if (!digitsOnly(value))
                return fail(Verdict::Malformed);
            bool ok = false;
            const qint64 n = value.toLongLong(&ok);
            if (!ok)
                return fail(Verdict::BodyTooLarge);  // more digits than 64 bits hold
            if (length >= 0 && n != length)
                return fail(Verdict::Malformed);
            length = n;
        }
    }
    // Empty lines before the request line are allowed and skipped.
    const auto requestLine = std::find_if(lines.cbegin(), lines.cend(),
                                          [](const QByteArray &l) { return !l.trimmed().isEmpty(); });
    // Both framings at once could be read either way by whatever sits
    // between client and server (request smuggling): refused, as HTTP/1.1
    // allows a server to.
    if (chunked && length >= 0)
        return fail(Verdict::Malformed);
    m_keepsAlive = requestLine != lines.cend() && keepsAlive(*requestLine, connection);
    m_line.clear();
    if (chunked) {
        m_state = State::ChunkSize;
        return Verdict::Fine;
    }
    if (length > m_maxBody)
        return fail(Verdict::BodyTooLarge);
    if (length <= 0) {
        requestComplete();
        return Verdict::Fine;
    }
    m_state = State::Body;
    m_remaining = length;
    return Verdict::Fine;
}

RequestFramer::Verdict RequestFramer::feed(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        switch (m_state) {
        case State::Failed:
            return m_failure;
        case State::Ended:
            return Verdict::Fine;
        case State::Head: {
            // Only up to one byte past the limit is kept.
            const qsizetype room = qsizetype(m_maxHead) + 1 - m_line.size();
            const qsizetype take = qMin(room, bytes.size() - at);
            const qsizetype searchFrom = m_line.size() - 2;
            m_line.append(bytes.sliced(at, take));
            const qsizetype end = emptyLineEnd(m_line, searchFrom);
            if (end < 0) {
                if (m_line.size() > m_maxHead)
                    return fail(Verdict::HeadTooLarge);
                at += take;
                break;
            }
            // Bytes past the empty line belong to the body or the next request.
            if (end > m_maxHead)
                return fail(Verdict::HeadTooLarge);
            at += take - (m_line.size() - end);
            m_line.truncate(end);
            if (const Verdict v = headComplete(); v != Verdict::Fine)
                return v;
            break;
        }
        case State::Body:
        case State::ChunkData: {
            const qint64 take = qMin<qint64>(m_remaining, bytes.size() - at);
            at += take;
            m_remaining -= take;
            if (m_remaining > 0)
                break;
            if (m_state == State::Body)
                requestComplete();
            else
                m_state = State::ChunkDataEnd;
            break;
        }
        case State::ChunkDataEnd: {
            // The line break after a chunk's data.
            const char c = bytes.at(at++);
            if (c == '\n')
                m_state = State::ChunkSize;
            else if (c != '\r')
                return fail(Verdict::Malformed);
            break;
        }
        case State::ChunkSize: {
            const char c = bytes.at(at++);
            if (c != '\n') {
                m_line.append(c);
                if (m_line.size() > kMaxChunkLine)
                    return fail(Verdict::Malformed);
                break;
            }
            const QByteArray hex = m_line.split(';').first().trimmed();
            m_line.clear();
            bool ok = !hex.isEmpty() && hex.size() <= 15;  // 15 hex digits always fit in 64 bits
            const qint64 size = ok ? hex.toLongLong(&ok, 16) : 0;
            if (!ok || size < 0)
                return fail(hex.size() > 15 ? Verdict::BodyTooLarge : Verdict::Malformed);
            if (size == 0) {
                m_state = State::Trailer;
                break;
            }
            if (size > m_maxBody - m_bodyBytes)
                return fail(Verdict::BodyTooLarge);
            m_bodyBytes += size;
            m_remaining = size;
            m_state = State::ChunkData;
            break;
        }
        case State::Trailer: {
            // Trailer fields, then an empty line.
            const char c = bytes.at(at++);
            if (++m_trailerBytes > m_maxHead)
                return fail(Verdict::HeadTooLarge);
            if (c != '\n') {
                if (c != '\r' || !m_line.isEmpty())
                    m_line.append(c);
                break;
            }
            const bool empty = m_line.isEmpty();
            m_line.clear();
            if (empty)
                requestComplete();
            break;
        }
        }
    }
    return m_state == State::Failed ? m_failure : Verdict::Fine;
}
