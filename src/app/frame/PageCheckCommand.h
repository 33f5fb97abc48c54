// The teachers' check, `tovu --check FILE...`: every file's hints, one a line, without a window.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tovu {

// The exit status of the check.
enum TCheckStatus : int {
    kNoHints = 0,     // every file is clean
    kSomeHints = 1,   // some file has hints
    kUnreadable = 2,  // a file could not be read, or none was named
};

// Writes "file:line:column: text" to out for every hint of every file, in the files' order (line
// and column counted from 1, the column in the characters a user sees), and for a file that
// cannot be read its reason in Russian to err. The worst status of all the files.
[[nodiscard]] int CheckFiles(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

}  // namespace tovu
