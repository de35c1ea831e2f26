/*
 * Implements the single-block image. Create sizes and allocates the header, palette and padded
 * rows together; CreateFromHBITMAP fills that block from a window-system bitmap; MakeBitmap turns
 * it back into one. Pixel accessors reach rows through GetBits and read the format from m_head,
 * and reads outside the image fall back to background values. A ghost shares another image's
 * buffers without owning them, and Destroy refuses to free them. Encode uses a ghost so that the
 * BMP encoder writes this image's block without copying it.
 */
#include "toolkit/DibImage.h"

#include "toolkit/Capture.h"
#include "toolkit/DibIOFile.h"
#include "toolkit/DibImageBMP.h"
#include "toolkit/GdiHandles.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Largest image accepted, in units of 256 bits of pixel data.
const uint64_t kMaxMemory = 256000000;

// Rounds a depth up to a supported one: 0 becomes 1, 2 becomes 4, 5 to 8 become 8, and anything
// above 8, including 16 and 32, becomes 24.
uint32_t NormalizeBpp(uint32_t nBpp)
{
    if (nBpp <= 1)
        return 1;
    if (nBpp <= 4)
        return 4;
    if (nBpp <= 8)
        return 8;
    return 24;
}

LONG PelsPerMeter(int32_t nDpi)
{
    // Converts dots per inch to dots per metre, rounding to nearest: 96 dpi gives 96 * 10000 / 254
    // = 3779.5, and adding 0.5 then flooring gives 3780.
    return static_cast<LONG>(std::floor(nDpi * 10000.0 / 254.0 + 0.5));
}

bool SameColor(RGBQUAD a, RGBQUAD b)
{
    return a.rgbBlue == b.rgbBlue && a.rgbGreen == b.rgbGreen && a.rgbRed == b.rgbRed &&
           a.rgbReserved == b.rgbReserved;
}

} // namespace

DibImage::DibImage(uint32_t nType)
{
    Startup(nType);
}

DibImage::~DibImage()
{
    Destroy();
}

void DibImage::Startup(uint32_t nType)
{
    m_pDib = nullptr;
    m_pSelection = nullptr;
    m_pAlpha = nullptr;
    m_ppFrames = nullptr;
    std::memset(&m_head, 0, sizeof(m_head));
    std::memset(&m_info, 0, sizeof(m_info));
    m_info.dwType = nType;
    m_info.nBkgndIndex = -1;
    // Setting the DPI also writes the pels-per-metre fields of m_head.
    SetXDPI(96);
    SetYDPI(96);
}

void DibImage::SetLastError(const char* pszText)
{
    std::snprintf(m_info.szLastError, sizeof(m_info.szLastError), "%s", pszText);
}

bool DibImage::Destroy()
{
    // A ghost does not own its buffers, so it frees nothing and reports failure. When a ghost's
    // destructor runs, it ends here and the source's block is untouched.
    if (m_info.pGhost)
        return false;
    for (int32_t i = 0; m_ppFrames && i < m_info.nNumFrames; i++)
        delete m_ppFrames[i];
    delete[] m_ppFrames;
    m_ppFrames = nullptr;
    m_info.nNumFrames = 0;
    std::free(m_pSelection);
    m_pSelection = nullptr;
    std::free(m_pAlpha);
    m_pAlpha = nullptr;
    std::free(m_pDib);
    m_pDib = nullptr;
    m_info.pImage = nullptr;
    return true;
}

