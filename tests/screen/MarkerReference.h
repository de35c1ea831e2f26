#pragma once
// The single-player face markers found the plain way, to hold the reader's scan against.

#include <windows.h>

#include <vector>

// Each search of the face patch starts again from the top-left of the area image, and each
// marker is framed in the image before the next search. Takes ownership of hArea; the
// rectangles are in its coordinates moved by (dx, dy).
std::vector<RECT> SearchedFromTheTop(HBITMAP hArea, int dx = 0, int dy = 0);
