#include "toolkit/PixelHash.h"

#include "tests/toolkit/TestBitmaps.h"
#include "toolkit/GdiHandles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

uint32_t HashOf(const std::vector<uint8_t>& bytes)
{
    uint32_t nValue = 0xFFFFFFFF;
    for (uint8_t b : bytes)
        Crc32Step(b, nValue);
    return nValue;
}

} // namespace

TEST(PixelHash, InvertsAfterEveryByte)
{
    EXPECT_EQ(HashOf({'a', 'b', 'c'}), 0xA6FFBCB0u);
    // One byte is standard CRC-32.
    EXPECT_EQ(HashOf({'a'}), 0xE8B7BE43u);
    EXPECT_EQ(HashOf({}), 0xFFFFFFFFu);
}

TEST(PixelHash, BitmapHashRunsOverRowsFromTheTopWithoutPadding)
{
    // One pixel whose blue, green and red bytes are "abc".
    ScopedBitmap abc(MakeBitmap24(1, 1, [](int, int) { return RGB('c', 'b', 'a'); }));
    uint32_t nHash = 0;
    EXPECT_TRUE(HashBitmapPixels(abc, &nHash));
    EXPECT_EQ(nHash, 0xA6FFBCB0u);

    // Rows of 2 pixels (6 bytes, padded to 8 in memory), the top row first.
    ScopedBitmap two(MakeBitmap24(2, 2, [](int x, int y) { return RGB(10 * y + x, 1, 2); }));
    EXPECT_TRUE(HashBitmapPixels(two, &nHash));
    EXPECT_EQ(nHash, HashOf({2, 1, 0, 2, 1, 1, 2, 1, 10, 2, 1, 11}));

    ScopedBitmap indexed(MakeBitmap8(2, 2, {RGB(1, 2, 3)}, [](int, int) { return 0; }));
    nHash = 0;
    EXPECT_TRUE(HashBitmapPixels(indexed, &nHash));
    EXPECT_EQ(nHash, 0xFFFFFFFFu);

    nHash = 0;
    EXPECT_FALSE(HashBitmapPixels(nullptr, &nHash));
    EXPECT_EQ(nHash, 0xFFFFFFFFu);
}
