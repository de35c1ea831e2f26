#pragma once
// GDI objects and device contexts. Each object owns its handle and frees it when destroyed;
// objects move but do not copy.

#include <windows.h>

#include "framework/Wnd.h"

class CGdiObject : public CObject
{
public:
    CGdiObject() = default;
    CGdiObject(CGdiObject&& other) noexcept : m_hObject(other.Detach()) {}
    CGdiObject& operator=(CGdiObject&& other) noexcept;
    ~CGdiObject() override { DeleteObject(); }

    HGDIOBJ m_hObject = nullptr; // owned
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // Takes ownership of hObject, freeing the handle held before.
    void Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
};

class CBitmap : public CGdiObject
{
public:
    CBitmap() = default;
    CBitmap(CBitmap&&) = default;
    CBitmap& operator=(CBitmap&&) = default;

    // From the program's own bitmap resources; the bitmap held before is freed.
    BOOL LoadBitmap(UINT nIDResource);
    int GetBitmap(BITMAP* pBitmap) const;
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};

class CFont : public CGdiObject
{
public:
    CFont() = default;
    CFont(CFont&&) = default;
    CFont& operator=(CFont&&) = default;

    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, const char* pszFaceName);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};

class CDC : public CObject
{
public:
    CDC() = default;
    // Draws on a device context that someone else owns.
    explicit CDC(HDC hDC) : m_hDC(hDC), m_hAttribDC(hDC) {}
    ~CDC() override;

    HDC m_hDC = nullptr;       // where drawing goes; owned only when CreateCompatibleDC made it
    HDC m_hAttribDC = nullptr; // where attributes are read; the same handle as m_hDC
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    // Returns the object that was selected before, for the caller to select back.
    HGDIOBJ SelectObject(HGDIOBJ hObject) { return ::SelectObject(m_hDC, hObject); }
    HGDIOBJ SelectObject(const CGdiObject* pObject) { return SelectObject(pObject->m_hObject); }

    BOOL BitBlt(int x, int y, int cx, int cy, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
    {
        return ::BitBlt(m_hDC, x, y, cx, cy, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
    }
    int SetBkMode(int nMode) { return ::SetBkMode(m_hDC, nMode); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    int DrawText(const char* pszText, int nCount, RECT* pRect, UINT nFormat)
    {
        return ::DrawTextA(m_hDC, pszText, nCount, pRect, nFormat);
    }

private:
    bool m_bCreated = false;
};

// The device context of one WM_PAINT: BeginPaint at construction, EndPaint at destruction.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

private:
    HWND m_hWnd; // the window being painted; not owned
};
