// The tool buttons' 29 x 29 glyphs: drawn in code on the light grey glyph background when the
// program is built, and shown from the PNGs made of them then.
#pragma once

#include <QIcon>
#include <QImage>

// The glyph of tool button n (1..4) as drawn, background included.
QImage toolGlyph(int n);

// The glyph as the button shows it: the colour of its bottom-left pixel is transparent. The build
// saves it as the PNG the button shows.
QImage toolGlyphShown(int n);

// The button's icon from the PNG saved at build time: drawing the glyphs at every start cost the
// start-up's peak memory more than reading them.
QIcon toolIcon(int n);