void* DibImage::Create(uint32_t nWidth, uint32_t nHeight, uint32_t nBpp, uint32_t nType)
{
    // Destroy fails on a ghost, so a ghost cannot be recreated.
    if (!Destroy())
        return nullptr;
    if (nWidth == 0 || nHeight == 0) {
        SetLastError("DibImage::Create : width and height must be greater than zero");
        return nullptr;
    }
    nBpp = NormalizeBpp(nBpp);
    // The limit counts 256-bit units: 4000 x 4000 at 24 bits is 16,000,000 * 24 / 256 = 1,500,000,
    // well inside it.
    if (uint64_t(nWidth) * nHeight * nBpp / 256 > kMaxMemory) {
        SetLastError("DIBIMAGE_MAX_MEMORY exceeded");
        return nullptr;
    }

    // Only indexed depths carry a palette of 2^bpp entries (2, 16 or 256); 24-bit rows hold
    // colours directly.
    uint32_t nColors = nBpp == 24 ? 0 : 1u << nBpp;
    // Rows are padded to whole 32-bit words. For example, width 5 at 24 bits is 120 bits; (120 +
    // 31) / 32 = 4 words, or 16 bytes.
    uint64_t nEffWidth = (uint64_t(nWidth) * nBpp + 31) / 32 * 4;
    uint64_t nImageSize = nEffWidth * nHeight;
    // The size fields are 32-bit; a larger block would be allocated short and written past its end.
    if (sizeof(BITMAPINFOHEADER) + nColors * sizeof(RGBQUAD) + nImageSize > UINT32_MAX) {
        SetLastError("DibImage::Create can't allocate memory");
        return nullptr;
    }

    m_head.biSize = sizeof(BITMAPINFOHEADER);
    m_head.biWidth = nWidth;
    m_head.biHeight = nHeight;
    m_head.biPlanes = 1;
    m_head.biBitCount = static_cast<WORD>(nBpp);
    m_head.biCompression = BI_RGB;
    m_head.biSizeImage = static_cast<DWORD>(nImageSize);
    m_head.biClrUsed = nColors;
    m_head.biClrImportant = 0;
    m_info.dwEffWidth = static_cast<uint32_t>(nEffWidth);
    m_info.dwType = nType;
    // A new palette may hold other colours than the one the cache answered for.
    m_info.bLastValid = 0;

    // GetSize adds the header, palette and image sizes taken from m_head, so m_head must be filled
    // before this allocation.
    m_pDib = std::malloc(GetSize());
    if (!m_pDib) {
        SetLastError("DibImage::Create can't allocate memory");
        return nullptr;
    }
    // Palette entries start black; the pixel rows are left as malloc returned them.
    if (nColors)
        std::memset(GetPalette(), 0, GetPaletteSize());

    // The block begins with a copy of m_head, so the block itself can be passed to GDI as a
    // BITMAPINFO.
    std::memcpy(m_pDib, &m_head, sizeof(m_head));
    m_info.pImage = GetBits(0);
    return m_pDib;
}

bool DibImage::CreateFromHBITMAP(HBITMAP hBitmap)
{
    if (!Destroy() || !hBitmap)
        return false;
    BITMAP bm;
    if (!GetObject(hBitmap, sizeof(bm), &bm))
        return false;
    // The bitmap's own depth chooses the block's depth; 16- or 32-bit bitmaps become 24 through
    // NormalizeBpp.
    if (!Create(bm.bmWidth, bm.bmHeight, bm.bmBitsPixel, DIB_TYPE_NONE))
        return false;

    // The window system converts to the block's depth and, for an indexed image, fills its palette
    // from the screen's context.
    auto read = [&](HDC hDC) {
        // The block serves as its own BITMAPINFO, because the header and palette lie at its start;
        // GetDIBits writes the rows into the pixel area after them.
        return hDC && GetDIBits(hDC, hBitmap, 0, GetHeight(), GetBits(0), static_cast<BITMAPINFO*>(m_pDib),
                                DIB_RGB_COLORS) != 0;
    };
    bool bRead;
    if (IsIndexed()) {
        WindowDC screen(nullptr);
        bRead = read(screen);
    } else {
        bRead = read(TrueColorDC());
    }
    if (!bRead) {
        SetLastError("GetDIBits failed");
        return false;
    }
    return true;
}

