#include "toolkit/PixelSearch.h"

#include "toolkit/BitmapPixels.h"
#include "toolkit/DibImage.h"
#include "toolkit/Globals.h"
#include "toolkit/PixelView.h"

#include <emmintrin.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The values a channel may take to match c with a tolerance, tested with one
// subtraction and one unsigned compare.
struct ChannelRange
{
    int lo;
    unsigned span;
    bool Contains(int v) const { return unsigned(v - lo) <= span; }
};

ChannelRange MakeRange(int c, int nTolerance)
{
    long long lo = std::max(0LL, c - static_cast<long long>(nTolerance));
    long long hi = std::min(255LL, c + static_cast<long long>(nTolerance));
    if (hi < lo)
        return {256, 0}; // matches no byte
    return {static_cast<int>(lo), static_cast<unsigned>(hi - lo)};
}

struct ColorRange
{
    ChannelRange b, g, r;
    ColorRange(COLORREF cr, int nTolerance)
        : b(MakeRange(GetBValue(cr), nTolerance)), g(MakeRange(GetGValue(cr), nTolerance)),
          r(MakeRange(GetRValue(cr), nTolerance))
    {
    }
    bool Contains(int blue, int green, int red) const
    {
        return b.Contains(blue) && g.Contains(green) && r.Contains(red);
    }
    bool Contains(RGBQUAD c) const { return Contains(c.rgbBlue, c.rgbGreen, c.rgbRed); }
};

bool SameRgb(RGBQUAD a, RGBQUAD b)
{
    return a.rgbBlue == b.rgbBlue && a.rgbGreen == b.rgbGreen && a.rgbRed == b.rgbRed;
}

// Pixel (x, y) counted from the top.
RGBQUAD TopPixel(const DibImage& image, int x, int y)
{
    return image.GetPixelColor(x, image.GetHeight() - 1 - y);
}

// An indexed haystack: the colours must be equal, the tolerance is not applied.
bool FindExactColors(const DibImage& hay, const DibImage& needle, POINT* pTopLeft)
{
    const int W = hay.GetWidth(), H = hay.GetHeight();
    const int w = needle.GetWidth(), h = needle.GetHeight();
    auto matchesAt = [&](int x, int y) {
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++)
                if (!SameRgb(TopPixel(needle, i, j), TopPixel(hay, x + i, y + j)))
                    return false;
        return true;
    };
    for (int y = 0; y <= H - h; y++)
        for (int x = 0; x <= W - w; x++)
            if (matchesAt(x, y)) {
                *pTopLeft = {x, y};
                return true;
            }
    return false;
}

// Sixteen neighbouring candidates tested together, for the exact search. For one needle
// pixel their sixteen haystack pixels are 48 consecutive bytes, blue, green, red repeated,
// checked at once against the pixel's ranges laid out the same way (a byte is in range
// when byte - lo, wrapped to a byte and less span with saturation, is 0); candidate k passes
// when bytes 3k, 3k + 1 and 3k + 2 all pass, so bit 3k of a mask stands for it. The
// sixteen are left as soon as each of them has failed.
class CandidateBlock
{
public:
    static const int kSize = 16;

    // Three ranges per needle pixel, row after row from the top; they must outlive the block.
    explicit CandidateBlock(const std::vector<ChannelRange>& ranges)
        : m_ranges(ranges), m_pixels(new Lanes[ranges.size() / 3])
    {
    }

    // The first of the sixteen candidates from the one whose top-left pixel is at pTopLeft
    // (rows nStride bytes apart) that matches the w x h needle, or -1.
    int FirstMatch(const uint8_t* pTopLeft, ptrdiff_t nStride, int w, int h)
    {
        const __m128i zero = _mm_setzero_si128();
        uint64_t alive = 0x249249249249; // bits 0, 3, .. 45
        size_t n = 0;
        for (int j = 0; j < h; j++) {
            const uint8_t* p = pTopLeft + j * nStride;
            for (int i = 0; i < w; i++, p += 3, n++) {
                if (n == m_nLaidOut)
                    LayOutNext();
                const Lanes& pixel = m_pixels[n];
                uint64_t passed = 0;
                for (int v = 0; v < 3; v++) {
                    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * v));
                    __m128i over = _mm_subs_epu8(_mm_sub_epi8(bytes, pixel.lo[v]), pixel.span[v]);
                    passed |= uint64_t(_mm_movemask_epi8(_mm_cmpeq_epi8(over, zero))) << (16 * v);
                }
                alive &= passed & (passed >> 1) & (passed >> 2);
                if (!alive)
                    return -1;
            }
        }
        int k = 0;
        while (!(alive >> (3 * k) & 1))
            k++;
        return k;
    }

