// TColor to Qt colours.
#include "platform/qt/QtColors.h"

#include <QGuiApplication>
#include <QPalette>

using namespace kv;

QRgb rgbOf(TColor color) {
    // System colours come from the current palette: clInfoBk maps to the tooltip background, and
    // every other system colour to the window background.
    if (isSystemColor(color)) {
        const QPalette palette = QGuiApplication::palette();
        const QPalette::ColorRole role =
            color == clInfoBk ? QPalette::ToolTipBase : QPalette::Window;
        return palette.color(role).rgb();
    }
    return qRgb(redOf(color), greenOf(color), blueOf(color));
}
