#pragma once
// A bitmap that draws itself with its exactly white pixels left transparent, at its own
// size or stretched.

#include <windows.h>

#include "framework/Gdi.h"

class CTransBmp : public CBitmap
{
public:
    CTransBmp() = default;
    CTransBmp(CTransBmp&&) = default;
    CTransBmp& operator=(CTransBmp&&) = default;

    // False, with 0 x 0, when the object holds no bitmap.
    bool GetSize(int& nWidth, int& nHeight) const;
    // A monochrome bitmap of the same size, 1 where this bitmap is exactly white; the
    // caller deletes it.
    HBITMAP CreateMask(HDC hDC) const;

    // Nothing is drawn without a bitmap; a null CDC stands for a null device context.
    void DrawTransparent(HDC hDC, int x, int y) const;
    void DrawTransparent(CDC* pDC, int x, int y) const;
    // Image and mask scaled in HALFTONE mode, the transparency rule applied to the pair.
    void StretchDrawTransparent(HDC hDC, int x, int y, int nWidth, int nHeight) const;
    void StretchDrawTransparent(CDC* pDC, int x, int y, int nWidth, int nHeight) const;

private:
    void Compose(HDC hDC, int x, int y, int nWidth, int nHeight, bool bStretch) const;
};