HBITMAP DibImage::MakeBitmap(HDC hDC) const
{
    if (!m_pDib)
        return nullptr;
    const BITMAPINFO* pInfo = static_cast<const BITMAPINFO*>(m_pDib);
    // With a context, a device-dependent bitmap is made in that context's format. Without one, a
    // DIB section keeps the block's exact format and receives a copy of the pixels.
    if (hDC)
        return CreateDIBitmap(hDC, &pInfo->bmiHeader, CBM_INIT, GetBits(0), pInfo, DIB_RGB_COLORS);

    MemoryDC memory;
    void* pBits = nullptr;
    HBITMAP hSection = CreateDIBSection(memory, pInfo, DIB_RGB_COLORS, &pBits, nullptr, 0);
    // biSizeImage is the padded row size times the height, which matches the section's buffer for
    // the same header.
    if (hSection && pBits)
        std::memcpy(pBits, GetBits(0), m_head.biSizeImage);
    return hSection;
}

// Copies the header, info and buffer pointers, not the buffers themselves. The source must
// therefore outlive the ghost, and pGhost marks the copy so that Destroy never frees the shared
// buffers.
void DibImage::Ghost(const DibImage* pSource)
{
    if (!pSource)
        return;
    m_head = pSource->m_head;
    m_info = pSource->m_info;
    m_pDib = pSource->m_pDib;
    m_pSelection = pSource->m_pSelection;
    m_pAlpha = pSource->m_pAlpha;
    m_ppFrames = pSource->m_ppFrames;
    m_info.pGhost = pSource;
}

uint8_t* DibImage::GetBits(uint32_t nRow) const
{
    if (!m_pDib || nRow >= GetHeight())
        return nullptr;
    // Rows are counted from the start of the block, past the header and palette. For example, row
    // 2 of a 10-pixel, 8-bit image with 256 colours sits at 40 + 1024 + 2 * 12 = 1088.
    return static_cast<uint8_t*>(m_pDib) + m_head.biSize + GetPaletteSize() + nRow * GetEffWidth();
}

uint32_t DibImage::GetSize() const
{
    return m_head.biSize + m_head.biSizeImage + GetPaletteSize();
}

bool DibImage::IsInside(int32_t x, int32_t y) const
{
    // biWidth and biHeight are signed, but Create stores only positive values.
    return x >= 0 && y >= 0 && x < m_head.biWidth && y < m_head.biHeight;
}

void DibImage::SetXDPI(int32_t nDpi)
{
    if (nDpi < 1)
        nDpi = 96;
    m_info.xDPI = nDpi;
    m_head.biXPelsPerMeter = PelsPerMeter(nDpi);
}

void DibImage::SetYDPI(int32_t nDpi)
{
    if (nDpi < 1)
        nDpi = 96;
    m_info.yDPI = nDpi;
    m_head.biYPelsPerMeter = PelsPerMeter(nDpi);
}

RGBQUAD* DibImage::GetPalette() const
{
    if (!m_pDib || !m_head.biClrUsed)
        return nullptr;
    return reinterpret_cast<RGBQUAD*>(static_cast<uint8_t*>(m_pDib) + sizeof(BITMAPINFOHEADER));
}

RGBQUAD DibImage::GetPaletteColor(uint8_t nIndex) const
{
    RGBQUAD c = {0, 0, 0, 0};
    if (RGBQUAD* pPalette = GetPalette(); pPalette && nIndex < m_head.biClrUsed)
        c = pPalette[nIndex];
    return c;
}

