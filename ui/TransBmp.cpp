/*
 * Draws a bitmap with its white pixels transparent. CreateMask turns the image into a monochrome
 * mask, and Compose copies the destination area into an off-screen work bitmap, combines image and
 * mask there with three raster operations, and copies the result back. GetSize guards every path,
 * so without a bitmap nothing is created or drawn. The CDC overloads only forward the handle, and
 * Compose deletes each temporary DC and bitmap it makes before returning.
 */
#include "ui/TransBmp.h"

namespace {

HDC HandleOf(CDC* pDC)
{
    return pDC ? pDC->GetSafeHdc() : nullptr;
}

} // namespace

bool CTransBmp::GetSize(int& nWidth, int& nHeight) const
{
    BITMAP bm = {};
    // A handle that GetBitmap cannot read is treated like no bitmap at all.
    if (!m_hObject || !GetBitmap(&bm)) {
        nWidth = nHeight = 0;
        return false;
    }
    nWidth = bm.bmWidth;
    nHeight = bm.bmHeight;
    return true;
}

HBITMAP CTransBmp::CreateMask(HDC hDC) const
{
    int w, h;
    if (!GetSize(w, h))
        return nullptr;
    HDC hMaskDC = CreateCompatibleDC(hDC);
    HDC hImageDC = CreateCompatibleDC(hDC);
    // One plane at one bit per pixel makes the mask monochrome, sized to the unstretched image.
    HBITMAP hMask = CreateBitmap(w, h, 1, 1, nullptr);
    HGDIOBJ hOldMask = SelectObject(hMaskDC, hMask);
    HGDIOBJ hOldImage = SelectObject(hImageDC, m_hObject);
    // Colour to monochrome: the source's background colour gives 1, every other colour 0.
    SetBkColor(hImageDC, RGB(255, 255, 255));
    BitBlt(hMaskDC, 0, 0, w, h, hImageDC, 0, 0, SRCCOPY);
    SelectObject(hMaskDC, hOldMask);
    SelectObject(hImageDC, hOldImage);
    DeleteDC(hMaskDC);
    DeleteDC(hImageDC);
    return hMask;
}

void CTransBmp::DrawTransparent(HDC hDC, int x, int y) const
{
    int w, h;
    if (GetSize(w, h))
        Compose(hDC, x, y, w, h, false);
}

void CTransBmp::DrawTransparent(CDC* pDC, int x, int y) const
{
    DrawTransparent(HandleOf(pDC), x, y);
}

void CTransBmp::StretchDrawTransparent(HDC hDC, int x, int y, int nWidth, int nHeight) const
{
    Compose(hDC, x, y, nWidth, nHeight, true);
}

void CTransBmp::StretchDrawTransparent(CDC* pDC, int x, int y, int nWidth, int nHeight) const
{
    StretchDrawTransparent(HandleOf(pDC), x, y, nWidth, nHeight);
}

void CTransBmp::Compose(HDC hDC, int x, int y, int nWidth, int nHeight, bool bStretch) const
{
    int w, h;
    if (!GetSize(w, h))
        return;
    // The mask keeps the image's own size; in stretch mode it is scaled along with the image.
    HBITMAP hMask = CreateMask(hDC);
    HDC hWorkDC = CreateCompatibleDC(hDC);
    // The work bitmap is sized to the destination rectangle and compatible with the target, so the
    // final copy needs no conversion.
    HBITMAP hWork = CreateCompatibleBitmap(hDC, nWidth, nHeight);
    HGDIOBJ hOldWork = SelectObject(hWorkDC, hWork);
    HDC hImageDC = CreateCompatibleDC(hDC);
    HGDIOBJ hOldImage = SelectObject(hImageDC, m_hObject);
    HDC hMaskDC = CreateCompatibleDC(hDC);
    HGDIOBJ hOldMask = SelectObject(hMaskDC, hMask);

    // The picture under the target; mask bits then read as white (1) and black (0).
    BitBlt(hWorkDC, 0, 0, nWidth, nHeight, hDC, x, y, SRCCOPY);
    SetBkColor(hWorkDC, RGB(255, 255, 255));
    SetTextColor(hWorkDC, RGB(0, 0, 0));
    if (bStretch)
        SetStretchBltMode(hWorkDC, HALFTONE);
    // picture ^ image, black where the image is opaque, then ^ image again: the picture
    // where the image is white, the image everywhere else.
    const DWORD kRops[] = {SRCINVERT, SRCAND, SRCINVERT};
    const HDC kSources[] = {hImageDC, hMaskDC, hImageDC};
    // Traced for one pixel over picture P: an opaque image pixel I (mask 0) gives P^I, then 0,
    // then I; a white pixel W (mask all ones) gives P^W, unchanged by the AND, then P.
    for (int i = 0; i < 3; i++) {
        if (bStretch)
            StretchBlt(hWorkDC, 0, 0, nWidth, nHeight, kSources[i], 0, 0, w, h, kRops[i]);
        else
            BitBlt(hWorkDC, 0, 0, w, h, kSources[i], 0, 0, kRops[i]);
    }
    // One final copy means the target never shows the intermediate XOR results.
    BitBlt(hDC, x, y, nWidth, nHeight, hWorkDC, 0, 0, SRCCOPY);

    // Each object is selected out of its DC before it is deleted, because GDI objects should not
    // be deleted while still selected.
    SelectObject(hWorkDC, hOldWork);
    SelectObject(hImageDC, hOldImage);
    SelectObject(hMaskDC, hOldMask);
    ::DeleteObject(hWork);
    ::DeleteObject(hMask);
    DeleteDC(hWorkDC);
    DeleteDC(hImageDC);
    DeleteDC(hMaskDC);
}
