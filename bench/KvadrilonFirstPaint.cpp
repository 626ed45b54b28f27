// Kvadrilon's own program entry, linked in unchanged, ending after the first paint of the main
// window, for measuring start-up from outside.
#include "QuitAfterFirstPaint.h"

#include <QCoreApplication>

namespace {

// Runs as the entry makes its application object, before the window exists.
void quitAfterFirstPaint() {
    new QuitAfterFirstPaint;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitAfterFirstPaint)
