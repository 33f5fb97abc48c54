// A hosted control for the display tests: the display host, lines loaded, the caret placed.
#pragma once

#include <string>
#include <vector>

#include "DisplayHost.h"
#include "MemoFixture.h"
#include "ztCustomMemo.h"

namespace zt::test {

struct HostedMemo {
    DisplayHost host;
    TztCustomMemo memo;

    explicit HostedMemo(int width = 400, int height = 300) {
        host.width = width;
        host.height = height;
        memo.SetHost(&host);
    }
    // Loads the text, puts the caret at (col, line) and brings the bars up to date.
    void Load(const std::vector<std::string>& lines, int col = 0, int line = 0) {
        zt::test::Load(memo, lines, col, line);
        memo.UpdateScrollBars();
        host.ClearRecords();
    }
};

inline std::vector<std::string> NumberedLines(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("line " + std::to_string(i));
    return out;
}

}  // namespace zt::test
