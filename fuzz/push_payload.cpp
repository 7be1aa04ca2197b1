// A push payload as it arrives on the command line or through the relay.
#include "app/TLPushInbox.h"
#include "services/PushLaunch.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString message;
    if (const auto payload = PushLaunch::parsePayload(text, &message)) {
        (void)PushLaunch::launchOptions(*payload);
        // What the banner shows and what a tap would open.
        (void)TLPushInbox::alertText(*payload);
        (void)TLPushInbox::payloadText(*payload, QStringLiteral("aid"));
        (void)TLPushInbox::payloadText(*payload, QStringLiteral("url"));
    }
    return 0;
}
