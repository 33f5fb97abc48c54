// The long page of the replace benchmarks: 200,000 lines with the find text on every 20th.
#pragma once

#include <string>
#include <vector>

namespace search_bench {

constexpr int kLines = 200'000;
constexpr int kEvery = 20;
constexpr int kOccurrences = kLines / kEvery;
// Not a word of the page otherwise; the replace text does not hold it.
constexpr const char* kFind = "oldword";
constexpr const char* kReplace = "new-word";

[[nodiscard]] std::vector<std::string> PageLines();

}  // namespace search_bench
