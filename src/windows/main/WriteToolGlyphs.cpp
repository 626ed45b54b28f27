// Saves the tool buttons' glyphs as shown, tool1.png to tool4.png, into the folder it is given;
// the build runs it and builds the PNGs into the window.
#include "windows/main/ToolGlyphs.h"

#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: write_tool_glyphs FOLDER\n", stderr);
        return 2;
    }
    for (int n = 1; n <= 4; ++n) {
        const QString file =
            QStringLiteral("%1/tool%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(n);
        if (!toolGlyphShown(n).save(file, "PNG")) {
            std::fprintf(stderr, "write_tool_glyphs: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
