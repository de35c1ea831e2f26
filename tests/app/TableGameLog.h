#pragma once
// What the testbed table's log says about the games played on it.

#include <set>
#include <string>
#include <vector>

struct TableGameLog
{
    std::set<std::string> cells;      // the cells scored
    std::vector<std::string> twice;   // "score" lines of a cell scored before
    std::vector<std::string> refused; // "ignored" lines
    std::vector<std::string> beside;  // clicks beside every target
    int nSum = 0;                     // the points of the scored cells and the upper bonus
    int nFinal = -1;                  // the score of the first "game over", -1 for none
    size_t nGameOverLine = 0;         // the line after it

    // Reads the lines of the first game, to its "game over" line (clicks, refusals and scores).
    explicit TableGameLog(const std::vector<std::string>& lines);
};

bool StartsWith(const std::string& line, const char* prefix);

class TableProcess;
// The clicks the table has logged so far, wherever they landed.
size_t CountClicks(const TableProcess& table);