private:
    struct Lanes
    {
        __m128i lo[3];
        __m128i span[3];
    };

    // Most blocks are left within the needle's first few pixels, so a pixel's lanes are laid
    // out only when a block first reaches it.
    void LayOutNext()
    {
        const ChannelRange* pRange = &m_ranges[3 * m_nLaidOut];
        alignas(16) uint8_t lo[48], span[48];
        for (int k = 0; k < 48; k++) {
            lo[k] = static_cast<uint8_t>(pRange[k % 3].lo);
            span[k] = static_cast<uint8_t>(pRange[k % 3].span);
        }
        Lanes& lanes = m_pixels[m_nLaidOut++];
        for (int v = 0; v < 3; v++) {
            lanes.lo[v] = _mm_load_si128(reinterpret_cast<const __m128i*>(lo + 16 * v));
            lanes.span[v] = _mm_load_si128(reinterpret_cast<const __m128i*>(span + 16 * v));
        }
    }

    const std::vector<ChannelRange>& m_ranges;
    std::unique_ptr<Lanes[]> m_pixels; // the needle's pixels in the ranges' order
    size_t m_nLaidOut = 0;             // how many of them are laid out
};

// A 24-bit haystack: a candidate is left at the mismatch that exceeds the budget, and a
// pixel at its first channel out of g_nMatchTolerance. The pixels of an indexed needle
// must equal the haystack's exactly, with no budget.
bool FindInTolerance(const PixelView& hay, const DibImage& needle, int nBudget, POINT* pTopLeft)
{
    const int W = hay.nWidth, H = hay.nHeight;
    const int w = needle.GetWidth(), h = needle.GetHeight();
    const int nTolerance = needle.IsIndexed() ? 0 : g_nMatchTolerance;
    if (needle.IsIndexed())
        nBudget = 0;

    // The needle's colours as ranges, row after row from the top, blue, green, red.
    ChannelRange byteRanges[256];
    for (int v = 0; v < 256; v++)
        byteRanges[v] = MakeRange(v, nTolerance);
    std::vector<ChannelRange> ranges(3 * size_t(w) * h);
    PixelView needleRows;
    const bool bRows = ViewImage(needle, &needleRows);
    ChannelRange* pRange = ranges.data();
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++, pRange += 3) {
            const RGBQUAD c = bRows ? RGBQUAD{} : TopPixel(needle, i, j);
            const uint8_t* p = bRows ? needleRows.Row(j) + 3 * i : &c.rgbBlue;
            pRange[0] = byteRanges[p[0]];
            pRange[1] = byteRanges[p[1]];
            pRange[2] = byteRanges[p[2]];
        }

    auto matchesAt = [&](const uint8_t* pTopLeft) {
        int nMisses = 0;
        const ChannelRange* pRange = ranges.data();
        for (int j = 0; j < h; j++) {
            const uint8_t* p = pTopLeft + j * hay.nStride;
            for (int i = 0; i < w; i++, p += 3, pRange += 3) {
                bool bMatch =
                    pRange[0].Contains(p[0]) && pRange[1].Contains(p[1]) && pRange[2].Contains(p[2]);
                if (!bMatch && ++nMisses > nBudget)
                    return false;
            }
        }
        return true;
    };

    // Blocks of sixteen where their 48 bytes lie inside the row; one by one after that.
    // A negative tolerance has no byte range, so it goes one by one too.
    const int nCandidates = W - w + 1;
    const bool bBlocks = nBudget == 0 && nTolerance >= 0 && nCandidates >= CandidateBlock::kSize;
    CandidateBlock block(ranges);
    for (int y = 0; y <= H - h; y++) {
        const uint8_t* pRow = hay.Row(y);
        int x = 0;
        for (; bBlocks && x + CandidateBlock::kSize <= nCandidates; x += CandidateBlock::kSize) {
            int k = block.FirstMatch(pRow + 3 * x, hay.nStride, w, h);
            if (k >= 0) {
                *pTopLeft = {x + k, y};
                return true;
            }
        }
        for (; x < nCandidates; x++)
            if (matchesAt(pRow + 3 * x)) {
                *pTopLeft = {x, y};
                return true;
            }
    }
    return false;
}

