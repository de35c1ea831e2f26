#pragma once
// Paints a scene onto the page canvas: patches, single-player dice, template pictures,
// pixel-font labels and glyph texts, in that order.

#include "testbed/Artwork.h"
#include "testbed/PageCanvas.h"
#include "testbed/Scene.h"

void PaintScene(PageCanvas& canvas, Artwork& artwork, const Scene& scene);
