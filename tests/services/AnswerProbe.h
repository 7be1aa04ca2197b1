#pragma once

#include "core/RunLoop.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <gtest/gtest.h>

// Catches one comment-service answer and checks it came after the call
// had returned, never inside it.
class AnswerProbe {
public:
    template <class Call>
    static AnswerProbe run(Call call)
    {
        AnswerProbe probe;
        call([&probe](int status, const QString &json) {
            probe.arrived = true;
            probe.status = status;
            probe.text = json;
            probe.json = QJsonDocument::fromJson(json.toUtf8()).object();
        });
        EXPECT_FALSE(probe.arrived) << "answered inside the call";
        kit::RunLoop::flush();
        EXPECT_TRUE(probe.arrived) << "no answer";
        return probe;
    }

    bool arrived = false;
    int status = -1;
    QString text;
    QJsonObject json;
};
