#include "app/AboutDlg.h"

#include "app/OpenAddress.h"

namespace {

const int kNoticeIDs[] = {1000, 999};

struct Link
{
    int nID;             // the hidden static that marks where the link is drawn and clicked
    const char* pszText; // what the box shows
    const char* pszPath; // the page on the site that a click opens
};

const Link kLinks[] = {
    {1062, "games.zeri.example", "/"},
    {1063, "support@zeri.example", "/contact-support.php"},
};

} // namespace

// clang-format off
MESSAGE_MAP(CAboutDlg, CDialog,
    ON_WM_PAINT(),
    ON_WM_MOUSEMOVE(),
    ON_WM_LBUTTONDOWN());
// clang-format on

CAboutDlg::CAboutDlg() : CDialog(100) {}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_fontNotice.CreateFont(11, 5, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, nullptr);
    for (int nID : kNoticeIDs)
        GetDlgItem(nID)->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_fontNotice.GetSafeHandle()),
                                     TRUE);
    return TRUE;
}

void CAboutDlg::OnPaint()
{
    CPaintDC dc(this);
    HGDIOBJ hOldFont = dc.SelectObject(reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 255));
    for (const Link& link : kLinks) {
        RECT rc;
        GetDlgItem(link.nID)->GetWindowRect(&rc);
        ScreenToClient(&rc);
        dc.DrawText(link.pszText, -1, &rc, DT_CENTER);
    }
    dc.SelectObject(hOldFont);
}

bool CAboutDlg::IsCursorOverLink(int nID) const
{
    POINT pt;
    RECT rc;
    ::GetCursorPos(&pt);
    GetDlgItem(nID)->GetWindowRect(&rc);
    return ::PtInRect(&rc, pt) != FALSE;
}

void CAboutDlg::OnMouseMove(UINT, CPoint)
{
    for (const Link& link : kLinks) {
        if (IsCursorOverLink(link.nID))
            ::SetCursor(::LoadCursorA(nullptr, IDC_HAND));
    }
    Default();
}

void CAboutDlg::OnLButtonDown(UINT, CPoint)
{
    for (const Link& link : kLinks) {
        if (IsCursorOverLink(link.nID))
            OpenSitePage(link.pszPath);
    }
    Default();
}
