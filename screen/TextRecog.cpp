#include "screen/TextRecog.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "screen/GlyphTable.h"
#include "toolkit/Capture.h"
#include "toolkit/DebugLog.h"
#include "toolkit/DibImage.h"
#include "toolkit/DibImageBMP.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/PixelHash.h"
#include "toolkit/PixelSearch.h"

namespace {

const int kSetEnd = 2000;
const int kExactMatch = 100;

// The learning aid's memory for the whole run: the number of the last file written and
// the pixel hashes of the glyphs saved so far.
int s_nSavedGlyphs = 0;
std::vector<uint32_t> s_vecSeenHashes;

bool IsColumnEmpty(HDC hDC, int nColumn, int nHeight, COLORREF crInk)
{
    for (int y = 0; y < nHeight; ++y) {
        if (GetPixel(hDC, nColumn, y) == crInk)
            return false;
    }
    return true;
}

// The first column from nFrom on whose emptiness is bEmpty, or -1.
int FindColumn(HDC hDC, int nFrom, int nWidth, int nHeight, COLORREF crInk, bool bEmpty)
{
    for (int x = std::max(nFrom, 0); x < nWidth; ++x) {
        if (IsColumnEmpty(hDC, x, nHeight, crInk) == bEmpty)
            return x;
    }
    return -1;
}

// One code's place in the walk: the value it stands on, how much of that run is still
// unread (0: not loaded yet) and whether the run is ink. A row end counts as an ink run of
// length 0, so the first run of every row is paper again.
struct RunCursor
{
    const int* p;
    int nUnread;
    bool bInk;

    bool AtEnd() const { return *p < 0; }
    bool AtRowEnd() const { return *p == 0; }
    // Loads the current run; the ink it brings.
    int Load()
    {
        nUnread = *p;
        return bInk ? nUnread : 0;
    }
    void Next()
    {
        ++p;
        bInk = *p == 0 || !bInk;
    }
    // Moves to the row's end (bRowOnly) or the code's end; the ink of the runs passed that
    // were not loaded yet.
    int Skip(bool bRowOnly)
    {
        int nInk = nUnread == 0 && bInk ? *p : 0;
        while (!AtEnd() && !(bRowOnly && AtRowEnd())) {
            Next();
            if (bInk && *p > 0)
                nInk += *p;
        }
        nUnread = 0;
        return nInk;
    }
};

struct GlyphSet
{
    const int* pFirst; // first record
    const int* pEnd;   // the set's end mark
    int nThreshold;    // percent
};

bool FindGlyphSet(const int* pTable, int nTableSize, int nGlyphSet, GlyphSet& set)
{
    for (int i = 0; i + 3 <= nTableSize;) {
        int j = i + 3;
        while (j < nTableSize && pTable[j] != kSetEnd) {
            while (j < nTableSize && pTable[j] >= 0)
                ++j;
            ++j; // the record's character code
        }
        if (j >= nTableSize)
            return false;
        if (pTable[i] == nGlyphSet) {
            set = GlyphSet{pTable + i + 3, pTable + j, pTable[i + 1]};
            return true;
        }
        i = j + 1;
    }
    return false;
}

} // namespace

void TextRecog::Init(HWND hWnd, int32_t nOriginX, int32_t nOriginY, int32_t nGlyphSet)
{
    m_hWnd = hWnd;
    m_nOriginX = nOriginX;
    m_nOriginY = nOriginY;
    m_nGlyphSet = nGlyphSet;
}

