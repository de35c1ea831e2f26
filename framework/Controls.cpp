/*
 * Registers the common control classes once per process before such controls are made, and passes
 * a WM_DRAWITEM that the parent forwards to a button on to the button's DrawItem.
 */
#include "framework/Controls.h"

void EnsureCommonControls()
{
    // The function-local static runs its initialiser on the first call only, so
    // InitCommonControlsEx runs once.
    static const bool s_bRegistered = [] {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
        return ::InitCommonControlsEx(&icc) != FALSE;
    }();
    (void)s_bRegistered;
}

BOOL CButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return FALSE;
    // TRUE in both the result and the return value tells the parent's WindowProc the item is
    // drawn.
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    *pResult = TRUE;
    return TRUE;
}

BOOL CToolTipCtrl::Create(CWnd* pParent, DWORD dwStyle)
{
    EnsureCommonControls();
    return CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, pParent->m_hWnd);
}
