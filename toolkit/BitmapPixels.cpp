#include "toolkit/BitmapPixels.h"

#include "toolkit/Capture.h"

#include <emmintrin.h>

#include <cstring>

namespace {

// Larger bitmaps go through the image, which refuses what it cannot hold.
const uint64_t kMaxReusedPixels = uint64_t(1) << 24;

// The buffer of the last BitmapPixels of this thread, handed to the next one.
thread_local std::vector<uint8_t> t_spareRows;

// Drops the fourth byte of every pixel, in place: four pixels of 16 bytes become 12, the
// second moved down by one byte, the third by two, the fourth by three. Each store reaches
// at most the end of the pixels just read, so nothing is overwritten before it is read.
void PackToBgr(uint8_t* pBytes, size_t nPixels)
{
    const __m128i first = _mm_setr_epi32(0x00FFFFFF, 0, 0, 0);
    const __m128i second = _mm_setr_epi32(0, 0x00FFFFFF, 0, 0);
    const __m128i third = _mm_setr_epi32(0, 0, 0x00FFFFFF, 0);
    const __m128i fourth = _mm_setr_epi32(0, 0, 0, 0x00FFFFFF);
    size_t i = 0;
    for (; i + 4 <= nPixels; i += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pBytes + 4 * i));
        __m128i packed =
            _mm_or_si128(_mm_or_si128(_mm_and_si128(v, first), _mm_srli_si128(_mm_and_si128(v, second), 1)),
                         _mm_or_si128(_mm_srli_si128(_mm_and_si128(v, third), 2),
                                      _mm_srli_si128(_mm_and_si128(v, fourth), 3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pBytes + 3 * i), packed);
    }
    for (; i < nPixels; i++)
        std::memmove(pBytes + 3 * i, pBytes + 4 * i, 3);
}

} // namespace

BitmapPixels::BitmapPixels()
{
    m_rows.swap(t_spareRows);
}

BitmapPixels::~BitmapPixels()
{
    if (m_rows.capacity() > t_spareRows.capacity())
        t_spareRows.swap(m_rows);
}

bool BitmapPixels::Load(HBITMAP hBitmap)
{
    m_bView = ViewDibSection(hBitmap, &m_view) || ConvertTrueColor(hBitmap) ||
              (m_image.CreateFromHBITMAP(hBitmap) && ViewImage(m_image, &m_view));
    return m_bView || m_image.GetBits();
}

bool BitmapPixels::ConvertTrueColor(HBITMAP hBitmap)
{
    BITMAP bm;
    if (!hBitmap || !GetObject(hBitmap, sizeof(bm), &bm) || bm.bmBitsPixel != 32 || bm.bmWidth <= 0 ||
        bm.bmHeight <= 0 || uint64_t(bm.bmWidth) * bm.bmHeight > kMaxReusedPixels)
        return false;
    const size_t nPixels = size_t(bm.bmWidth) * bm.bmHeight;
    if (m_rows.size() < 4 * nPixels)
        m_rows.resize(4 * nPixels);
    BITMAPINFO info = TrueColorInfo(bm.bmWidth, -bm.bmHeight, 32);
    if (!GetDIBits(TrueColorDC(), hBitmap, 0, bm.bmHeight, m_rows.data(), &info, DIB_RGB_COLORS))
        return false;
    PackToBgr(m_rows.data(), nPixels);
    m_view = {m_rows.data(), 3 * ptrdiff_t(bm.bmWidth), bm.bmWidth, bm.bmHeight};
    return true;
}
