// Test doubles of the document manager's interfaces: scripted dialogs and boxes, a tab strip in
// memory, and a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "ztFileDialogs.h"
#include "ztFileMan.h"
#include "ztMessageBoxes.h"
#include "ztTabStrip.h"

namespace zt::test {

// Each run takes the next scripted answer: a file name, or nullopt for Cancel. Running with no
// answer left is a test failure (a dialog nobody expected).
class ScriptedDialogs : public TztFileDialogs {
public:
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::vector<TztFileDialog> openRuns;
    std::vector<TztFileDialog> saveRuns;

    bool ExecuteOpen(TztFileDialog& d) override { return run(d, openAnswers, openRuns, "open"); }
    bool ExecuteSave(TztFileDialog& d) override { return run(d, saveAnswers, saveRuns, "save"); }

private:
    static bool run(TztFileDialog& d, std::deque<std::optional<std::string>>& answers, std::vector<TztFileDialog>& runs,
                    const char* kind) {
        runs.push_back(d);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected " << kind << " dialog";
            return false;
        }
        std::optional<std::string> a = answers.front();
        answers.pop_front();
        if (!a) return false;
        d.FileName = *a;
        return true;
    }
};

class ScriptedBoxes : public TztMessageBoxes {
public:
    std::deque<TMsgAnswer> answers;
    std::vector<std::string> questions;
    // For each question, whether it offered the answers for all.
    std::vector<bool> forAll;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    TMsgAnswer AskYesNoCancelAll(const std::string& message) override {
        forAll.push_back(true);
        return take(message);
    }
    TMsgAnswer AskYesNoCancel(const std::string& message) override {
        forAll.push_back(false);
        return take(message);
    }
    TMsgAnswer take(const std::string& message) {
        questions.push_back(message);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << message;
            return TMsgAnswer::Cancel;
        }
        const TMsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Takes its answer from the same queue; the message goes with the questions.
    TMsgAnswer AskYesNo(const std::string& message) override {
        const TMsgAnswer a = AskYesNoCancel(message);
        return a == TMsgAnswer::Cancel ? TMsgAnswer::No : a;
    }
    void ShowError(const std::string& message) override { errors.push_back(message); }
    void ShowWarning(const std::string& message) override { warnings.push_back(message); }
};

// Removing the current tab makes its neighbour current, as QTabBar does; the manager sets the
// index itself afterwards anyway.
class MemoryTabStrip : public TztTabStrip {
public:
    std::vector<std::string> captions;
    std::vector<std::string> hints;
    int index = -1;

    int Count() const override { return static_cast<int>(captions.size()); }
    int TabIndex() const override { return index; }
    void SetTabIndex(int i) override { index = i >= 0 && i < Count() ? i : -1; }
    std::string Caption(int i) const override { return captions.at(static_cast<std::size_t>(i)); }
    void SetCaption(int i, const std::string& c) override { captions.at(static_cast<std::size_t>(i)) = c; }
    void Insert(int i, const std::string& c) override {
        captions.insert(captions.begin() + i, c);
        hints.insert(hints.begin() + i, std::string());
        if (index >= i) ++index;
        if (index < 0) index = 0;
    }
    void SetHint(int i, const std::string& h) override { hints.at(static_cast<std::size_t>(i)) = h; }
    void Delete(int i) override {
        captions.erase(captions.begin() + i);
        hints.erase(hints.begin() + i);
        if (captions.empty())
            index = -1;
        else if (index >= Count())
            index = Count() - 1;
    }
};

// The documents' side for the manager alone: each new document is named "Страница<n>.html", each
// file reads as an empty document unless readFails, each write succeeds unless writeFails, and what
// the manager asked is noted in order.
class RecordingDocuments : public TztDocumentFiles {
public:
    int created = 0;
    bool readFails = false;
    bool writeFails = false;
    // "new", "read <path>", "write <path>", "close", "leave", "enter".
    std::vector<std::string> asked;

    std::string NewDocumentName() override {
        asked.emplace_back("new");
        return "Страница" + std::to_string(++created) + ".html";
    }
    std::optional<DocumentState> ReadDocument(const std::string& path) override {
        asked.push_back("read " + path);
        if (readFails) return std::nullopt;
        return DocumentState{};
    }
    bool WriteDocument(const std::string& path) override {
        asked.push_back("write " + path);
        return !writeFails;
    }
    void DocumentClosing() override { asked.emplace_back("close"); }
    void TabLeaving() override { asked.emplace_back("leave"); }
    void TabEntered() override { asked.emplace_back("enter"); }
};

}  // namespace zt::test
