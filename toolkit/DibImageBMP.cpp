#include "toolkit/DibImageBMP.h"

#include "toolkit/DibFile.h"

#include <cstring>

bool DibImageBMP::Encode(DibFile* pFile)
{
    if (EncodeSafeCheck(pFile))
        return false;

    BITMAPFILEHEADER hdr;
    hdr.bfType = 0x4D42; // "BM"
    hdr.bfSize = GetSize() + sizeof(BITMAPFILEHEADER);
    hdr.bfReserved1 = 0;
    hdr.bfReserved2 = 0;
    hdr.bfOffBits = sizeof(BITMAPFILEHEADER) + m_head.biSize + GetPaletteSize();

    // The window system may have rewritten the block's header while filling the pixels.
    std::memcpy(m_pDib, &m_head, sizeof(m_head));

    if (pFile->Write(&hdr, sizeof(hdr), 1) != 1 || pFile->Write(m_pDib, GetSize(), 1) != 1) {
        SetLastError("DibImageBMP::Encode : write failed");
        return false;
    }
    return true;
}

bool SaveBitmapAsBmp(HBITMAP hBitmap, const char* pszPath)
{
    // Read first: a bitmap that cannot be read must not leave an empty file behind.
    DibImage image;
    if (!image.CreateFromHBITMAP(hBitmap))
        return false;
    return image.Save(pszPath, DIB_TYPE_BMP);
}
