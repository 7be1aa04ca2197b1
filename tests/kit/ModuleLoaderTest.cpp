// Loading the program's own modules: found, or a warning saying why not.
#include "core/HttpTransport.h"
#include "core/ModuleLoader.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Warnings caught while the loader runs; cleared before each case so the count checked below
// belongs to that case alone.
QStringList g_warnings;

// Installed only around the load call; it keeps warning-level messages and lets debug, info and
// critical ones drop.
void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

struct Case {
    const char *name;
    const char *library;
    const char *symbol;
    bool namedFileIsText;  // the variable names a file that is no library
    bool found;
    const char *warningHas;
};

TEST(ModuleLoader, FindsTheModuleOrSaysWhyNot)
{
    // Each case gives the library and entry to ask for, whether the variable names the text file,
    // whether an entry should come back, and a piece the warning must contain; found cases expect
    // no warning, so their empty piece is never checked.
    const Case cases[] = {
        {"the network module", kit::kHttpTransportLibrary, kit::kHttpTransportFactorySymbol, false, true, ""},
        {"a module nowhere", "canyon_nowhere", "entry", false, false, "not found"},
        {"a named file that is no library", "canyon_nowhere", "entry", true, false, "junk.so"},
        {"a module without the entry", kit::kHttpTransportLibrary, "no_such_entry", false, false, "no_such_entry"},
    };
    // A text file named like a shared library, for the case where the variable points at something
    // that is no library.
    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("junk.so"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.namedFileIsText)
            qputenv("CANYON_TEST_MODULE", junk.toLocal8Bit());
        else
            qunsetenv("CANYON_TEST_MODULE");
        g_warnings.clear();
        // The previous handler is put back right after the call, so gtest output and later cases
        // are not caught.
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        const QFunctionPointer entry =
            kit::loadModuleSymbol("CANYON_TEST_MODULE", c.library, c.symbol, "test: cannot load the module");
        qInstallMessageHandler(previous);
        // Unset again so the variable does not carry into later tests.
        qunsetenv("CANYON_TEST_MODULE");
        EXPECT_EQ(entry != nullptr, c.found);
        if (c.found) {
            EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(u'\n').toStdString();
        } else {
            // A failed load must give exactly one warning, starting with the caller's message
            // followed by an opening parenthesis.
            ASSERT_EQ(g_warnings.size(), 1);
            EXPECT_TRUE(g_warnings.first().startsWith(QLatin1String("test: cannot load the module (")))
                << g_warnings.first().toStdString();
            EXPECT_TRUE(g_warnings.first().contains(QLatin1String(c.warningHas))) << g_warnings.first().toStdString();
        }
    }
}

}  // namespace