// The result is the centre of the top-left point, the right or lower pixel of an even middle pair.
bool ReportCentre(bool bFound, POINT topLeft, const DibImage& needle, POINT* pPoint)
{
    if (bFound) {
        pPoint->x = topLeft.x + needle.GetWidth() / 2;
        pPoint->y = topLeft.y + needle.GetHeight() / 2;
    }
    return bFound;
}

// Rounded to float before truncation, so that 29 percent of 100 pixels gives 29, not 28.
int MismatchBudget(const DibImage& needle, int nPercent)
{
    int32_t nArea = static_cast<int32_t>(needle.GetWidth() * needle.GetHeight());
    return static_cast<int>(static_cast<float>(nPercent / 100.0 * nArea));
}

// An indexed haystack, searched colour by colour.
bool FindInIndexed(const DibImage& hay, const DibImage& needle, POINT* pPoint)
{
    if (!needle.GetBits() || needle.GetWidth() > hay.GetWidth() || needle.GetHeight() > hay.GetHeight())
        return false;
    POINT topLeft;
    return ReportCentre(FindExactColors(hay, needle, &topLeft), topLeft, needle, pPoint);
}

} // namespace

bool FindImageInView(const PixelView& hay, const DibImage& needle, POINT* pPoint, int nPercent)
{
    const int w = needle.GetWidth(), h = needle.GetHeight();
    if (!needle.GetBits() || hay.nWidth <= 0 || hay.nHeight <= 0 || w > hay.nWidth || h > hay.nHeight)
        return false;
    POINT topLeft;
    return ReportCentre(FindInTolerance(hay, needle, MismatchBudget(needle, nPercent), &topLeft), topLeft,
                        needle, pPoint);
}

bool FindImageInBitmap(HBITMAP hHaystack, const DibImage& needle, POINT* pPoint, int nPercent)
{
    BitmapPixels hay;
    if (!hay.Load(hHaystack))
        return false;
    if (const PixelView* pView = hay.View())
        return FindImageInView(*pView, needle, pPoint, nPercent);
    return FindInIndexed(hay.Image(), needle, pPoint);
}

bool FindBitmap(HBITMAP hHaystack, HBITMAP hNeedle, POINT* pPoint)
{
    return FindBitmapFuzzy(hHaystack, hNeedle, pPoint, 0);
}

bool FindBitmapFuzzy(HBITMAP hHaystack, HBITMAP hNeedle, POINT* pPoint, int nPercent)
{
    DibImage needle;
    if (!needle.CreateFromHBITMAP(hNeedle))
        return false;
    return FindImageInBitmap(hHaystack, needle, pPoint, nPercent);
}

bool FindBitmapInBitmap(HBITMAP hHaystack, HBITMAP hNeedle, POINT* pPoint)
{
    return FindBitmap(hHaystack, hNeedle, pPoint);
}

