#pragma once

#include <QString>
#include <optional>

namespace kit {

// Secrets (the saved password) by key. Backed by the desktop keyring over
// the Secret Service when one runs and really stores (a value is written and
// read back first); otherwise by a file readable only by the user (0600) in
// the user's data folder. A secret a keyless run left in the file moves into
// the keyring when one works; removing a secret removes it from both.
class SecureStore {
public:
    enum class Backend { Keyring, File };

    static SecureStore &instance();
    // Tests pick the backend and file; resets the shared instance.
    static void configure(Backend backend, const QString &filePath = {});
    static bool keyringAvailable();

    Backend backend() const { return m_backend; }
    std::optional<QString> read(const QString &key) const;
    bool write(const QString &key, const QString &secret);
    bool remove(const QString &key);

private:
    SecureStore(Backend backend, const QString &filePath);

    Backend m_backend;
    QString m_filePath;
};

}  // namespace kit
