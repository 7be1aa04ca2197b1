#pragma once

class QWebEngineView;

namespace kit::webview {

// Leaves a web page only what the phone app offers: no scrollbars, a menu
// with copying (and, in a form field, cutting, pasting and selecting) inside
// the window or none at all, media controls without a download entry, and
// no downloads at all.
void limitToPhone(QWebEngineView *view);

}  // namespace kit::webview
