/*
 * Makes a standard button owner-drawn and paints it from four pictures chosen by its pressed, lit
 * and disabled state. Lighting rides on mouse capture: the first move over the button captures the
 * mouse so later moves arrive even outside it. A move over another window clears the light and
 * releases the capture unless the left button is held. The hand cursor is loaded once and set on
 * every WM_SETCURSOR.
 */
#include "ui/BitmapBtn.h"

// clang-format off
MESSAGE_MAP(CBitmapBtn, CButton,
    ON_WM_KILLFOCUS(),
    ON_WM_MOUSEMOVE(),
    ON_WM_CAPTURECHANGED(),
    ON_WM_ERASEBKGND(),
    ON_WM_SETCURSOR());
// clang-format on

CBitmapBtn::~CBitmapBtn()
{
    // The cursor is a CopyIcon copy, so this object owns it.
    if (m_hCursor)
        ::DestroyCursor(m_hCursor);
}

void CBitmapBtn::LoadBitmaps(WORD nIDNormal, WORD nIDHover, WORD nIDPressed, WORD nIDDisabled)
{
    m_bmNormal.LoadBitmap(nIDNormal);
    m_bmHover.LoadBitmap(nIDHover);
    m_bmPressed.LoadBitmap(nIDPressed);
    m_bmDisabled.LoadBitmap(nIDDisabled);
    m_bHover = FALSE;
    ::ReleaseCapture();
}

void CBitmapBtn::PreSubclassWindow()
{
    UINT nStyle = LOWORD(GetStyle());
    // The dialog's default button starts lit.
    if (nStyle & BS_DEFPUSHBUTTON)
        m_bHover = TRUE;
    // The owner-draw style makes the system ask DrawItem to paint the button.
    SendMessage(BM_SETSTYLE, nStyle | BS_OWNERDRAW, TRUE);
    CButton::PreSubclassWindow();
    ModifyStyle(WS_TABSTOP, 0);
    SetDefaultCursor();
}

BOOL CBitmapBtn::PreTranslateMessage(MSG* pMsg)
{
    InitToolTip();
    m_toolTip.RelayEvent(pMsg);
    return CButton::PreTranslateMessage(pMsg);
}

void CBitmapBtn::InitToolTip()
{
    if (m_toolTip.m_hWnd)
        return;
    m_toolTip.Create(this, 0);
    m_toolTip.Activate(FALSE);
}

void CBitmapBtn::SetDefaultCursor()
{
    if (m_hCursor)
        return;
    // The hand of the system's help viewer, loaded as data so that none of its code runs.
    char szPath[MAX_PATH + 16];
    UINT n = ::GetWindowsDirectoryA(szPath, MAX_PATH);
    // n excludes the terminator; below MAX_PATH, the 13-character file name and its terminator fit
    // in the 16 spare bytes.
    if (n > 0 && n < MAX_PATH) {
        lstrcatA(szPath, "\\winhlp32.exe");
        if (HMODULE hModule = ::LoadLibraryExA(szPath, nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
            // Copied because the module's cursor goes away with FreeLibrary.
            if (HCURSOR hHand = ::LoadCursorA(hModule, MAKEINTRESOURCEA(106)))
                m_hCursor = ::CopyIcon(hHand);
            ::FreeLibrary(hModule);
        }
    }
    if (!m_hCursor) {
        if (HCURSOR hHand = ::LoadCursorA(nullptr, IDC_HAND))
            m_hCursor = ::CopyIcon(hHand);
    }
}

void CBitmapBtn::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    CDC dc(pItem->hDC);
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    const CBitmap* pPicture = &m_bmNormal;
    // Pressed outranks lit, and lit outranks disabled.
    if (pItem->itemState & ODS_SELECTED)
        pPicture = &m_bmPressed;
    else if (m_bHover)
        pPicture = &m_bmHover;
    else if (pItem->itemState & ODS_DISABLED)
        pPicture = &m_bmDisabled;
    HGDIOBJ hOld = pPicture->m_hObject ? memDC.SelectObject(pPicture) : nullptr;
    RECT rc;
    GetClientRect(&rc);
    dc.BitBlt(0, 0, rc.right - rc.left, rc.bottom - rc.top, &memDC, 0, 0, SRCCOPY);
    if (hOld)
        memDC.SelectObject(hOld);
}

void CBitmapBtn::OnMouseMove(UINT nFlags, CPoint point)
{
    Default();
    // No tracking starts during a drag.
    if ((nFlags & MK_LBUTTON) && !m_bHover)
        return;
    if (::GetCapture() != m_hWnd && ::GetActiveWindow() && GetOwner()) {
        m_bHover = TRUE;
        SetCapture();
        Invalidate(TRUE);
        return;
    }
    ClientToScreen(&point);
    HWND hUnder = ::WindowFromPoint(point);
    // While the mouse is captured, moves outside the button still arrive here; the window under
    // the cursor tells whether the button was left.
    if (!hUnder || hUnder == m_hWnd)
        return;
    // The mouse has left the button.
    if (m_bHover) {
        m_bHover = FALSE;
        Invalidate(TRUE);
    }
    // During a drag the capture stays, so the release still reaches the button.
    if (!(nFlags & MK_LBUTTON))
        ::ReleaseCapture();
}

void CBitmapBtn::OnKillFocus(CWnd*)
{
    Default();
    m_bHover = FALSE;
    Invalidate(TRUE);
}

void CBitmapBtn::OnCaptureChanged(CWnd*)
{
    if (m_bHover) {
        ::ReleaseCapture();
        Invalidate(TRUE);
    }
    Default();
}

BOOL CBitmapBtn::OnSetCursor(CWnd*, UINT, UINT)
{
    if (!m_hCursor)
        return FALSE;
    ::SetCursor(m_hCursor);
    return TRUE;
}