bool FindColor(HBITMAP hBitmap, COLORREF cr, POINT* pPoint, int x1, int y1, int x2, int y2, int nMode,
               int nDirection, bool bInclusive)
{
    if (bInclusive) {
        x2++;
        y2++;
    }
    BitmapPixels pixels;
    pixels.Load(hBitmap);
    const PixelView* pView = pixels.View();
    const DibImage& image = pixels.Image();
    const int W = pView ? pView->nWidth : image.GetBits() ? image.GetWidth() : 0;
    const int H = pView ? pView->nHeight : image.GetBits() ? image.GetHeight() : 0;
    x1 = std::min(x1, W);
    y1 = std::min(y1, H);
    x2 = std::min(x2, W);
    y2 = std::min(y2, H);
    if (x1 == W || y1 == H)
        return false;
    // Callers pass non-negative starts; clamping keeps a stray one from reading before the rows.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    *pPoint = {-1, -1};

    const ColorRange range(cr, g_nMatchTolerance);
    const RGBQUAD color = DibImage::RGBtoRGBQUAD(cr);
    auto matches = [&](int x, int y) {
        if (!pView)
            return SameRgb(TopPixel(image, x, y), color);
        const uint8_t* p = pView->Row(y) + 3 * x;
        return range.Contains(p[0], p[1], p[2]);
    };
    auto firstInColumns = [&](int xStart, int xEnd, int xStep) {
        for (int x = xStart; x != xEnd; x += xStep)
            for (int y = y1; y < y2; y++)
                if (matches(x, y)) {
                    *pPoint = {x, y};
                    return;
                }
    };
    auto firstInRows = [&](int yStart, int yEnd, int yStep) {
        for (int y = yStart; y != yEnd; y += yStep)
            for (int x = x1; x < x2; x++)
                if (matches(x, y)) {
                    *pPoint = {x, y};
                    return;
                }
    };

    if (x1 < x2 && y1 < y2) {
        if (nMode == 0 && nDirection == 0)
            firstInColumns(x1, x2, 1);
        else if (nMode == 0 && nDirection == 1)
            firstInColumns(x2 - 1, x1 - 1, -1);
        else if (nMode == 1 && nDirection == 0)
            firstInRows(y1, y2, 1);
        else if (nMode == 1 && nDirection == 1)
            firstInRows(y2 - 1, y1 - 1, -1);
    }
    return pPoint->x != -1;
}

int CountColorInView(const PixelView& view, COLORREF cr, int nTolerance)
{
    const ColorRange range(cr, nTolerance);
    int nCount = 0;
    for (int y = 0; y < view.nHeight; y++) {
        const uint8_t* p = view.Row(y);
        for (int x = 0; x < view.nWidth; x++, p += 3)
            nCount += range.Contains(p[0], p[1], p[2]);
    }
    return nCount;
}

namespace {

// Calls f(matched, x, y, row) for every pixel of the image, y in storage order; the count of matches.
template <class F> int ForEachMatch(const DibImage& image, COLORREF cr, int nTolerance, F f)
{
    const ColorRange range(cr, nTolerance);
    const int W = image.GetWidth(), H = image.GetHeight();
    int nCount = 0;
    for (int y = 0; y < H; y++) {
        uint8_t* pRow = image.GetBits(y);
        for (int x = 0; x < W; x++) {
            bool bMatch = image.IsIndexed() ? range.Contains(image.GetPixelColor(x, y))
                                            : range.Contains(pRow[3 * x], pRow[3 * x + 1], pRow[3 * x + 2]);
            nCount += bMatch;
            f(bMatch, x, y, pRow);
        }
    }
    return nCount;
}

} // namespace

int CountColor(HBITMAP hBitmap, COLORREF cr, int nTolerance)
{
    BitmapPixels pixels;
    if (!pixels.Load(hBitmap))
        return 0;
    if (const PixelView* pView = pixels.View())
        return CountColorInView(*pView, cr, nTolerance);
    return ForEachMatch(pixels.Image(), cr, nTolerance, [](bool, int, int, uint8_t*) {});
}

bool BinarizeBitmap(HBITMAP hSource, COLORREF cr, COLORREF crOther, HBITMAP* phInOut, int nTolerance)
{
    DibImage image;
    if (!image.CreateFromHBITMAP(hSource))
        return false;
    const RGBQUAD colors[2] = {DibImage::RGBtoRGBQUAD(crOther), DibImage::RGBtoRGBQUAD(cr)};
    int nMatched = ForEachMatch(image, cr, nTolerance, [&](bool bMatch, int x, int y, uint8_t* pRow) {
        const RGBQUAD& c = colors[bMatch];
        if (image.IsIndexed()) {
            image.SetPixelColor(x, y, c);
        } else {
            pRow[3 * x] = c.rgbBlue;
            pRow[3 * x + 1] = c.rgbGreen;
            pRow[3 * x + 2] = c.rgbRed;
        }
    });
    if (*phInOut == hSource)
        DeleteObject(hSource);
    *phInOut = image.MakeBitmap(nullptr);
    return nMatched > 0;
}
