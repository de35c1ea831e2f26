#pragma once
// A push button of the skinned dialog that draws itself from four pictures (normal, hover,
// pressed, disabled), lights up while the mouse is over it and shows a hand cursor.

#include <windows.h>

#include "framework/Controls.h"
#include "framework/Gdi.h"

class CBitmapBtn : public CButton
{
    DECLARE_MESSAGE_MAP()
public:
    CBitmapBtn() = default;
    ~CBitmapBtn() override;

    // Replaces the four pictures with bitmap resources and clears the light; the caller
    // repaints.
    void LoadBitmaps(WORD nIDNormal, WORD nIDHover, WORD nIDPressed, WORD nIDDisabled);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT pItem) override;

    // Erases nothing: the window's own painting covers every pixel. Shared by the windows
    // that paint themselves over the skin.
    static BOOL OnEraseBkgnd(CDC*) { return FALSE; }

protected:
    void PreSubclassWindow() override;

private:
    void InitToolTip();
    void SetDefaultCursor();

    void OnKillFocus(CWnd* pNewWnd);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    CToolTipCtrl m_toolTip;
    BOOL m_bHover = FALSE; // lit: the mouse is over the button, which holds the capture
    CBitmap m_bmNormal;
    CBitmap m_bmHover;
    CBitmap m_bmPressed;
    CBitmap m_bmDisabled;
    HCURSOR m_hCursor = nullptr; // owned copy of the hand cursor; null when none was found
};
