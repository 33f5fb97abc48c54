// A test double that answers dialogs and boxes from one script.
#include "DialogScript.h"

#include <gtest/gtest.h>

namespace tovu::test {

// Plays back a queue of expected steps as the answers to dialogs and boxes. The chaining methods
// append steps; each dialog or box shown is first recorded, then OnShown runs, then take removes
// the front step and compares its kind. A missing or mismatched step is reported as a test failure
// and yields no step, which the callers turn into a cancelling or negative answer, so the code
// under test can carry on. Steps still queued at destruction are reported too.
const char* KindName(TDialogScript::TKind kind) {
    switch (kind) {
        case TDialogScript::TKind::Open: return "open dialog";
        case TDialogScript::TKind::Save: return "save dialog";
        case TDialogScript::TKind::Question: return "question";
        case TDialogScript::TKind::QuestionForAll: return "question with answers for all";
        case TDialogScript::TKind::Confirmation: return "confirmation";
        case TDialogScript::TKind::Error: return "error box";
        case TDialogScript::TKind::Warning: return "warning box";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

TDialogScript::~TDialogScript() {
    for (const TStep& s : steps_) ADD_FAILURE() << "expected " << KindName(s.Kind) << " never came";
}

TDialogScript& TDialogScript::Open(std::optional<std::string> fileName) {
    steps_.push_back({TKind::Open, std::move(fileName)});
    return *this;
}

TDialogScript& TDialogScript::Save(std::optional<std::string> fileName) {
    steps_.push_back({TKind::Save, std::move(fileName)});
    return *this;
}

TDialogScript& TDialogScript::Question(zt::TMsgAnswer answer) {
    steps_.push_back({TKind::Question, std::nullopt, answer});
    return *this;
}

TDialogScript& TDialogScript::QuestionForAll(zt::TMsgAnswer answer) {
    steps_.push_back({TKind::QuestionForAll, std::nullopt, answer});
    return *this;
}

TDialogScript& TDialogScript::Confirmation(zt::TMsgAnswer answer) {
    steps_.push_back({TKind::Confirmation, std::nullopt, answer});
    return *this;
}

TDialogScript& TDialogScript::Error() {
    steps_.push_back({TKind::Error, std::nullopt});
    return *this;
}

TDialogScript& TDialogScript::Warning() {
    steps_.push_back({TKind::Warning, std::nullopt});
    return *this;
}

std::optional<TDialogScript::TStep> TDialogScript::take(TKind kind, const std::string& what) {
    if (steps_.empty()) {
        ADD_FAILURE() << "unexpected " << KindName(kind) << ": " << what;
        return std::nullopt;
    }
    // Copied before the pop, which would leave a reference to the front dangling.
    TStep step = steps_.front();
    // The step is used up even if its kind is wrong, so one mismatch is not reported a second time
    // by the destructor.
    steps_.pop_front();
    if (step.Kind != kind) {
        ADD_FAILURE() << "expected " << KindName(step.Kind) << ", got " << KindName(kind) << ": " << what;
        return std::nullopt;
    }
    return step;
}

bool TDialogScript::runDialog(TKind kind, zt::TztFileDialog& d) {
    // Stores a copy taken before the file name is filled in, and before OnShown, so the handler
    // already finds this entry in Shown.
    shown_.push_back({kind, d, {}});
    if (OnShown) OnShown();
    const std::optional<TStep> step = take(kind, d.Title);
    // No usable step and a scripted cancel end alike: false, with the dialog left untouched.
    if (!step || !step->FileName) return false;
    d.FileName = *step->FileName;
    return true;
}

zt::TMsgAnswer TDialogScript::AskYesNoCancel(const std::string& message) { return ask(TKind::Question, message); }

zt::TMsgAnswer TDialogScript::AskYesNoCancelAll(const std::string& message) {
    return ask(TKind::QuestionForAll, message);
}

zt::TMsgAnswer TDialogScript::ask(TKind kind, const std::string& message) {
    shown_.push_back({kind, {}, message});
    if (OnShown) OnShown();
    const std::optional<TStep> step = take(kind, message);
    return step ? step->Answer : zt::TMsgAnswer::Cancel;
}

zt::TMsgAnswer TDialogScript::AskYesNo(const std::string& message) {
    shown_.push_back({TKind::Confirmation, {}, message});
    if (OnShown) OnShown();
    const std::optional<TStep> step = take(TKind::Confirmation, message);
    // Only a scripted Yes gives Yes; Cancel, or a step that did not fit, becomes No.
    return step && step->Answer == zt::TMsgAnswer::Yes ? zt::TMsgAnswer::Yes : zt::TMsgAnswer::No;
}

void TDialogScript::runBox(TKind kind, const std::string& message) {
    shown_.push_back({kind, {}, message});
    if (OnShown) OnShown();
    (void)take(kind, message);
}

}  // namespace tovu::test
