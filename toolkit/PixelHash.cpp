/*
 * Builds the CRC table at compile time and folds each pixel byte of a bitmap through it in order,
 * starting from 0xFFFFFFFF, so *pHash keeps that start value on failure and for indexed images.
 */
#include "toolkit/PixelHash.h"

#include "toolkit/DibImage.h"

#include <array>

namespace {

// The CRC-32 table of the reflected polynomial 0xEDB88320 (IEEE 802.3).
constexpr std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; n++) {
        uint32_t c = n;
        for (int k = 0; k < 8; k++)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

} // namespace

void Crc32Step(uint8_t nByte, uint32_t& nValue)
{
    nValue = ~(kCrcTable[(nValue ^ nByte) & 0xFF] ^ (nValue >> 8));
}

bool HashBitmapPixels(HBITMAP hBitmap, uint32_t* pHash)
{
    *pHash = 0xFFFFFFFF;
    DibImage image;
    if (!image.CreateFromHBITMAP(hBitmap))
        return false;
    if (image.IsIndexed())
        return true;
    // The post-decrement test runs y from height - 1 down to 0 inclusive, and a height of 0 ends
    // the loop at once.
    for (uint32_t y = image.GetHeight(); y-- > 0;) {
        const uint8_t* pRow = image.GetBits(y);
        for (uint32_t k = 0; k < 3 * image.GetWidth(); k++)
            Crc32Step(pRow[k], *pHash);
    }
    return true;
}
