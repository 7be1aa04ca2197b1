#pragma once

#include "SampleContext.h"
#include "SampleReply.h"
#include "SampleRequest.h"

// The account server (sign-in, registration) and the forum's password reset.
class AccountRoutes {
public:
    static SampleReply signIn(const SampleRequest &request, SampleContext &context);
    static SampleReply registration(const SampleRequest &request, SampleContext &context);
    static SampleReply passwordReset(const SampleRequest &request, SampleContext &context);

    // md5hex(md5hex(key) + t), written out here on its own so the app's
    // signing is checked against an independent implementation.
    static QString expectedSignature(const QString &key, const QString &seconds);
    static bool signatureValid(const SampleRequest &request, const SampleContext &context);
};
