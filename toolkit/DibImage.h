#pragma once
// The in-memory image on which every pixel algorithm runs: a device-independent
// bitmap (header, optional palette, rows bottom-up padded to 4 bytes) in one heap
// block. Accessor coordinates are storage coordinates: y = 0 is the first stored
// (bottom) row.

#include <windows.h>

#include <cstdint>
#include <cstdio>

class DibFile;

enum : uint32_t
{
    DIB_TYPE_NONE = 0,
    DIB_TYPE_BMP = 1,
};

class DibImage
{
public:
    explicit DibImage(uint32_t nType = DIB_TYPE_NONE);
    virtual ~DibImage();
    DibImage(const DibImage&) = delete;
    DibImage& operator=(const DibImage&) = delete;

    bool Destroy();
    void* Create(uint32_t nWidth, uint32_t nHeight, uint32_t nBpp, uint32_t nType);
    bool CreateFromHBITMAP(HBITMAP hBitmap);
    HBITMAP MakeBitmap(HDC hDC) const;
    void Ghost(const DibImage* pSource);

    uint8_t* GetBits(uint32_t nRow = 0) const;
    uint32_t GetSize() const;
    bool IsInside(int32_t x, int32_t y) const;
    bool IsIndexed() const { return m_head.biClrUsed != 0; }
    void SetXDPI(int32_t nDpi);
    void SetYDPI(int32_t nDpi);
    uint32_t GetWidth() const { return m_head.biWidth; }
    uint32_t GetHeight() const { return m_head.biHeight; }
    uint32_t GetEffWidth() const { return m_info.dwEffWidth; }
    uint16_t GetBpp() const { return m_head.biBitCount; }
    const char* GetLastError() const { return m_info.szLastError; }

    uint32_t GetPaletteSize() const { return m_head.biClrUsed * sizeof(RGBQUAD); }
    RGBQUAD* GetPalette() const;
    RGBQUAD GetPaletteColor(uint8_t nIndex) const;
    uint8_t GetPixelIndex(int32_t x, int32_t y) const;
    void SetPixelIndex(int32_t x, int32_t y, uint8_t nIndex);
    RGBQUAD GetPixelColor(int32_t x, int32_t y, bool bGetAlpha = true) const;
    void SetPixelColor(int32_t x, int32_t y, RGBQUAD c, bool bSetAlpha = false);
    void SetPixelColor(int32_t x, int32_t y, COLORREF cr);
    static RGBQUAD RGBtoRGBQUAD(COLORREF cr);
    uint8_t GetNearestIndex(RGBQUAD c);

    void AlphaDelete();
    void AlphaSet(int32_t x, int32_t y, uint8_t nLevel);
    uint8_t AlphaGet(int32_t x, int32_t y) const;
    bool SelectionDelete();

    bool EncodeSafeCheck(DibFile* pFile);
    bool Encode(DibFile* pFile, uint32_t nType);
    bool Encode(FILE* pStream, uint32_t nType);
    bool Save(const char* pszPath, uint32_t nType);

protected:
    void Startup(uint32_t nType);
    void SetLastError(const char* pszText);

    struct Info
    {
        uint32_t dwEffWidth;    // row bytes
        uint8_t* pImage;        // first pixel row inside the block; not owned
        const DibImage* pGhost; // image whose buffers this one shares; not owned
        uint32_t dwType;
        char szLastError[256];
        int32_t nBkgndIndex; // -1: none
        RGBQUAD nBkgndColor;
        int32_t xDPI;
        int32_t yDPI;
        RECT rSelectionBox;
        RGBQUAD lastColor;  // nearest-colour cache: the colour last asked,
        uint8_t lastIndex;  // the index found for it,
        uint8_t bLastValid; // and whether the two hold anything
        int32_t nNumFrames;
    };

    void* m_pDib;            // the pixel-storage block; owned unless ghosting
    BITMAPINFOHEADER m_head; // the authority on the format; written into the block
    Info m_info;
    uint8_t* m_pSelection; // one byte per pixel; owned unless ghosting
    uint8_t* m_pAlpha;     // one byte per pixel; owned unless ghosting
    DibImage** m_ppFrames; // m_info.nNumFrames images, each owned unless ghosting
};
