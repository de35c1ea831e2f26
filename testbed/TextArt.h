#pragma once
// Text on the table: captions, labels and score-card figures in a small pixel font of the
// table's own, and result texts in the glyphs of the recogniser's table, so that the
// reader reads back exactly what the table wrote.

#include "testbed/PageCanvas.h"
#include "testbed/Scene.h"

#include <string>

// Width in pixels of a text in the pixel font (3 x 5 glyphs, one column apart) at a scale.
int PixelTextWidth(const std::string& text, int scale);
void DrawPixelText(PageCanvas& canvas, const Label& label);

// Width and height of a text drawn with a glyph set; (0,0) when the set lacks a character.
SIZE GlyphTextSize(const std::string& text, int glyphSet);
void DrawGlyphText(PageCanvas& canvas, const GlyphText& text);