CString TextRecog::ReadText(int x1, int y1, int x2, int y2, COLORREF crInk, COLORREF crPaper, bool bLearn,
                            int nTolerance, int nGap, bool bTrim)
{
    CString strPrefix;
    if (bLearn) {
        char szModule[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, szModule, MAX_PATH - 1);
        strPrefix = LearningPrefix(szModule);
    }

    CString strText;
    ScopedBitmap area;
    GrabArea(m_hWnd, x1, y1, x2, y2, area.Out(), false);
    ScopedBitmap binary;
    BinarizeBitmap(area, crInk, crPaper, binary.Out(), nTolerance);
    area.Reset();
    if (!binary)
        return strText;
    const int nHeight = y2 - y1 + 1;

    for (int nColumn = 0;;) {
        int nStart = FindGlyphStart(binary, x1, y1, x2, y2, nColumn, crInk);
        if (nStart == -1)
            break;
        int nEnd = FindGlyphEnd(binary, x1, y1, x2, y2, nStart + 1, crInk);
        if (nEnd == -1)
            break;

        // Every row is searched, the area's last one included, so no ink is cut off.
        int nTop = 0, nBottom = nHeight - 1;
        POINT ptTop, ptBottom;
        if (bTrim && FindColor(binary, crInk, &ptTop, nStart, 0, nEnd - 1, nHeight - 1, 1, 0, true) &&
            FindColor(binary, crInk, &ptBottom, nStart, 0, nEnd - 1, nHeight - 1, 1, 1, true)) {
            nTop = ptTop.y;
            nBottom = ptBottom.y;
        }
        ScopedBitmap glyph;
        CropBitmap(binary, nStart, nTop, nEnd, nBottom, glyph.Out());
        char ch = RecognizeGlyph(glyph, crPaper, bLearn);
        if (ch == '.' && bLearn)
            SaveNewGlyph(glyph, crPaper, strPrefix);
        strText += ch;

        // A gap that would lead back to this glyph would read it for ever.
        nColumn = nEnd + nGap - 1;
        if (nColumn <= nStart)
            break;
    }
    return strText;
}

int TextRecog::FindGlyphStart(HBITMAP hArea, int x1, int y1, int x2, int y2, int nFromColumn, COLORREF crInk)
{
    MemoryDC dc;
    SelectedObject selected(dc, hArea);
    const int nWidth = x2 - x1 + 1, nHeight = y2 - y1 + 1;
    int nEmpty = FindColumn(dc, nFromColumn, nWidth, nHeight, crInk, true);
    if (nEmpty == -1)
        return -1;
    int nInk = FindColumn(dc, nEmpty + 1, nWidth, nHeight, crInk, false);
    return nInk == -1 ? -1 : nInk - 1;
}

int TextRecog::FindGlyphEnd(HBITMAP hArea, int x1, int y1, int x2, int y2, int nFromColumn, COLORREF crInk)
{
    MemoryDC dc;
    SelectedObject selected(dc, hArea);
    return FindColumn(dc, nFromColumn, x2 - x1 + 1, y2 - y1 + 1, crInk, true);
}

char TextRecog::RecognizeGlyph(HBITMAP hGlyph, COLORREF crPaper, bool bLearn) const
{
    DibImage image;
    if (!image.CreateFromHBITMAP(hGlyph))
        return '.';
    std::vector<int> code = RunLengthCode(image, crPaper);
    if (code.empty())
        return '.';
    return MatchCode(code, g_nGlyphTable, kGlyphTableSize, m_nGlyphSet, bLearn);
}

std::vector<int> TextRecog::RunLengthCode(const DibImage& glyph, COLORREF crPaper)
{
    std::vector<int> code;
    if (glyph.GetBpp() != 24)
        return code;
    const uint8_t paper[3] = {GetBValue(crPaper), GetGValue(crPaper), GetRValue(crPaper)};
    const int nWidth = static_cast<int>(glyph.GetWidth());
    // Storage rows run bottom-up.
    for (int nRow = static_cast<int>(glyph.GetHeight()) - 1; nRow >= 0; --nRow) {
        const uint8_t* pPixel = glyph.GetBits(nRow);
        bool bRunIsPaper = true;
        int nRun = 0;
        for (int x = 0; x < nWidth; ++x, pPixel += 3) {
            bool bPaper = std::equal(paper, paper + 3, pPixel);
            if (x > 0 && bPaper != bRunIsPaper) {
                code.push_back(nRun);
                nRun = 0;
            }
            bRunIsPaper = bPaper;
            ++nRun;
        }
        if (nRun > 0)
            code.push_back(nRun);
        code.push_back(0);
    }
    code.push_back(-1);
    return code;
}

