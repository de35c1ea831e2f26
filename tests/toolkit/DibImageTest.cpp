#include "toolkit/DibImage.h"

#include "tests/toolkit/TestBitmaps.h"
#include "toolkit/GdiHandles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Opens the block, the header copy and the information block to the tests.
class InspectedImage : public DibImage
{
public:
    const uint8_t* Block() const { return static_cast<const uint8_t*>(m_pDib); }
    const BITMAPINFOHEADER& Head() const { return m_head; }
    const Info& Information() const { return m_info; }
};

bool Same(RGBQUAD a, RGBQUAD b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

RGBQUAD Quad(BYTE r, BYTE g, BYTE b)
{
    return RGBQUAD{b, g, r, 0};
}

} // namespace

TEST(DibImage, CreateNormalisesDepthAndLaysOutTheBlock)
{
    struct Case
    {
        uint32_t w, h, bppAsked;
        uint16_t bpp;
        uint32_t effWidth, sizeImage, colors;
    } cases[] = {
        {3, 2, 24, 24, 12, 24, 0}, {3, 2, 32, 24, 12, 24, 0},    {10, 10, 0, 1, 4, 40, 2},
        {10, 10, 3, 4, 8, 80, 16}, {10, 10, 5, 8, 12, 120, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "x" << c.bppAsked);
        InspectedImage image;
        ASSERT_NE(image.Create(c.w, c.h, c.bppAsked, 0), nullptr);
        EXPECT_EQ(image.Head().biBitCount, c.bpp);
        EXPECT_EQ(image.GetEffWidth(), c.effWidth);
        EXPECT_EQ(image.Head().biSizeImage, c.sizeImage);
        EXPECT_EQ(image.Head().biClrUsed, c.colors);
        EXPECT_EQ(image.GetSize(), 40 + c.colors * 4 + c.sizeImage);
        EXPECT_EQ(image.IsIndexed(), c.colors != 0);
        EXPECT_EQ(std::memcmp(image.Block(), &image.Head(), 40), 0);
        EXPECT_EQ(image.GetBits(0), image.Block() + 40 + c.colors * 4);
        EXPECT_EQ(image.GetBits(1), image.GetBits(0) + c.effWidth);
        EXPECT_EQ(image.GetBits(c.h), nullptr);
        for (uint32_t i = 0; i < c.colors; i++)
            EXPECT_TRUE(Same(image.GetPaletteColor(static_cast<uint8_t>(i)), RGBQUAD{0, 0, 0, 0}));
    }
}

