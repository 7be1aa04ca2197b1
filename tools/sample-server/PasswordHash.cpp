/*
 * Makes and checks salted PBKDF2 password records. make() draws a fresh salt and stores it with
 * the derived key and the iteration count. matches() derives again with the record's own salt and
 * count and compares in constant time.
 */
#include "PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Bounds the work a record read from a file can ask for.
constexpr int kMaxIterations = 10000000;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kHashBytes);
}
}  // namespace

QJsonObject PasswordHash::make(const QString &password, int iterations)
{
    // Four 32-bit words give the 16 salt bytes from the system generator.
    quint32 words[kSaltBytes / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray salt(reinterpret_cast<const char *>(words), kSaltBytes);
    return QJsonObject{{QStringLiteral("salt"), QString::fromLatin1(salt.toBase64())},
                       {QStringLiteral("hash"), QString::fromLatin1(derive(password, salt, iterations).toBase64())},
                       {QStringLiteral("iterations"), iterations}};
}

bool PasswordHash::matches(const QJsonObject &record, const QString &password)
{
    const QByteArray salt = QByteArray::fromBase64(record.value(QStringLiteral("salt")).toString().toLatin1());
    const QByteArray hash = QByteArray::fromBase64(record.value(QStringLiteral("hash")).toString().toLatin1());
    const int iterations = record.value(QStringLiteral("iterations")).toInt();
    // Checking sizes and the count before deriving keeps a malformed record from asking for
    // unbounded work; a zero or missing count fails here.
    if (salt.size() != kSaltBytes || hash.size() != kHashBytes || iterations < 1 || iterations > kMaxIterations)
        return false;
    return equalInConstantTime(derive(password, salt, iterations), hash);
}

bool PasswordHash::equalInConstantTime(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    // Differences are ORed into one byte, so every byte is visited whatever its position; unequal
    // lengths return at once.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
