// The errors the editor's lists raise; callers may catch them, and nothing has changed when they do.
#pragma once

#include <stdexcept>
#include <string>

namespace zt {

// Misuse of a list: an index out of range.
class EListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation the list does not support.
class EInvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The silent abort: ends the current user action without a message box.
class EAbort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[nodiscard]] inline EListError LineIndexError(int index) {
    return EListError("Incorrect index of list item " + std::to_string(index));
}

}  // namespace zt
