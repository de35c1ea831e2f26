#pragma once
// A dialog painted with a skin bitmap instead of the system's dialog face, with its four
// picture buttons (AutoPlay, Play Hint, Show Hint, Collapse) and five status texts drawn at
// fixed places on the skin.

#include <windows.h>

#include "framework/CString.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "ui/BitmapBtn.h"

class CSkinDialog : public CDialog
{
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kTextSlots = 5;

    CSkinDialog(UINT nIDTemplate, WORD nIDSkin, CWnd* pParent = nullptr);

    // Auto-play running: the Stop pictures, and Show Hint and Play Hint disabled.
    virtual void SetAutoPlayState(BOOL bPlaying);
    // The Collapse pictures while expanded, the Expand pictures while folded.
    virtual void SetCollapseState(BOOL bExpanded);

    // FALSE for a slot outside 0..4; a null text empties the slot.
    BOOL SetText(int nSlot, const char* pszText, BOOL bRedraw);
    // Sized in points at 96 pixels per inch whatever the display's DPI, as the skin is.
    void SetTextFont(CString strFace, int nPoints, BOOL bBold, BYTE bItalic);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);

    CBitmapBtn m_btnAutoPlay;
    CBitmapBtn m_btnPlayHint;
    CBitmapBtn m_btnShowHint;
    CBitmapBtn m_btnCollapse;
    CFont m_font; // the status texts' font; none until the first paint
    CString m_strText[kTextSlots];
    RECT m_rcText[kTextSlots] = {};
    CBitmap m_bmBackground;
    RECT m_rcClient = {};
    BOOL m_bExpanded = FALSE;
    int m_nFoldOffset = 0; // the skin row shown at the top of the client area while folded
};
