// One line of the line store read in parts, for what walks a few kilobytes of a very long line.
#pragma once

#include "LineReader.h"
#include "ztMemoStrings.h"

namespace zt {

class TStoreLine final : public utf8::TLineReader {
public:
    TStoreLine(const TztMemoStrings& lines, int line) noexcept : lines_(&lines), line_(line) {}
    [[nodiscard]] std::size_t Size() const noexcept override { return lines_->Length(line_); }
    [[nodiscard]] std::string_view Range(std::size_t from, std::size_t to) const override {
        return lines_->Range(line_, from, to);
    }

private:
    const TztMemoStrings* lines_;
    int line_;
};

}  // namespace zt
