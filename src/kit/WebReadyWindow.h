#pragma once

class QWidget;

namespace kit {

// Web content is drawn through the GPU. A top-level window first shown
// without a GL surface is made anew when the first web view joins it: a
// black frame, and input already queued for the old native window lost.
// Call before `topLevel` is first shown, with Qt::AA_ShareOpenGLContexts set
// before the application object; on platforms without windows (offscreen,
// minimal) it does nothing.
void prepareWindowForWebContent(QWidget *topLevel);

}  // namespace kit
