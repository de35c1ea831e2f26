#pragma once
// The about box: version, notices, and two links drawn over hidden statics that open the
// maker's web page and its contact page.

#include "framework/Dialog.h"
#include "framework/Gdi.h"

class CAboutDlg : public CDialog
{
    DECLARE_MESSAGE_MAP()
public:
    CAboutDlg();

protected:
    BOOL OnInitDialog() override;

private:
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);

    // Whether the cursor is inside link static nID; the statics stay hidden, so the mouse
    // messages come to the box itself.
    bool IsCursorOverLink(int nID) const;

    CFont m_fontNotice; // the notice statics' small font, made once per box and freed with it
};
