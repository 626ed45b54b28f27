// The tool buttons' icons, read from the glyph PNGs built into the program.
#include "windows/main/ToolGlyphs.h"

#include <QPixmap>
#include <QString>

QIcon toolIcon(int n) {
    return {QPixmap(QStringLiteral(":/glyphs/tool%1.png").arg(n))};
}
