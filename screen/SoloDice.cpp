// Single-player dice: each die found by patches of its face colour, its value by counting
// its pips.

#include "screen/AreaImage.h"
#include "screen/DieFaces.h"
#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "toolkit/Geometry.h"

namespace {

const WORD kCentrePipWide = 220; // 4 x 3 of pip ink
const WORD kCentrePipTall = 221; // 3 x 4 of pip ink
const int kMinFaceSize = 15;     // right - left and bottom - top of a face box

const COLORREF kPipInk = RGB(15, 16, 5);
const int kPipInkTolerance = 70;
const int kCentrePipMinInk = 16;
const int kCentrePipMaxInk = 44;
const int kCentrePipTolerance = 70;
// The wild die's grey star fills the centre square.
const COLORREF kStarGrey = RGB(50, 48, 46);
const int kStarGreyTolerance = 20;
const int kWildMinGrey = 51;

struct PipColor
{
    COLORREF cr;
    int nTolerance;
};
// Core, rim and edge of a pip; the ranges do not overlap, so no pixel is listed twice.
const PipColor kPipColors[] = {{RGB(27, 24, 12), 3}, {RGB(41, 38, 25), 3}, {RGB(45, 46, 32), 4}};
const int kPipLink = 7;

const COLORREF kWhite = RGB(255, 255, 255);

// Whether the centre square holds a centre pip: the right amount of ink and one of the two
// pip forms.
bool HasCentrePip(const AreaImage& image, const RECT& rcSquare, int nInk)
{
    if (nInk < kCentrePipMinInk || nInk > kCentrePipMaxInk)
        return false;
    POINT p;
    for (WORD nId : {kCentrePipWide, kCentrePipTall}) {
        if (image.FindTemplate(TemplateImage(nId), rcSquare, kCentrePipTolerance, p))
            return true;
    }
    return false;
}

// The box in two colours: the pip colour where a pixel matches it, white elsewhere.
void Binarize(const AreaImage& image, const RECT& rcBox, const PipColor& pip, DibImage& out)
{
    const int w = rcBox.right - rcBox.left + 1, h = rcBox.bottom - rcBox.top + 1;
    out.Create(w, h, 24, DIB_TYPE_NONE);
    for (int y = 0; y < h; y++) {
        uint8_t* p = out.GetBits(h - 1 - y);
        for (int x = 0; x < w; x++, p += 3) {
            const COLORREF cr =
                image.Matches(rcBox.left + x, rcBox.top + y, pip.cr, pip.nTolerance) ? pip.cr : kWhite;
            p[0] = GetBValue(cr);
            p[1] = GetGValue(cr);
            p[2] = GetRValue(cr);
        }
    }
}

// The pip pixels of the die box, colour by colour, each colour's in reading order.
std::vector<POINT> CollectPipPixels(const AreaImage& image, const RECT& rcFace)
{
    RECT rcBox = rcFace;
    InflateRect(&rcBox, kSoloDieMargin, kSoloDieMargin);
    std::vector<POINT> pixels;
    for (const PipColor& pip : kPipColors) {
        DibImage twoColour;
        Binarize(image, rcBox, pip, twoColour);
        CollectPixelsNotColor(twoColour, kWhite, pixels);
    }
    return pixels;
}

// Appends the die of a face box when its pips make a face.
void ReadDie(const AreaImage& image, const RECT& rcFace, bool bHeld)
{
    const POINT c = RectCentre(rcFace.left, rcFace.top, rcFace.right, rcFace.bottom);
    const RECT rcSquare = {c.x - 4, c.y - 4, c.x + 6, c.y + 6};
    if (image.CountColor(rcSquare, kStarGrey, kStarGreyTolerance) >= kWildMinGrey) {
        g_vecScreenDice.emplace_back(bHeld, c.x, c.y, Dice::kWild);
        return;
    }
    const bool bCentrePip =
        HasCentrePip(image, rcSquare, image.CountColor(rcSquare, kPipInk, kPipInkTolerance));
    const int nValue =
        PipPatternValue(bCentrePip, CountPipClusters(CollectPipPixels(image, rcFace), kPipLink));
    if (nValue)
        g_vecScreenDice.emplace_back(bHeld, c.x, c.y, nValue);
}

// Appends the dice of an area in the order of their faces' first marker: the face that
// reaches highest first, leftmost among equals.
void ReadArea(HWND hWnd, const RECT& rcArea, bool bHeld)
{
    // The markers are framed in one image; the dice are read from an untouched one that
    // also holds the margin of the die boxes. Each area keeps its two images from frame to
    // frame, so that reading a frame allocates nothing for them.
    static AreaImage s_images[2][2];
    AreaImage& markerImage = s_images[bHeld][0];
    AreaImage& image = s_images[bHeld][1];
    RECT rcWithMargin = rcArea;
    InflateRect(&rcWithMargin, kSoloDieMargin, kSoloDieMargin);
    if (!markerImage.Grab(hWnd, rcArea) || !image.Grab(hWnd, rcWithMargin))
        return;
    for (const RECT& face : GroupFaceMarkers(FindFaceMarkers(markerImage))) {
        if (face.right - face.left < kMinFaceSize || face.bottom - face.top < kMinFaceSize)
            continue;
        ReadDie(image, face, bHeld);
    }
}

} // namespace

void GameScreen::ReadDiceSolo()
{
    g_vecScreenDice.clear();
    ReadArea(m_hWnd, kSoloRollingDice.At(m_nAnchorX, m_nAnchorY), false);
    ReadHeldDiceSolo();
}

void GameScreen::ReadHeldDiceSolo()
{
    ReadArea(m_hWnd, kSoloHeldDice.At(m_nAnchorX, m_nAnchorY), true);
}
