// The tool buttons' 29 x 29 glyphs, drawn in code on the light grey glyph background.
#pragma once

#include <QIcon>
#include <QImage>

// The glyph of tool button n (1..4) as drawn, background included.
QImage toolGlyph(int n);

// The glyph as the button shows it: the colour of its bottom-left pixel is transparent.
QIcon toolIcon(int n);
