// The message boxes the documents need; the platform layer shows them with the Russian titles.
#pragma once

#include <string>

namespace zt {

// YesToAll and NoToAll answer the question for the documents still to be asked about too.
enum class TMsgAnswer { Yes, No, Cancel, YesToAll, NoToAll };

class TztMessageBoxes {
public:
    virtual ~TztMessageBoxes() = default;
    // A warning with the buttons Yes, No and Cancel; closing the box answers Cancel.
    virtual TMsgAnswer AskYesNoCancel(const std::string& message) = 0;
    // The same warning with "Да для всех" and "Нет для всех" too, asked while more documents wait
    // for the same question; closing the box answers Cancel. A set of boxes without those buttons
    // asks as AskYesNoCancel does.
    virtual TMsgAnswer AskYesNoCancelAll(const std::string& message) { return AskYesNoCancel(message); }
    // A confirmation with the buttons Yes and No; closing the box answers No.
    virtual TMsgAnswer AskYesNo(const std::string& message) = 0;
    // An error with an OK button.
    virtual void ShowError(const std::string& message) = 0;
    // A warning with an OK button.
    virtual void ShowWarning(const std::string& message) = 0;
};

}  // namespace zt
