#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

// Passwords as the sample server keeps them: PBKDF2-HMAC-SHA256 with a random
// 16-byte salt per password. A record holds "salt", "hash" (both base64) and
// "iterations", so records made with an older count still check.
namespace PasswordHash {

// One setting for every new record. Every test that starts a server hashes the
// seeded users, so it is kept at a count that stays quick there; records keep
// their own count, so raising it later leaves kept accounts working.
constexpr int kIterations = 10000;

QJsonObject make(const QString &password, int iterations = kIterations);
// Whether `password` is the one `record` was made from. A record that is not
// well formed matches nothing.
bool matches(const QJsonObject &record, const QString &password);
// Compares without stopping at the first difference, so the time taken does
// not tell how much of a secret was right.
bool equalInConstantTime(QByteArrayView a, QByteArrayView b);

}  // namespace PasswordHash
