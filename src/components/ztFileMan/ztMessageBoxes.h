// The message boxes the documents need; the platform layer shows them with the Russian titles.
#pragma once

#include <string>

namespace zt {

enum class TMsgAnswer { Yes, No, Cancel };

class TztMessageBoxes {
public:
    virtual ~TztMessageBoxes() = default;
    // A warning with the buttons Yes, No and Cancel; closing the box answers Cancel.
    virtual TMsgAnswer AskYesNoCancel(const std::string& message) = 0;
    // A confirmation with the buttons Yes and No; closing the box answers No.
    virtual TMsgAnswer AskYesNo(const std::string& message) = 0;
    // An error with an OK button.
    virtual void ShowError(const std::string& message) = 0;
    // A warning with an OK button.
    virtual void ShowWarning(const std::string& message) = 0;
};

}  // namespace zt
