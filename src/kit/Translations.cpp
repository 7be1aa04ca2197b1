/*
 * Makes simplified Chinese the default locale and installs Qt's Chinese catalogues into the
 * application, in place of those an earlier call installed. g_installed keeps the translators so
 * the next call can remove and delete them.
 */
#include "kit/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace kit {

namespace {
QList<QPointer<QTranslator>> g_installed;
}  // namespace

QStringList Translations::catalogues()
{
    // qtbase: the widgets' own menus and dialogs; qtwebengine: the web
    // page's menu entries.
    return {QStringLiteral("qtbase"), QStringLiteral("qtwebengine")};
}

QStringList Translations::install(const QString &folder)
{
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    QLocale::setDefault(chinese);
    // Translators already destroyed elsewhere, for example with the application that parents them,
    // are skipped by the QPointer check.
    for (const QPointer<QTranslator> &old : std::as_const(g_installed)) {
        if (old) {
            QCoreApplication::removeTranslator(old);
            delete old.data();
        }
    }
    g_installed.clear();
    // Without an application object, the locale is still changed and old translators removed, but
    // nothing is loaded.
    if (!QCoreApplication::instance())
        return {};
    const QString dir = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    QStringList installed;
    for (const QString &name : catalogues()) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        // A catalogue that fails to load or install is deleted and left out of the returned list.
        if (translator->load(chinese, name, QStringLiteral("_"), dir) &&
            QCoreApplication::installTranslator(translator)) {
            g_installed.append(translator);
            installed.append(name);
        } else {
            delete translator;
        }
    }
    return installed;
}

}  // namespace kit
