#pragma once
// Template and colour searches on bitmaps. Coordinates are top-down (y = 0 is the top
// row); rectangles are inclusive; results are centre points. A pixel of a 24-bit image
// matches a colour when blue, green and red each differ by at most the tolerance; the
// searches take it from g_nMatchTolerance, counting and binarising as an argument.

#include <windows.h>

class DibImage;
struct PixelView;

bool FindBitmap(HBITMAP hHaystack, HBITMAP hNeedle, POINT* pPoint);
// Accepts up to nPercent of the needle's pixels mismatching.
bool FindBitmapFuzzy(HBITMAP hHaystack, HBITMAP hNeedle, POINT* pPoint, int nPercent);
bool FindBitmapInBitmap(HBITMAP hHaystack, HBITMAP hNeedle, POINT* pPoint);

// mode 0 keeps the leftmost (direction 0) or rightmost (1) match, topmost among equals;
// mode 1 keeps the first match of the first row from the top (0) or the bottom (1).
bool FindColor(HBITMAP hBitmap, COLORREF cr, POINT* pPoint, int x1, int y1, int x2, int y2, int nMode,
               int nDirection, bool bInclusive);
int CountColor(HBITMAP hBitmap, COLORREF cr, int nTolerance);
// Matching pixels become cr, the others crOther. When *phInOut is hSource the source is
// replaced; either way *phInOut receives the new bitmap.
bool BinarizeBitmap(HBITMAP hSource, COLORREF cr, COLORREF crOther, HBITMAP* phInOut, int nTolerance);

// The searches above on pixels at hand, the needle already an image: a percent of 0 is the
// exact search. The point is relative to the haystack.
bool FindImageInView(const PixelView& hay, const DibImage& needle, POINT* pPoint, int nPercent);
bool FindImageInBitmap(HBITMAP hHaystack, const DibImage& needle, POINT* pPoint, int nPercent);
int CountColorInView(const PixelView& view, COLORREF cr, int nTolerance);
