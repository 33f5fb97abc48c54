// A test double of the document manager's dialogs and boxes: every dialog and box shown takes
// the next step of one script, whatever its kind, so a test states the whole sequence.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ztFileDialogs.h"
#include "ztMessageBoxes.h"

namespace tovu::test {

class TDialogScript final : public zt::TztFileDialogs, public zt::TztMessageBoxes {
public:
    enum class TKind { Open, Save, Question, QuestionForAll, Confirmation, Error, Warning };

    // What was shown: the dialog as the manager loaded it, or the box's message.
    struct TShown {
        TKind Kind;
        zt::TztFileDialog Dialog;
        std::string Message;
    };

    TDialogScript() = default;
    // Steps never reached are a test failure.
    ~TDialogScript() override;
    TDialogScript(const TDialogScript&) = delete;
    TDialogScript& operator=(const TDialogScript&) = delete;

    // The next one is an open or save dialog: a file name chooses it (the filter stays), nullopt
    // cancels.
    TDialogScript& Open(std::optional<std::string> fileName);
    TDialogScript& Save(std::optional<std::string> fileName);
    // The next one is the Yes/No/Cancel warning, answered so.
    TDialogScript& Question(zt::TMsgAnswer answer);
    // The next one is the same warning with Yes to all and No to all too, answered so.
    TDialogScript& QuestionForAll(zt::TMsgAnswer answer);
    // The next one is the Yes/No confirmation, answered so.
    TDialogScript& Confirmation(zt::TMsgAnswer answer);
    TDialogScript& Error();
    TDialogScript& Warning();

    [[nodiscard]] const std::vector<TShown>& Shown() const noexcept { return shown_; }
    // Runs as each dialog or box comes, before it is answered.
    std::function<void()> OnShown;
    [[nodiscard]] std::size_t Pending() const noexcept { return steps_.size(); }

    bool ExecuteOpen(zt::TztFileDialog& d) override { return runDialog(TKind::Open, d); }
    bool ExecuteSave(zt::TztFileDialog& d) override { return runDialog(TKind::Save, d); }
    zt::TMsgAnswer AskYesNoCancel(const std::string& message) override;
    zt::TMsgAnswer AskYesNoCancelAll(const std::string& message) override;
    zt::TMsgAnswer AskYesNo(const std::string& message) override;
    void ShowError(const std::string& message) override { runBox(TKind::Error, message); }
    void ShowWarning(const std::string& message) override { runBox(TKind::Warning, message); }

private:
    struct TStep {
        TKind Kind;
        std::optional<std::string> FileName;
        zt::TMsgAnswer Answer = zt::TMsgAnswer::Cancel;
    };

    // The next step when it is of kind; a failure (and nullopt) otherwise.
    std::optional<TStep> take(TKind kind, const std::string& what);
    bool runDialog(TKind kind, zt::TztFileDialog& d);
    zt::TMsgAnswer ask(TKind kind, const std::string& message);
    void runBox(TKind kind, const std::string& message);

    std::deque<TStep> steps_;
    std::vector<TShown> shown_;
};

[[nodiscard]] const char* KindName(TDialogScript::TKind kind);

}  // namespace tovu::test
