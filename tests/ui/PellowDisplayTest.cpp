// The display panel, read back from the painted control: the skin behind it, the capture of
// what to click or the game area, and the blinking arrow at the hinted spot.

#include "ui/PellowDisplay.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Globals.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/ui/Pictures.h"
#include "toolkit/Wait.h"

namespace {

const int kPanelWidth = 219, kPanelHeight = 180;
const uint32_t kArrowRed = 0xE00000;
const uint32_t kWhite = 0xFFFFFF;
const uint32_t kFill = 0x1E5AA0, kCorner = 0xC8DC28;
const POINT kArrowTip = {11, 14}; // in the arrow tile

// The skin where the panel lies on the dialog.
Pixels Skin()
{
    Pixels skin = LoadPicture(156), panel{kPanelWidth, kPanelHeight, {}};
    for (int y = 0; y < kPanelHeight; y++)
        for (int x = 0; x < kPanelWidth; x++)
            panel.px.push_back(skin.At(x + 8, y + 11));
    return panel;
}

// w x h of kFill with its bottom-right quadrant kCorner, so that a squeezed picture tells
// from a cut one.
Pixels Pattern(int w, int h)
{
    Pixels pattern{w, h, {}};
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            pattern.px.push_back(x >= w / 2 && y >= h / 2 ? kCorner : kFill);
    return pattern;
}

Pixels Solid(int w, int h, uint32_t color)
{
    return Pixels{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, color)};
}

// A colour of its own for the capture of each region.
uint32_t RegionColor(int k)
{
    return static_cast<uint32_t>(8 * k) << 8 | 200;
}

void MakeBitmap(CTransBmp& bitmap, const Pixels& picture)
{
    HDC hScreen = ::GetDC(nullptr);
    bitmap.Attach(::CreateCompatibleBitmap(hScreen, picture.w, picture.h));
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.w, -picture.h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    ::SetDIBits(hScreen, bitmap, 0, picture.h, picture.px.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, hScreen);
}

// The picture with src laid over it at (x, y), white left out, cut at the edges.
Pixels Overlay(Pixels dst, const Pixels& src, int x, int y)
{
    for (int sy = 0; sy < src.h; sy++)
        for (int sx = 0; sx < src.w; sx++)
            if (src.At(sx, sy) != kWhite && x + sx >= 0 && x + sx < dst.w && y + sy >= 0 && y + sy < dst.h)
                dst.At(x + sx, y + sy) = src.At(sx, sy);
    return dst;
}

// Empty when the pictures match, else the first pixel that differs.
std::string FirstDifference(const Pixels& got, const Pixels& want)
{
    for (int y = 0; y < want.h; y++) {
        for (int x = 0; x < want.w; x++) {
            if (got.At(x, y) != want.At(x, y)) {
                char sz[96];
                wsprintfA(sz, "(%d, %d): 0x%06X, expected 0x%06X", x, y, got.At(x, y), want.At(x, y));
                return sz;
            }
        }
    }
    return "";
}

// A state of 38 positions with 'X' at the given ones.
StateString State(const std::vector<int>& positions)
{
    StateString state('.', 38);
    for (int i : positions)
        state.SetAt(i, 'X');
    return state;
}

// The panel subclassed onto static 1009 of a topmost host window, as the main dialog does.
class PellowDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hHost = ::CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "STATIC", "",
                                    WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40, kPanelWidth + 20,
                                    kPanelHeight + 20, nullptr, nullptr, nullptr, nullptr);
        ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, m_hHost,
                          reinterpret_cast<HMENU>(1009), nullptr, nullptr);
        m_panel.SubclassDlgItem(1009, CWnd::FromHandle(m_hHost));
        m_panel.MoveWindow(10, 10, kPanelWidth, kPanelHeight);
        ::UpdateWindow(m_hHost);
        // Paints of the window's first showing are over before the blinking is counted.
        WaitPumping(200);
        g_bBlinkOff = false;
        g_nBlinkPaints = 0;
        std::fill(std::begin(g_ptShownMarkers), std::end(g_ptShownMarkers), POINT{0, 0});
        g_bAlwaysHint = true;
        g_rcSnapshot = {0, 0, 0, 0};
        for (CTransBmp& region : g_bmRegionSnapshot)
            region.DeleteObject();
    }

    void TearDown() override
    {
        m_panel.UnsubclassWindow();
        ::DestroyWindow(m_hHost);
    }

    // One paint of the whole panel and what it put on the control.
    Pixels Paint()
    {
        m_panel.Invalidate();
        m_panel.UpdateWindow();
        HDC hPanel = ::GetDC(m_panel);
        HDC hMem = ::CreateCompatibleDC(hPanel);
        HBITMAP hShot = ::CreateCompatibleBitmap(hPanel, kPanelWidth, kPanelHeight);
        HGDIOBJ hOld = ::SelectObject(hMem, hShot);
        ::BitBlt(hMem, 0, 0, kPanelWidth, kPanelHeight, hPanel, 0, 0, SRCCOPY);
        ::SelectObject(hMem, hOld);
        Pixels shot = ReadBitmap(hMem, hShot, kPanelWidth, kPanelHeight);
        ::DeleteObject(hShot);
        ::DeleteDC(hMem);
        ::ReleaseDC(m_panel, hPanel);
        return shot;
    }

    static Pixels WithArrow(POINT ptMarker)
    {
        return Overlay(Skin(), LoadPicture(158), ptMarker.x, ptMarker.y - 12);
    }

    PellowDisplay m_panel;
    HWND m_hHost = nullptr; // owned
};

