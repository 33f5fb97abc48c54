// The window as the program makes it over a web view that records where it is sent: the stub, its
// navigations, the status bar, and shell scripts for preprocessors.
#pragma once

#include "DocumentsFixture.h"
#include "StubWebView.h"

#include <QPointer>
#include <QString>

#include <string>
#include <vector>

namespace tovu::testing {

class StubPreviewTest : public DocumentsTest {
protected:
    void SetUp() override;

    // The stub, made by the first preview.
    [[nodiscard]] TStubWebView& Web();
    [[nodiscard]] std::vector<TStubWebView::TNavigation> Navigations() const;
    [[nodiscard]] static TStubWebView::TNavigation To(const std::string& file, const char* encoding,
                                                      const QString& address = {});
    // Where the copy of an untitled page is shown when no document has given the dialogs a folder.
    [[nodiscard]] static QString InWorkingFolder();

    void F9();
    [[nodiscard]] bool GoDown();
    [[nodiscard]] std::string Status();
    // Nothing said, or the blank of the page's empty status text.
    [[nodiscard]] bool StatusBlank();

    // A shell script the tests use as a preprocessor; it notes each run in runs.log beside it:
    // the working folder, the number of arguments and each argument on a line of its own.
    std::string WriteScript(const std::string& name, const std::string& body);
    [[nodiscard]] std::string Runs() const;
    [[nodiscard]] static std::string RunOf(const std::string& cwd, const std::vector<std::string>& args);
    void UseRule(const std::string& mask, const std::string& command);

    // Gone with the window that made it.
    QPointer<TStubWebView> web_;
};

}  // namespace tovu::testing
