/*
 * Paints a dialog from a skin bitmap loaded at construction and binds four picture buttons to
 * controls 1003 to 1006, swapping their picture sets when auto-play or collapse state changes.
 * OnSize recomputes the five text rectangles from the client size, and SetText stores a slot's
 * text and can invalidate just its rectangle. OnPaint copies the skin onto the client area,
 * shifted by m_nFoldOffset rows while folded, then draws the five texts over it in m_font,
 * creating a 10-point Arial font first if none exists.
 */
#include "ui/SkinDialog.h"

namespace {

const int kIdAutoPlay = 1003, kIdShowHint = 1004, kIdPlayHint = 1005, kIdCollapse = 1006;

// Four bitmap resource IDs, in the order LoadBitmaps takes them: normal, hover, pressed, disabled.
struct PictureSet
{
    WORD nNormal, nHover, nPressed, nDisabled;
};
const PictureSet kAutoPlaySet = {150, 151, 152, 164};
const PictureSet kStopSet = {153, 154, 155, 159};
const PictureSet kPlayHintSet = {144, 145, 146, 162};
const PictureSet kShowHintSet = {147, 148, 149, 163};
const PictureSet kCollapseSet = {138, 139, 140, 160};
const PictureSet kExpandSet = {141, 142, 143, 161};

void Load(CBitmapBtn& button, const PictureSet& set)
{
    button.LoadBitmaps(set.nNormal, set.nHover, set.nPressed, set.nDisabled);
}

} // namespace

// clang-format off
MESSAGE_MAP(CSkinDialog, CDialog,
    ON_WM_PAINT(),
    MAP_ENTRY(WM_ERASEBKGND, return CBitmapBtn::OnEraseBkgnd(nullptr);),
    ON_WM_SIZE());
// clang-format on

CSkinDialog::CSkinDialog(UINT nIDTemplate, WORD nIDSkin, CWnd* pParent) : CDialog(nIDTemplate, pParent)
{
    m_bmBackground.LoadBitmap(nIDSkin);
}

void CSkinDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdAutoPlay, m_btnAutoPlay);
    DDX_Control(pDX, kIdPlayHint, m_btnPlayHint);
    DDX_Control(pDX, kIdShowHint, m_btnShowHint);
    DDX_Control(pDX, kIdCollapse, m_btnCollapse);
}

BOOL CSkinDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bExpanded = TRUE;
    GetClientRect(&m_rcClient);
    Load(m_btnAutoPlay, kAutoPlaySet);
    Load(m_btnPlayHint, kPlayHintSet);
    Load(m_btnShowHint, kShowHintSet);
    Load(m_btnCollapse, kCollapseSet);
    return TRUE;
}

void CSkinDialog::SetAutoPlayState(BOOL bPlaying)
{
    Load(m_btnAutoPlay, bPlaying ? kStopSet : kAutoPlaySet);
    // Show Hint needs both conditions: auto-play stopped and the dialog expanded.
    m_btnShowHint.EnableWindow(!bPlaying && m_bExpanded);
    m_btnPlayHint.EnableWindow(!bPlaying);
    UpdateWindow();
    Invalidate(TRUE);
}

void CSkinDialog::SetCollapseState(BOOL bExpanded)
{
    Load(m_btnCollapse, bExpanded ? kCollapseSet : kExpandSet);
    UpdateWindow();
    Invalidate(TRUE);
}

BOOL CSkinDialog::SetText(int nSlot, const char* pszText, BOOL bRedraw)
{
    // The unsigned cast turns a negative slot into a huge value, so one comparison rejects both
    // ends: -1 becomes 4294967295 and fails, as does 5.
    if (static_cast<unsigned>(nSlot) >= kTextSlots)
        return FALSE;
    m_strText[nSlot] = pszText;
    if (bRedraw)
        InvalidateRect(&m_rcText[nSlot], TRUE);
    return TRUE;
}

void CSkinDialog::SetTextFont(CString strFace, int nPoints, BOOL bBold, BYTE bItalic)
{
    // 10 points gives MulDiv(10, 96, 72) = 13 pixels; the negative height passed below asks GDI
    // for character height rather than cell height.
    int nHeight = ::MulDiv(nPoints, 96, 72);
    // Releases any earlier font, so repeated calls replace it instead of leaking.
    m_font.DeleteObject();
    m_font.CreateFont(-nHeight, 0, 0, 0, bBold ? FW_BOLD : FW_NORMAL, bItalic, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, strFace);
}

void CSkinDialog::OnSize(UINT, int, int cy)
{
    Default();
    // A zero height, such as when minimized, keeps the last rectangles instead of computing them
    // from an empty client area.
    if (cy < 1)
        return;
    GetClientRect(&m_rcClient);
    int w = m_rcClient.right - m_rcClient.left;
    int h = m_rcClient.bottom - m_rcClient.top;
    // Every slot hangs from the bottom and right edges, so folding hides the upper three.
    m_rcText[0] = {9, h - 21, w - 75, h - 4};
    m_rcText[1] = {w - 59, h - 19, w, h - 4};
    // For a 300 x 200 client area this slot is {90, 62, 189, 75}.
    m_rcText[2] = {w - 210, h - 138, w - 111, h - 125};
    m_rcText[3] = {w - 107, h - 138, w - 5, h - 125};
    m_rcText[4] = {w - 210, h - 123, w - 5, h - 108};
}

void CSkinDialog::OnPaint()
{
    CPaintDC dc(this);
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    // Without a loaded skin nothing is selected, and the restore at the end is skipped to match.
    HGDIOBJ hOldBitmap = m_bmBackground.m_hObject ? memDC.SelectObject(&m_bmBackground) : nullptr;

    GetClientRect(&m_rcClient);
    int w = m_rcClient.right - m_rcClient.left;
    int h = m_rcClient.bottom - m_rcClient.top;
    // While folded, copying starts m_nFoldOffset rows down the skin, so a lower part of the
    // picture sits at the top.
    dc.BitBlt(0, 0, w, h, &memDC, 0, m_bExpanded ? 0 : m_nFoldOffset, SRCCOPY);

    if (!m_font.m_hObject)
        SetTextFont("Arial", 10, FALSE, FALSE);
    HGDIOBJ hOldFont = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    for (int i = 0; i < kTextSlots; ++i)
        dc.DrawText(m_strText[i], m_strText[i].GetLength(), &m_rcText[i], DT_SINGLELINE);

    // The paint DC goes back to the system with its own font, so ours can be replaced.
    dc.SelectObject(hOldFont);
    if (hOldBitmap)
        memDC.SelectObject(hOldBitmap);
}
