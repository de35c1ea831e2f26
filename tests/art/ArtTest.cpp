#include <windows.h>

#include <gtest/gtest.h>

namespace {

struct BitmapSize
{
    int id;
    int width;
    int height;
};

// Sizes the program's readers and dialogs rely on.
const BitmapSize kBitmaps[] = {
    // Skin, picture buttons, marker tiles.
    {156, 227, 328},
    {138, 92, 31},
    {139, 92, 31},
    {140, 92, 31},
    {141, 92, 31},
    {142, 92, 31},
    {143, 92, 31},
    {144, 92, 31},
    {145, 92, 31},
    {146, 92, 31},
    {147, 92, 31},
    {148, 92, 31},
    {149, 92, 31},
    {150, 92, 31},
    {151, 92, 31},
    {152, 92, 31},
    {153, 92, 31},
    {154, 92, 31},
    {155, 92, 31},
    {159, 92, 31},
    {160, 92, 31},
    {161, 92, 31},
    {162, 92, 31},
    {163, 92, 31},
    {164, 92, 31},
    {158, 23, 23},
    {165, 20, 20},
    // Anchor and screen-kind templates.
    {998, 7, 23},
    {997, 6, 25},
    {996, 7, 25},
    {994, 23, 23},
    {237, 17, 17},
    {232, 17, 17},
    {226, 17, 17},
    {216, 19, 19},
    {213, 19, 19},
    {229, 19, 19},
    {236, 15, 15},
    {235, 15, 15},
    {210, 19, 19},
    {157, 19, 19},
    {167, 13, 13},
    {169, 13, 13},
    {205, 17, 17},
    {206, 17, 17},
    {204, 15, 15},
    {230, 12, 27},
    {231, 12, 27},
    {988, 23, 23},
    // State detector templates.
    {166, 100, 22},
    {995, 33, 28},
    {243, 23, 6},
    {244, 23, 6},
    {241, 14, 13},
    {242, 14, 13},
    {238, 26, 15},
    {239, 26, 15},
    {233, 31, 13},
    {234, 31, 13},
    {227, 21, 21},
    {228, 22, 21},
    {214, 139, 34},
    {215, 139, 34},
    {211, 14, 14},
    {212, 14, 14},
    {188, 26, 15},
    {170, 19, 10},
    {203, 15, 5},
    {187, 11, 11},
    {225, 4, 9},
    {207, 13, 13},
    {224, 4, 11},
    {185, 11, 11},
    {186, 11, 11},
    {217, 13, 16},
    {218, 13, 16},
    {222, 11, 14},
    {189, 13, 13},
    {223, 5, 11},
    {196, 11, 11},
    // Party dice, rolling and held.
    {171, 27, 17},
    {174, 23, 19},
    {172, 24, 19},
    {175, 25, 17},
    {176, 26, 19},
    {173, 22, 19},
    {183, 18, 15},
    {182, 25, 24},
    {180, 24, 22},
    {178, 26, 24},
    {179, 23, 23},
    {181, 24, 25},
    {177, 26, 22},
    {184, 20, 19},
    // Variant dice, rolling and held.
    {194, 21, 16},
    {191, 22, 21},
    {192, 23, 17},
    {195, 23, 17},
    {190, 23, 19},
    {193, 17, 17},
    {198, 19, 20},
    {201, 19, 20},
    {202, 20, 20},
    {199, 22, 23},
    {200, 21, 20},
    {197, 21, 19},
    // Single-player face and pip patches.
    {219, 5, 5},
    {220, 4, 3},
    {221, 3, 4},
};

struct Dib
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

Dib LoadDib(int id)
{
    Dib dib;
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (bitmap == nullptr)
        return dib;
    DIBSECTION section = {};
    if (GetObjectA(bitmap, sizeof(section), &section) == sizeof(section)) {
        dib.width = section.dsBm.bmWidth;
        dib.height = section.dsBm.bmHeight;
        dib.bitsPerPixel = section.dsBm.bmBitsPixel;
    }
    DeleteObject(bitmap);
    return dib;
}

COLORREF PixelOf(int id, int x, int y)
{
    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return colour;
}

TEST(Art, EveryBitmapLoadsAt24BitsWithItsSize)
{
    for (const BitmapSize& expected : kBitmaps) {
        SCOPED_TRACE(expected.id);
        const Dib dib = LoadDib(expected.id);
        EXPECT_EQ(expected.width, dib.width);
        EXPECT_EQ(expected.height, dib.height);
        EXPECT_EQ(24, dib.bitsPerPixel);
    }
}

TEST(Art, SolidTemplatesHoldTheirColourInEveryPixel)
{
    const struct
    {
        int id;
        int width;
        int height;
        COLORREF colour;
    } solids[] = {{219, 5, 5, RGB(222, 219, 198)}, {220, 4, 3, RGB(15, 16, 5)}, {221, 3, 4, RGB(15, 16, 5)}};
    for (const auto& solid : solids)
        for (int y = 0; y < solid.height; ++y)
            for (int x = 0; x < solid.width; ++x)
                EXPECT_EQ(solid.colour, PixelOf(solid.id, x, y)) << solid.id << " at " << x << "," << y;
}

TEST(Art, IconsLoadAtBothSizes)
{
    for (int id : {128, 133, 134}) {
        for (int size : {16, 32}) {
            SCOPED_TRACE(testing::Message() << id << " at " << size);
            HICON icon = static_cast<HICON>(
                LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, 0));
            ASSERT_NE(nullptr, icon);
            ICONINFO info = {};
            ASSERT_TRUE(GetIconInfo(icon, &info));
            BITMAP colour = {};
            GetObjectA(info.hbmColor, sizeof(colour), &colour);
            EXPECT_EQ(size, colour.bmWidth);
            EXPECT_EQ(size, colour.bmHeight);
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
            DestroyIcon(icon);
        }
    }
}

TEST(Art, ResourcesOfASecondScriptSurviveBesideTheArt)
{
    EXPECT_NE(nullptr, FindResourceA(nullptr, MAKEINTRESOURCEA(9001), RT_DIALOG));
    EXPECT_NE(nullptr, FindResourceA(nullptr, MAKEINTRESOURCEA(156), RT_BITMAP));
}

} // namespace
