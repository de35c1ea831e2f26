#pragma once
// Reads short lines of text (scores, token counts) out of an area of the game window by
// matching its glyphs against a set of the built-in glyph table.
//
// Glyphs and table records are compared as run-length codes: per pixel row, top row first,
// the lengths of the alternating paper and ink runs from the left (beginning with the run
// that holds the row's first pixel), then 0; after the last row -1. A table record is the
// same code with its final -1 replaced by its character code (negative).

#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/CString.h"

class DibImage;

class TextRecog
{
public:
    TextRecog() {}
    virtual ~TextRecog() {}

    // Sets every field; called before each use.
    void Init(HWND hWnd, int32_t nOriginX, int32_t nOriginY, int32_t nGlyphSet);

    // The glyphs of the inclusive area (game-window coordinates), left to right, one
    // character each, '.' for a glyph that no record matches. Pixels within nTolerance of
    // crInk are ink, all others paper. After a glyph the search goes on nGap - 1 columns past
    // the empty column that closed it. With bTrim a glyph keeps only its rows that hold ink.
    // With bLearn only exact matches count, and the glyphs that match none are saved.
    CString ReadText(int x1, int y1, int x2, int y2, COLORREF crInk, COLORREF crPaper, bool bLearn,
                     int nTolerance, int nGap, bool bTrim);

    // Columns of a binarised area x1..x2, y1..y2 (0 = x1); a column is empty when none of
    // its pixels is crInk. The start is the last empty column before the first glyph found
    // after an empty column at or right of nFromColumn; the end is the first empty column at
    // or right of nFromColumn. -1 when the columns run out.
    static int FindGlyphStart(HBITMAP hArea, int x1, int y1, int x2, int y2, int nFromColumn, COLORREF crInk);
    static int FindGlyphEnd(HBITMAP hArea, int x1, int y1, int x2, int y2, int nFromColumn, COLORREF crInk);

    // The character of the best record of the current set, or '.'; a pixel is paper when
    // it equals crPaper exactly. With bLearn only a score of 100 is accepted.
    char RecognizeGlyph(HBITMAP hGlyph, COLORREF crPaper, bool bLearn) const;

    // The digits of the text as one number, negative when the text begins with '-'; every
    // other character is passed over. A number too long for an int reads as INT_MAX.
    static int ParseInt(CString strText);

    // Learning aid: saves a glyph that matched nothing as the next numbered file
    // "<prefix><n>.bmp", once per distinct pixel content, and logs its code as a table record.
    static void SaveNewGlyph(HBITMAP hGlyph, COLORREF crPaper, CString strPrefix);
    // The learning file prefix for an executable path: the path cut before its last capital
    // R (nothing when it has none), then "unknown\new_lett_".
    static CString LearningPrefix(const char* pszModulePath);

    // The run-length code of a 24-bit image; empty for any other image.
    static std::vector<int> RunLengthCode(const DibImage& glyph, COLORREF crPaper);
    // Percentage of the larger ink count that glyph and record share, the two laid on each
    // other at their top-left pixels, by one walk over both codes. pRecord is left on the
    // record's character code.
    static int ScoreRecord(const int* pGlyphCode, const int*& pRecord);
    // The character of the best record of set nGlyphSet in the table for a glyph code, or '.'.
    static char MatchCode(const std::vector<int>& glyphCode, const int* pTable, int nTableSize, int nGlyphSet,
                          bool bLearn);
    // -9999 stands for '0', -1 to -9 for '1' to '9', any other -c for the character c & 0xFF.
    static char RecordCharacter(int nCode);

private:
    // Zero until the first Init, so that a reading before it finds no set instead of
    // reading stray memory.
    HWND m_hWnd = nullptr;  // not owned: the game window whose capture the areas are cut from
    int32_t m_nOriginX = 0; // the point the caller measured its area from; kept for the caller
    int32_t m_nOriginY = 0;
    int32_t m_nGlyphSet = 0; // id of the glyph-table set that glyphs are matched against
};