TEST(DibImage, CreateFailsWithItsTextAndLeavesTheImageEmpty)
{
    struct Case
    {
        uint32_t w, h;
        const char* text;
    } cases[] = {
        {0, 5, "DibImage::Create : width and height must be greater than zero"},
        {5, 0, "DibImage::Create : width and height must be greater than zero"},
        {100000, 30000, "DIBIMAGE_MAX_MEMORY exceeded"},
        // Within the limit, but the block would not fit the 32-bit size fields.
        {50000, 50000, "DibImage::Create can't allocate memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        DibImage image;
        ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
        EXPECT_EQ(image.Create(c.w, c.h, 24, 0), nullptr);
        EXPECT_STREQ(image.GetLastError(), c.text);
        EXPECT_EQ(image.GetBits(0), nullptr);
    }
}

TEST(DibImage, ResolutionBecomesPixelsPerMetre)
{
    InspectedImage image;
    EXPECT_EQ(image.Information().xDPI, 96);
    EXPECT_EQ(image.Head().biXPelsPerMeter, 3780);
    image.SetXDPI(72);
    image.SetYDPI(300);
    EXPECT_EQ(image.Head().biXPelsPerMeter, 2835);
    EXPECT_EQ(image.Head().biYPelsPerMeter, 11811);
    image.SetXDPI(0);
    EXPECT_EQ(image.Information().xDPI, 96);
    EXPECT_EQ(image.Head().biXPelsPerMeter, 3780);
}

TEST(DibImage, IndexedPixelsPackAsTheFormatSays)
{
    // 4 bits: even x in the high nibble; 1 bit: x mod 8 = 0 in the top bit.
    DibImage four;
    four.Create(4, 2, 4, 0);
    std::memset(four.GetBits(0), 0, four.GetEffWidth() * 2);
    four.SetPixelIndex(0, 1, 0xA);
    four.SetPixelIndex(1, 1, 0x5);
    four.SetPixelIndex(3, 1, 0x1F);
    EXPECT_EQ(four.GetBits(1)[0], 0xA5);
    EXPECT_EQ(four.GetBits(1)[1], 0x0F);
    EXPECT_EQ(four.GetPixelIndex(0, 1), 0xA);
    EXPECT_EQ(four.GetPixelIndex(1, 1), 0x5);

    DibImage one;
    one.Create(10, 1, 1, 0);
    std::memset(one.GetBits(0), 0, one.GetEffWidth());
    one.SetPixelIndex(0, 0, 1);
    one.SetPixelIndex(9, 0, 3);
    EXPECT_EQ(one.GetBits(0)[0], 0x80);
    EXPECT_EQ(one.GetBits(0)[1], 0x40);
    one.SetPixelIndex(0, 0, 0);
    EXPECT_EQ(one.GetBits(0)[0], 0x00);
    EXPECT_EQ(one.GetPixelIndex(9, 0), 1);

    DibImage eight;
    eight.Create(3, 3, 8, 0);
    eight.SetPixelIndex(2, 1, 200);
    eight.SetPixelIndex(3, 1, 7); // outside: ignored
    EXPECT_EQ(eight.GetBits(1)[2], 200);
    EXPECT_EQ(eight.GetPixelIndex(2, 1), 200);
    eight.GetBits(0)[0] = 42;
    EXPECT_EQ(eight.GetPixelIndex(-1, 0), 42); // outside reads the first pixel byte
}

TEST(DibImage, PixelColoursInsideAndOutside)
{
    DibImage image;
    image.Create(3, 2, 24, 0);
    image.SetPixelColor(0, 0, RGB(1, 2, 3));
    image.SetPixelColor(2, 1, RGB(200, 100, 50));
    image.SetPixelColor(3, 1, RGB(9, 9, 9)); // outside: ignored
    EXPECT_TRUE(Same(image.GetPixelColor(2, 1), Quad(200, 100, 50)));
    const uint8_t* p = image.GetBits(1) + 6;
    EXPECT_EQ(p[0], 50);
    EXPECT_EQ(p[1], 100);
    EXPECT_EQ(p[2], 200);
    for (POINT pt : {POINT{3, 0}, POINT{-1, 1}, POINT{0, 2}})
        EXPECT_TRUE(Same(image.GetPixelColor(pt.x, pt.y), Quad(1, 2, 3)));

    // An indexed image stores the palette entry nearest to the colour.
    DibImage indexed;
    indexed.Create(2, 1, 8, 0);
    indexed.GetPalette()[1] = Quad(255, 0, 0);
    indexed.GetPalette()[2] = Quad(245, 5, 0);
    indexed.SetPixelColor(1, 0, RGB(240, 0, 0));
    EXPECT_EQ(indexed.GetPixelIndex(1, 0), 2);
    EXPECT_TRUE(Same(indexed.GetPixelColor(1, 0), Quad(245, 5, 0)));
}

TEST(DibImage, NearestIndexPrefersExactThenEarliestAndCaches)
{
    DibImage image;
    image.Create(1, 1, 4, 0);
    RGBQUAD* pPalette = image.GetPalette();
    pPalette[3] = Quad(10, 20, 30);
    pPalette[5] = Quad(10, 20, 30);
    pPalette[7] = Quad(100, 100, 100);
    pPalette[8] = Quad(102, 100, 100);
    EXPECT_EQ(image.GetNearestIndex(Quad(10, 20, 30)), 3);
    EXPECT_EQ(image.GetNearestIndex(Quad(101, 100, 100)), 7); // a tie keeps the earlier entry
    EXPECT_EQ(image.GetNearestIndex(Quad(1, 1, 1)), 0);

    // Asked again for the same colour, the answer comes from the cache.
    pPalette[9] = Quad(101, 100, 100);
    EXPECT_EQ(image.GetNearestIndex(Quad(1, 1, 1)), 0);
    EXPECT_EQ(image.GetNearestIndex(Quad(101, 100, 100)), 9);

    // A new palette is not answered from the old one's cache.
    image.Create(1, 1, 4, 0);
    image.GetPalette()[4] = Quad(101, 100, 100);
    EXPECT_EQ(image.GetNearestIndex(Quad(101, 100, 100)), 4);

    DibImage rgb;
    rgb.Create(1, 1, 24, 0);
    EXPECT_EQ(rgb.GetNearestIndex(Quad(1, 2, 3)), 0);
}

TEST(DibImage, ConvertsFromAndToWindowBitmaps)
{
    auto color = [](int x, int y) { return RGB(x * 40, y * 60, 255 - x * 20 - y); };
    ScopedBitmap source(MakeBitmap24(5, 3, color));
    InspectedImage image;
    ASSERT_TRUE(image.CreateFromHBITMAP(source));
    EXPECT_EQ(image.Head().biBitCount, 24);
    EXPECT_EQ(image.GetWidth(), 5u);
    // Storage rows are bottom-up.
    EXPECT_TRUE(Same(image.GetPixelColor(4, 0), DibImage::RGBtoRGBQUAD(color(4, 2))));

    ScopedBitmap section(image.MakeBitmap(nullptr));
    EXPECT_TRUE(PixelsAre(section, 5, 3, color));
    WindowDC screen(nullptr);
    ScopedBitmap ddb(image.MakeBitmap(screen));
    EXPECT_TRUE(PixelsAre(ddb, 5, 3, color));

    const std::vector<COLORREF> palette = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255)};
    ScopedBitmap indexedSource(MakeBitmap8(4, 2, palette, [](int x, int y) { return (x + y) % 3; }));
    InspectedImage indexed;
    ASSERT_TRUE(indexed.CreateFromHBITMAP(indexedSource));
    EXPECT_EQ(indexed.Head().biBitCount, 8);
    EXPECT_TRUE(Same(indexed.GetPaletteColor(1), Quad(255, 0, 0)));
    EXPECT_EQ(indexed.GetPixelIndex(2, 1), 2); // top row, x = 2

    EXPECT_FALSE(indexed.CreateFromHBITMAP(nullptr));
    DibImage empty;
    EXPECT_EQ(empty.MakeBitmap(nullptr), nullptr);
}

TEST(DibImage, GhostSharesAndFreesNothing)
{
    DibImage image;
    image.Create(2, 2, 24, 0);
    image.SetPixelColor(1, 1, RGB(7, 8, 9));
    {
        DibImage ghost;
        ghost.Ghost(&image);
        EXPECT_EQ(ghost.GetBits(0), image.GetBits(0));
        EXPECT_TRUE(Same(ghost.GetPixelColor(1, 1), Quad(7, 8, 9)));
        EXPECT_FALSE(ghost.Destroy());
        EXPECT_EQ(ghost.Create(4, 4, 24, 0), nullptr);
    }
    EXPECT_TRUE(Same(image.GetPixelColor(1, 1), Quad(7, 8, 9)));
    EXPECT_TRUE(image.Destroy());
    EXPECT_EQ(image.GetBits(0), nullptr);
}
