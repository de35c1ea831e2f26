/*
 * Swaps the paint DC's handles for a memory DC holding a client-sized bitmap, so all drawing lands
 * off-screen; the destructor blits the buffer, restores both handles and frees the memory objects.
 */
#include "ui/BufferDC.h"

CBufferDC::CBufferDC(CWnd* pWnd)
    : CPaintDC(pWnd), m_hPaintDC(m_hDC), m_hPaintAttribDC(m_hAttribDC), m_rcClient{}
{
    ::GetClientRect(pWnd->m_hWnd, &m_rcClient);
    m_hMemDC = ::CreateCompatibleDC(m_hPaintDC);
    m_hBuffer = ::CreateCompatibleBitmap(m_hPaintDC, m_rcClient.right - m_rcClient.left,
                                         m_rcClient.bottom - m_rcClient.top);
    m_hOldBitmap = ::SelectObject(m_hMemDC, m_hBuffer);
    // Selected before any SaveDC could be made, so RestoreDC never takes the buffer away.
    m_hDC = m_hAttribDC = m_hMemDC;
}

CBufferDC::~CBufferDC()
{
    Flush();
    ::SelectObject(m_hMemDC, m_hOldBitmap);
    ::DeleteObject(m_hBuffer);
    // Restored before the base destructor runs, so painting ends with BeginPaint's own DC.
    m_hDC = m_hPaintDC;
    m_hAttribDC = m_hPaintAttribDC;
    ::DeleteDC(m_hMemDC);
}

void CBufferDC::Flush()
{
    ::BitBlt(m_hPaintDC, m_rcClient.left, m_rcClient.top, m_rcClient.right - m_rcClient.left,
             m_rcClient.bottom - m_rcClient.top, m_hMemDC, 0, 0, SRCCOPY);
}
