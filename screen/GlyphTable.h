#pragma once
// Written by tools/gen_art.py; change the generator and run it again instead of editing.

// The text recogniser's glyph table: four sets (ids 2001, 2004, 2005, 2006), each its id, its
// threshold in percent and 0, then run-length coded glyph records each ending in its character
// code, then the end mark 2000.
constexpr int kGlyphTableSize = 5579;
extern const int g_nGlyphTable[kGlyphTableSize];
