#pragma once

#include "kit/ImageViewer.h"
#include "kit/WebView.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

// A tap on a ".jpg" picture of a web page opens it in a full-screen viewer;
// the page takes no touches until the viewer has closed.
class TLArticlePictureTap : public QObject {
    Q_OBJECT
public:
    explicit TLArticlePictureTap(kit::WebView *web, QObject *parent = nullptr);

    // Made on first use.
    kit::ImageViewer *imageViewer() const { return m_viewer; }
    // A tap on the page at `point` (web view coordinates).
    void handleSingleTap(const QPointF &point);

    // The script that asks the picture address under a point; numbers in the
    // C locale, whatever the user's locale.
    static QString pictureScript(const QPointF &point);
    // The picture a script result names: an http(s) address holding ".jpg",
    // else an empty URL.
    static QUrl pictureAddress(const QVariant &scriptResult);

signals:
    void viewerMade(kit::ImageViewer *viewer);

private:
    void showPicture(const QUrl &address);

    QPointer<kit::WebView> m_web;
    QPointer<kit::ImageViewer> m_viewer;
};