int TextRecog::ScoreRecord(const int* pGlyphCode, const int*& pRecord)
{
    RunCursor g = {pGlyphCode, 0, false};
    RunCursor r = {pRecord, 0, false};
    int a = 0, b = 0, o = 0; // ink of the glyph, ink of the record, ink in both
    while (!g.AtEnd() || !r.AtEnd()) {
        if (r.AtEnd()) {
            a += g.Skip(false);
        } else if (g.AtEnd()) {
            b += r.Skip(false);
        } else {
            // A row that ends in one code has nothing left to share in the other.
            if (g.AtRowEnd() && !r.AtRowEnd())
                b += r.Skip(true);
            else if (r.AtRowEnd() && !g.AtRowEnd())
                a += g.Skip(true);
            if (g.nUnread == 0)
                a += g.Load();
            if (r.nUnread == 0)
                b += r.Load();
            int n = std::min(g.nUnread, r.nUnread);
            g.nUnread -= n;
            r.nUnread -= n;
            if (g.bInk && r.bInk)
                o += n;
            if (g.nUnread == 0)
                g.Next();
            if (r.nUnread == 0)
                r.Next();
        }
    }
    pRecord = r.p;
    int nMax = std::max(a, b);
    if (nMax == 0)
        return 0;
    return static_cast<int>(static_cast<double>(o) / nMax * 100);
}

char TextRecog::MatchCode(const std::vector<int>& glyphCode, const int* pTable, int nTableSize, int nGlyphSet,
                          bool bLearn)
{
    GlyphSet set;
    if (!FindGlyphSet(pTable, nTableSize, nGlyphSet, set))
        return '.';
    const int nThreshold = bLearn ? kExactMatch : set.nThreshold;
    int nBest = 0;
    char chBest = '.';
    for (const int* pRecord = set.pFirst; pRecord < set.pEnd; ++pRecord) {
        int nScore = ScoreRecord(glyphCode.data(), pRecord);
        if (nScore >= nThreshold && nScore > nBest) {
            nBest = nScore;
            chBest = RecordCharacter(*pRecord);
        }
    }
    return chBest;
}

char TextRecog::RecordCharacter(int nCode)
{
    if (nCode == -9999)
        return '0';
    if (nCode >= -9 && nCode <= -1)
        return static_cast<char>('0' - nCode);
    return static_cast<char>(-nCode & 0xFF);
}

int TextRecog::ParseInt(CString strText)
{
    long long nValue = 0;
    for (int i = 0; i < strText.GetLength(); ++i) {
        char ch = strText[i];
        if (ch >= '0' && ch <= '9')
            nValue = std::min<long long>(nValue * 10 + (ch - '0'), INT_MAX);
    }
    return static_cast<int>(strText[0] == '-' ? -nValue : nValue);
}

CString TextRecog::LearningPrefix(const char* pszModulePath)
{
    CString strPath(pszModulePath);
    int nCut = strPath.ReverseFind('R');
    CString strFolder = (nCut >= 0 ? strPath.Left(nCut) : CString()) + "unknown\\";
    CString strPrefix;
    strPrefix.Format("%snew_lett_", strFolder.c_str());
    return strPrefix;
}

void TextRecog::SaveNewGlyph(HBITMAP hGlyph, COLORREF crPaper, CString strPrefix)
{
    // A glyph that cannot be read gives neither a file nor a number.
    DibImage image;
    if (!image.CreateFromHBITMAP(hGlyph))
        return;
    std::vector<int> code = RunLengthCode(image, crPaper);
    if (code.empty())
        return;
    uint32_t nHash = 0;
    HashBitmapPixels(hGlyph, &nHash);
    if (std::find(s_vecSeenHashes.begin(), s_vecSeenHashes.end(), nHash) != s_vecSeenHashes.end())
        return;
    s_vecSeenHashes.push_back(nHash);
    ++s_nSavedGlyphs;
    CString strPath;
    strPath.Format("%s%d.bmp", strPrefix.c_str(), s_nSavedGlyphs);
    // A missing learning folder loses the file only; the record still reaches the log.
    SaveBitmapAsBmp(hGlyph, strPath);

    // ",runs,0,runs,0,...,0,-1": the glyph's code ready to paste into the table.
    CString strRecord(",");
    for (int nValue : code) {
        char szValue[16];
        std::snprintf(szValue, sizeof szValue, nValue < 0 ? "%d" : "%d,", nValue);
        strRecord += szValue;
    }
    DebugLog("case 0x%x: return 'new lett %d' ; %s", nHash, s_nSavedGlyphs, strRecord.c_str());
}
