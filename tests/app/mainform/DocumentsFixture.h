// The main window as the program makes it, with its documents and settings: file dialogs and
// boxes answered from a script, the settings in a folder of the test's own.
#pragma once

#include "BrowserPane.h"
#include "DialogScript.h"
#include "FormCompanions.h"
#include "MainForm.h"
#include "MainFormFixture.h"
#include "ScriptedDialogHost.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tovu::testing {

class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the window as the program's entry does, with arguments on its command line (taken
    // from WorkingDir), and shows it.
    void Start(const std::vector<std::string>& arguments = {});
    // Gone without closing: the window and its documents, as after the program ended.
    void Stop();
    // Closes the window as its close button does; true when it closed.
    bool Close();

    [[nodiscard]] TMainForm& Form() { return *form_; }
    [[nodiscard]] TFormDocuments& Documents() { return companions_->Documents; }
    [[nodiscard]] zt::TztFileMan& FileMan() { return companions_->Documents.FileManager(); }
    [[nodiscard]] TFormPreview& Preview() { return companions_->Preview; }
    [[nodiscard]] TFormTools& Tools() { return companions_->Tools; }
    [[nodiscard]] TFormCompletion& Completion() { return companions_->Completion; }
    [[nodiscard]] TFormHints& Hints() { return companions_->Hints; }

    // A file of this test's folder (which is also WorkingDir).
    [[nodiscard]] std::string PathOf(const std::string& name) const;
    std::string WriteFile(const std::string& name, const std::string& bytes) const;
    [[nodiscard]] static std::string ReadFile(const std::string& path);
    // The settings file's text; empty when there is none.
    [[nodiscard]] std::string SettingsText() const;
    [[nodiscard]] QString SettingsFile() const;

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
    void Type(const QString& text);
    void FocusEditor();
    // The tab at index clicked with the left button, as the user switches.
    void ClickTab(int index);

    [[nodiscard]] std::string EditorText();
    // The tabs' captions, the documents' names, without the mark of a modified one; what the
    // tabs show, with it.
    [[nodiscard]] std::vector<std::string> TabCaptions() const;
    [[nodiscard]] std::vector<std::string> TabTexts() const;

    test::TDialogScript Script;
    // The window's dialogs and boxes (the settings dialog, its editors, the note, the about box,
    // the font and colour dialogs), answered from the test's script.
    test::TScriptedDialogHost Dialogs;
    std::string WorkingDir;
    // The desktop entry is left alone during the window tests and the calls are counted, unless
    // a test asks for the real one (written into its own data folder).
    int ShellVerbCalls = 0;
    bool RealShellVerb = false;
    // Makes the browser pane's web view instead of the engine, when set before Start.
    TBrowserPane::TWebViewFactory WebViewFactory;
    // The live preview is switched so by Start, after the settings were read; none keeps what they
    // say. Off unless a test asks: the pane then changes only by the preview command.
    std::optional<bool> LivePreview = false;

private:
    QTemporaryDir folder_;
    QByteArray oldConfig_;
    QByteArray oldData_;
    // The link command moves the process's working folder; each test starts where the last began.
    QString oldWorkingDir_;
    std::unique_ptr<TMainForm> form_;
    std::unique_ptr<TFormCompanions> companions_;
};

}  // namespace tovu::testing
