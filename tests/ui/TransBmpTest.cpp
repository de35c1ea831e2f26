// Transparent drawing: exactly white pixels of the bitmap leave the target as it was, every
// other pixel is drawn, at the bitmap's size or stretched.

#include "ui/TransBmp.h"

#include "tests/framework/GdiCount.h"

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlue = RGB(0, 0, 200);
const COLORREF kRed = RGB(220, 0, 0);

// A 32-bit top-down DIB section selected into a memory DC: what the draws paint on.
class Canvas
{
public:
    Canvas(int w, int h, COLORREF crFill) : m_w(w)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        m_hDC = CreateCompatibleDC(nullptr);
        m_hBitmap =
            CreateDIBSection(m_hDC, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pBits), nullptr, 0);
        m_hOld = SelectObject(m_hDC, m_hBitmap);
        for (int i = 0; i < w * h; i++)
            m_pBits[i] = Pixel(crFill);
    }
    ~Canvas()
    {
        SelectObject(m_hDC, m_hOld);
        DeleteObject(m_hBitmap);
        DeleteDC(m_hDC);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return m_hDC; }
    void Set(int x, int y, COLORREF cr) { m_pBits[y * m_w + x] = Pixel(cr); }
    COLORREF At(int x, int y) const
    {
        GdiFlush();
        uint32_t p = m_pBits[y * m_w + x];
        return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
    }
    static uint32_t Pixel(COLORREF cr) { return GetRValue(cr) << 16 | GetGValue(cr) << 8 | GetBValue(cr); }

private:
    int m_w;
    HDC m_hDC;         // owned
    HBITMAP m_hBitmap; // owned
    HGDIOBJ m_hOld;    // not owned
    uint32_t* m_pBits; // not owned: the section's pixels
};

// A bitmap of w x h whose pixel (x, y) is colour(x, y).
void Fill(CTransBmp& bitmap, int w, int h, const std::function<COLORREF(int, int)>& colour)
{
    Canvas canvas(w, h, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            canvas.Set(x, y, colour(x, y));
    HDC hScreen = GetDC(nullptr);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, w, h);
    ReleaseDC(nullptr, hScreen);
    HDC hDC = CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = SelectObject(hDC, hBitmap);
    BitBlt(hDC, 0, 0, w, h, canvas.Dc(), 0, 0, SRCCOPY);
    SelectObject(hDC, hOld);
    DeleteDC(hDC);
    bitmap.Attach(hBitmap);
}

} // namespace

TEST(TransBmpTest, OnlyExactWhiteIsTransparent)
{
    // Columns: white, near-white, red.
    const COLORREF kColumns[] = {kWhite, RGB(254, 255, 255), kRed};
    CTransBmp bitmap;
    Fill(bitmap, 3, 2, [&](int x, int) { return kColumns[x]; });
    Canvas canvas(6, 5, kBlue);
    bitmap.DrawTransparent(canvas.Dc(), 2, 1);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 6; x++) {
            const bool bInside = x >= 2 && x < 5 && y >= 1 && y < 3;
            const COLORREF expected = bInside && x > 2 ? kColumns[x - 2] : kBlue;
            EXPECT_EQ(canvas.At(x, y), expected) << x << "," << y;
        }
}

TEST(TransBmpTest, AllWhiteDrawsNothingAndNoWhiteIsOpaque)
{
    CTransBmp white, red;
    Fill(white, 4, 4, [](int, int) { return kWhite; });
    Fill(red, 4, 4, [](int, int) { return kRed; });
    Canvas canvas(4, 8, kBlue);
    CDC dc(canvas.Dc());
    white.DrawTransparent(&dc, 0, 0);
    red.DrawTransparent(&dc, 0, 4);
    for (int y = 0; y < 8; y++)
        EXPECT_EQ(canvas.At(y % 4, y), y < 4 ? kBlue : kRed) << y;
    // No bitmap, or no device context: nothing happens.
    CTransBmp none;
    int w = -1, h = -1;
    EXPECT_FALSE(none.GetSize(w, h));
    EXPECT_EQ(w, 0);
    none.DrawTransparent(canvas.Dc(), 0, 0);
    none.StretchDrawTransparent(canvas.Dc(), 0, 0, 4, 4);
    red.DrawTransparent(static_cast<CDC*>(nullptr), 0, 0);
    EXPECT_EQ(canvas.At(0, 0), kBlue);
}

TEST(TransBmpTest, StretchAtItsOwnSizeEqualsThePlainDraw)
{
    CTransBmp bitmap;
    Fill(bitmap, 9, 7, [](int x, int y) { return (x + y) % 3 == 0 ? kWhite : RGB(20 * x, 30 * y, 90); });
    Canvas plain(12, 10, kBlue), stretched(12, 10, kBlue);
    bitmap.DrawTransparent(plain.Dc(), 2, 1);
    bitmap.StretchDrawTransparent(stretched.Dc(), 2, 1, 9, 7);
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 12; x++)
            EXPECT_EQ(stretched.At(x, y), plain.At(x, y)) << x << "," << y;
}

TEST(TransBmpTest, StretchHalvesAndKeepsWhiteTransparent)
{
    // Left half white, right half red, a black square in the red.
    CTransBmp bitmap;
    Fill(bitmap, 420, 320, [](int x, int y) {
        if (x < 210)
            return kWhite;
        return x >= 300 && x < 340 && y >= 100 && y < 140 ? RGB(0, 0, 0) : kRed;
    });
    Canvas canvas(230, 180, kBlue);
    bitmap.StretchDrawTransparent(canvas.Dc(), 10, 10, 210, 160);
    EXPECT_EQ(canvas.At(5, 5), kBlue);           // outside
    EXPECT_EQ(canvas.At(60, 90), kBlue);         // white half
    EXPECT_EQ(canvas.At(180, 30), kRed);         // red half
    EXPECT_EQ(canvas.At(170, 70), RGB(0, 0, 0)); // the square, now 20 x 20 at (160, 60)
    EXPECT_EQ(canvas.At(225, 175), kBlue);       // beyond the halved picture
}

TEST(TransBmpTest, DrawingAndMasksLeakNothing)
{
    CTransBmp bitmap;
    Fill(bitmap, 9, 7, [](int x, int y) { return (x + y) % 2 == 0 ? kWhite : kRed; });
    Canvas canvas(40, 30, kBlue);
    GdiLeakCheck check;
    for (int i = 0; i < 100; i++) {
        bitmap.DrawTransparent(canvas.Dc(), i % 20, 1);
        bitmap.StretchDrawTransparent(canvas.Dc(), 1, i % 10, 18, 14);
        ::DeleteObject(bitmap.CreateMask(canvas.Dc()));
    }
    EXPECT_EQ(check.Leaked(), 0) << check.Made();
}
