/*
 * Keeps GDI handles under single ownership: Attach frees whatever was held before, Detach hands
 * the handle back without freeing it, and DeleteObject is Detach followed by the system delete.
 * Device contexts record in m_bCreated whether this object made the DC, so DeleteDC and the
 * destructor free only DCs from CreateCompatibleDC. CPaintDC instead pairs BeginPaint in its
 * constructor with EndPaint in its destructor.
 */
#include "framework/Gdi.h"

// ---- CGdiObject ----

CGdiObject& CGdiObject::operator=(CGdiObject&& other) noexcept
{
    // Takes over other's handle and frees the one held before; other is left empty.
    if (this != &other)
        Attach(other.Detach());
    return *this;
}

void CGdiObject::Attach(HGDIOBJ hObject)
{
    DeleteObject();
    m_hObject = hObject;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detach clears the member before the system call, so the object is empty even if deleting
    // fails.
    return ::DeleteObject(Detach());
}

// ---- CBitmap ----

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    // A failed load attaches null, so the previous bitmap is freed either way.
    Attach(::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nIDResource)));
    return m_hObject != nullptr;
}

int CBitmap::GetBitmap(BITMAP* pBitmap) const
{
    return ::GetObjectA(m_hObject, sizeof(BITMAP), pBitmap);
}

// ---- CFont ----

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, const char* pszFaceName)
{
    Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                         nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, pszFaceName));
    return m_hObject != nullptr;
}

// ---- CDC ----

CDC::~CDC()
{
    DeleteDC();
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    DeleteDC();
    // A null pDC asks for a DC compatible with the screen; both members get the same new handle.
    m_hDC = m_hAttribDC = ::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr);
    m_bCreated = m_hDC != nullptr;
    return m_bCreated;
}

BOOL CDC::DeleteDC()
{
    // DCs wrapped through the HDC constructor or BeginPaint are never deleted here.
    if (!m_bCreated)
        return FALSE;
    BOOL bDeleted = ::DeleteDC(m_hDC);
    m_hDC = m_hAttribDC = nullptr;
    m_bCreated = false;
    return bDeleted;
}

// ---- CPaintDC ----

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd)
{
    m_hDC = m_hAttribDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
}