TEST_F(PellowDisplayTest, BeforeTheFirstStateOnlyTheSkinIsDrawn)
{
    m_panel.ShowHint({17});
    g_bBlinkOff = true;
    g_nBlinkPaints = 3;

    EXPECT_EQ(FirstDifference(Paint(), Skin()), "");
    EXPECT_TRUE(g_bBlinkOff);
    EXPECT_EQ(g_nBlinkPaints, 3);
}

TEST_F(PellowDisplayTest, MarkerLandsOnTheHintedSpot)
{
    // The snapshot is 420 x 100: squeezed by one half across, drawn 1:1 down.
    g_rcSnapshot = {100, 200, 519, 299};
    struct
    {
        ActionList actions;
        POINT ptHint;
        POINT ptMarker; // (-1, -1): none
    } const kCases[] = {
        {{29}, {310, 250}, {102, 56}},    // 210 / 420 x 210 + 1 = 106
        {{29}, {311, 250}, {102, 56}},    // 106.5 truncated
        {{29}, {97, 250}, {-4, 56}},      // -0.5 truncated toward zero, then 4 off: not drawn
        {{17, 29}, {310, 250}, {60, 80}}, // the first code alone counts
        {{12}, {310, 250}, {60, 60}},     // a region's cell
        {{}, {310, 250}, {-1, -1}},       // nothing to do
        {{38}, {310, 250}, {-1, -1}},     // no such cell
        {{-1}, {310, 250}, {-1, -1}},     // no such cell
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "hint (" << c.ptHint.x << ", " << c.ptHint.y << ") first code "
                                        << (c.actions.empty() ? -100 : c.actions[0]));
        g_ptHint = c.ptHint;
        m_panel.SetState(State({}));
        m_panel.ShowHint(c.actions);
        g_bBlinkOff = false; // each case in the showing phase, moved or not

        EXPECT_EQ(g_ptShownMarkers[0].x, c.ptMarker.x);
        EXPECT_EQ(g_ptShownMarkers[0].y, c.ptMarker.y);
        for (int i = 1; i < kMarkerCount; i++)
            EXPECT_EQ(g_ptShownMarkers[i].x, -1);
        Pixels shot = Paint();
        bool bDrawn = c.ptMarker.x >= 0 && c.ptMarker.y >= 0;
        EXPECT_EQ(FirstDifference(shot, bDrawn ? WithArrow(c.ptMarker) : Skin()), "");
        if (bDrawn) {
            EXPECT_EQ(shot.At(c.ptMarker.x + kArrowTip.x, c.ptMarker.y - 12 + kArrowTip.y), kArrowRed);
            EXPECT_NE(shot.At(c.ptMarker.x + kArrowTip.x, c.ptMarker.y - 12 + kArrowTip.y + 1), kArrowRed);
        }
    }
}

TEST_F(PellowDisplayTest, ArrowBlinksAfterEachHint)
{
    // One character a paint: 'A' shows the arrow, '.' does not; '+' shows the same list
    // again without a paint.
    struct
    {
        bool bAlwaysHint;
        int nCode; // differs from the case before, so the marker moves
        const char* pszPaints;
    } const kCases[] = {
        {true, 17, "A.A.A.A.."},  // ends in the hiding phase
        {true, 12, "A+.A.A.A.."}, // the moved marker shows at once; the same list again
                                  // starts the count again and the phase goes on
        {false, 17, "A.A.A.A.."}, // the same without "Always hint": a hint shown once is seen
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszPaints);
        g_bAlwaysHint = c.bAlwaysHint;
        m_panel.SetState(State({}));
        m_panel.ShowHint({c.nCode});
        POINT ptMarker = c.nCode == 12 ? POINT{60, 60} : POINT{60, 80};
        for (int i = 0; c.pszPaints[i]; i++) {
            if (c.pszPaints[i] == '+') {
                m_panel.ShowHint({c.nCode});
                continue;
            }
            SCOPED_TRACE(i);
            EXPECT_EQ(FirstDifference(Paint(), c.pszPaints[i] == 'A' ? WithArrow(ptMarker) : Skin()), "");
        }
    }
}

TEST_F(PellowDisplayTest, ShowsTheFirstRegionCaptureOrElseTheGameArea)
{
    for (int k = 12; k <= 26; k++)
        MakeBitmap(g_bmRegionSnapshot[k], Solid(30, 12, RegionColor(k)));
    struct
    {
        std::vector<int> marked; // state positions that are 'X'
        SIZE snapshot;
        int nRegion;  // the capture shown; -1: the game area
        SIZE drawn;   // the game area's size in the panel
        POINT ptCell; // where the region capture shows
    } const kCases[] = {
        {{12, 20}, {150, 100}, 12, {}, {60, 60}},  // the first region marked
        {{17}, {150, 100}, 17, {}, {60, 80}},      // a later cell
        {{5, 27}, {150, 100}, -1, {150, 100}, {}}, // none marked in 12..26: drawn 1:1
        {{}, {420, 320}, -1, {210, 160}, {}},      // squeezed to the most the panel shows
        {{}, {420, 100}, -1, {210, 100}, {}},      // each axis by itself
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "region " << c.nRegion << " snapshot " << c.snapshot.cx << " x " << c.snapshot.cy);
        MakeBitmap(g_bmSnapshot, Pattern(c.snapshot.cx, c.snapshot.cy));
        g_rcSnapshot = {100, 200, 100 + c.snapshot.cx - 1, 200 + c.snapshot.cy - 1};
        m_panel.SetState(State(c.marked));

        Pixels want = c.nRegion >= 0
                          ? Overlay(Skin(), Solid(30, 12, RegionColor(c.nRegion)), c.ptCell.x, c.ptCell.y)
                          : Overlay(Skin(), Pattern(c.drawn.cx, c.drawn.cy), 1, 6);
        EXPECT_EQ(FirstDifference(Paint(), want), "");
    }
}

} // namespace