uint8_t DibImage::GetPixelIndex(int32_t x, int32_t y) const
{
    if (!m_pDib || !m_head.biClrUsed)
        return 0;
    // Outside the image the background index answers; without one, the first byte of the first
    // stored row is returned as it is.
    if (!IsInside(x, y))
        return m_info.nBkgndIndex != -1 ? static_cast<uint8_t>(m_info.nBkgndIndex) : *m_info.pImage;

    const uint8_t* pRow = GetBits(y);
    switch (m_head.biBitCount) {
    case 8:
        return pRow[x];
    case 4:
        // In 4-bit rows the even pixel is in the high nibble: x = 2 reads byte 1 shifted by 4, and
        // x = 3 reads byte 1 shifted by 0.
        return (pRow[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
    default:
        // In 1-bit rows the leftmost pixel is in the top bit: x = 10 is bit 7 - 2 = 5 of byte 1.
        return (pRow[x / 8] >> (7 - x % 8)) & 0x01;
    }
}

void DibImage::SetPixelIndex(int32_t x, int32_t y, uint8_t nIndex)
{
    if (!m_pDib || !m_head.biClrUsed || !IsInside(x, y))
        return;
    uint8_t* pRow = GetBits(y);
    switch (m_head.biBitCount) {
    case 8:
        pRow[x] = nIndex;
        break;
    case 4: {
        int nShift = x % 2 ? 0 : 4;
        // Clears the nibble at that shift and ORs in the low four bits of the index, leaving the
        // neighbouring pixel in the same byte untouched.
        pRow[x / 2] = static_cast<uint8_t>((pRow[x / 2] & ~(0x0F << nShift)) | ((nIndex & 0x0F) << nShift));
        break;
    }
    default: {
        uint8_t nMask = static_cast<uint8_t>(1 << (7 - x % 8));
        pRow[x / 8] = static_cast<uint8_t>((nIndex & 1) ? pRow[x / 8] | nMask : pRow[x / 8] & ~nMask);
        break;
    }
    }
}

RGBQUAD DibImage::GetPixelColor(int32_t x, int32_t y, bool bGetAlpha) const
{
    // The background colour is the fallback; inside the image the stored pixel replaces it.
    RGBQUAD c = m_info.nBkgndColor;
    if (m_pDib && IsInside(x, y)) {
        if (m_head.biClrUsed) {
            c = GetPaletteColor(GetPixelIndex(x, y));
        } else {
            // Non-indexed pixels are 3 bytes in blue, green, red order; Create makes no other
            // non-indexed depth.
            const uint8_t* p = GetBits(y) + x * 3;
            c.rgbBlue = p[0];
            c.rgbGreen = p[1];
            c.rgbRed = p[2];
        }
        if (m_pAlpha && bGetAlpha)
            c.rgbReserved = AlphaGet(x, y);
        return c;
    }
    if (m_info.nBkgndIndex == -1)
        return m_pDib ? GetPixelColor(0, 0, true) : c;
    if (m_head.biBitCount < 24)
        return GetPaletteColor(static_cast<uint8_t>(m_info.nBkgndIndex));
    return c;
}

void DibImage::SetPixelColor(int32_t x, int32_t y, RGBQUAD c, bool bSetAlpha)
{
    if (!m_pDib || !IsInside(x, y))
        return;
    if (m_head.biClrUsed) {
        // An indexed image stores the nearest palette entry, so reading back may give a different
        // colour; the alpha is not stored on this path.
        SetPixelIndex(x, y, GetNearestIndex(c));
        return;
    }
    uint8_t* p = GetBits(y) + x * 3;
    p[0] = c.rgbBlue;
    p[1] = c.rgbGreen;
    p[2] = c.rgbRed;
    if (bSetAlpha)
        AlphaSet(x, y, c.rgbReserved);
}

void DibImage::SetPixelColor(int32_t x, int32_t y, COLORREF cr)
{
    SetPixelColor(x, y, RGBtoRGBQUAD(cr), false);
}

RGBQUAD DibImage::RGBtoRGBQUAD(COLORREF cr)
{
    RGBQUAD c;
    c.rgbRed = GetRValue(cr);
    c.rgbGreen = GetGValue(cr);
    c.rgbBlue = GetBValue(cr);
    c.rgbReserved = 0;
    return c;
}

uint8_t DibImage::GetNearestIndex(RGBQUAD c)
{
    RGBQUAD* pPalette = GetPalette();
    if (!pPalette)
        return 0;
    // The one-entry cache answers a repeated colour without a scan; Create clears it because the
    // palette changes.
    if (m_info.bLastValid && SameColor(m_info.lastColor, c))
        return m_info.lastIndex;

    m_info.lastColor = c;
    m_info.bLastValid = 1;
    // When biClrImportant is set, the scan covers only the first entries. Create sets it to 0, so
    // every entry is scanned.
    uint32_t nCandidates = m_head.biClrImportant ? m_head.biClrImportant : m_head.biClrUsed;
    // 200000 exceeds the largest squared distance, 3 * 255^2 = 195075, so entry 0 always becomes
    // the first candidate.
    long nBestDistance = 200000;
    uint8_t nBest = 0;
    for (uint32_t i = 0; i < nCandidates; i++) {
        long dg = long(pPalette[i].rgbGreen) - c.rgbGreen;
        long db = long(pPalette[i].rgbBlue) - c.rgbBlue;
        long dr = long(pPalette[i].rgbRed) - c.rgbRed;
        long nDistance = dg * dg + db * db + dr * dr;
        // An exact match ends the scan. Otherwise the strict comparison keeps the earliest of
        // equally near entries.
        if (nDistance == 0) {
            nBest = static_cast<uint8_t>(i);
            break;
        }
        if (nDistance < nBestDistance) {
            nBestDistance = nDistance;
            nBest = static_cast<uint8_t>(i);
        }
    }
    m_info.lastIndex = nBest;
    return nBest;
}

void DibImage::AlphaDelete()
{
    std::free(m_pAlpha);
    m_pAlpha = nullptr;
}

void DibImage::AlphaSet(int32_t x, int32_t y, uint8_t nLevel)
{
    if (m_pAlpha && IsInside(x, y))
        m_pAlpha[x + y * m_head.biWidth] = nLevel;
}

uint8_t DibImage::AlphaGet(int32_t x, int32_t y) const
{
    if (m_pAlpha && IsInside(x, y))
        return m_pAlpha[x + y * m_head.biWidth];
    return 0;
}

bool DibImage::SelectionDelete()
{
    std::free(m_pSelection);
    m_pSelection = nullptr;
    // The emptied box is inverted, with left at the width and right at 0, so it encloses no pixel.
    m_info.rSelectionBox.left = m_head.biWidth;
    m_info.rSelectionBox.top = 0;
    m_info.rSelectionBox.right = 0;
    m_info.rSelectionBox.bottom = m_head.biHeight;
    return true;
}

// Returns true when encoding must not go ahead, after setting the error text; false means both the
// file and the image are present.
bool DibImage::EncodeSafeCheck(DibFile* pFile)
{
    if (!pFile) {
        SetLastError("null file handler");
        return true;
    }
    if (!m_pDib) {
        SetLastError("null image!!!");
        return true;
    }
    return false;
}

bool DibImage::Encode(DibFile* pFile, uint32_t nType)
{
    if (nType != DIB_TYPE_BMP) {
        SetLastError("Encode: Unknown format");
        return false;
    }
    // The ghost shares this image's buffers, so the encoder writes them directly and the ghost's
    // destructor frees nothing.
    DibImageBMP ghost;
    ghost.Ghost(this);
    if (ghost.Encode(pFile))
        return true;
    SetLastError(ghost.GetLastError());
    return false;
}

bool DibImage::Encode(FILE* pStream, uint32_t nType)
{
    // The wrapper only borrows the stream; closing it is left to the caller.
    DibIOFile file(pStream);
    return Encode(&file, nType);
}

bool DibImage::Save(const char* pszPath, uint32_t nType)
{
    FILE* pStream = std::fopen(pszPath, "wb");
    if (!pStream)
        return false;
    bool bEncoded = Encode(pStream, nType);
    // Buffered data reaches the disk only at the close, where a full disk shows.
    if (std::fclose(pStream) != 0 && bEncoded) {
        SetLastError("DibImage::Save : close failed");
        return false;
    }
    return bEncoded;
}
