/*
 * Keeps the last set string in the process and also writes it to the system clipboard when a GUI
 * application exists. If the clipboard does not read back what was written, reads use the kept
 * copy until a later write succeeds.
 */
#include "kit/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kit {

namespace {
QString g_fallback;
bool g_clipboardWorks = true;

QClipboard *clipboard()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
}  // namespace

void Pasteboard::setString(const QString &text)
{
    g_fallback = text;
    QClipboard *c = clipboard();
    if (!c) {
        g_clipboardWorks = false;
        return;
    }
    c->setText(text);
    g_clipboardWorks = c->text() == text;
}

QString Pasteboard::string()
{
    QClipboard *c = clipboard();
    if (c && g_clipboardWorks)
        return c->text();
    return g_fallback;
}

}  // namespace kit
