/*
 * Registers a handler with StoredFile that, when a file is moved aside, shows an alert over the
 * host naming both files by file name.
 */
#include "screen/StoredFileNotice.h"

#include "core/StoredFile.h"
#include "kit/Alert.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

void installStoredFileNotice(QWidget *host)
{
    QPointer<QWidget> guard(host);
    kit::StoredFile::setMovedAsideHandler([guard](const QString &path, const QString &movedTo) {
        // The host may be destroyed before a file is moved aside; the QPointer is then null and no
        // alert shows.
        if (!guard)
            return;
        kit::Alert::show(guard, QStringLiteral("提示"),
                         QStringLiteral("已保存的数据无法读取（%1），已将其另存为 %2。")
                             .arg(QFileInfo(path).fileName(), QFileInfo(movedTo).fileName()),
                         {QStringLiteral("确定")});
    });
}
