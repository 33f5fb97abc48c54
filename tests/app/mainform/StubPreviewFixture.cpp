// The window as the program makes it over a web view that records where it is sent.
#include "StubPreviewFixture.h"

#include <QAction>
#include <QDir>
#include <QStatusBar>

#include <filesystem>

namespace tovu::testing {

namespace fs = std::filesystem;

void StubPreviewTest::SetUp() {
    DocumentsTest::SetUp();
    // The parent widget owns each stub, and web_ is a QPointer that turns null when the window
    // deletes it. If a test makes a second window, web_ then follows the stub of the latest one.
    WebViewFactory = [this](QWidget* parent) {
        web_ = new TStubWebView(parent);
        return web_;
    };
}

TStubWebView& StubPreviewTest::Web() {
    EXPECT_NE(web_, nullptr);
    return *web_;
}

// Gives a copy, and an empty list while no view exists, so a test can check that nothing was
// previewed without a stub having been made.
std::vector<TStubWebView::TNavigation> StubPreviewTest::Navigations() const {
    return web_ != nullptr ? web_->Navigations : std::vector<TStubWebView::TNavigation>{};
}

// With no address given, the third field stays an empty QUrl, as recorded for a page shown under
// its own address; the comparison is field by field.
TStubWebView::TNavigation StubPreviewTest::To(const std::string& file, const char* encoding, const QString& address) {
    return {QUrl::fromLocalFile(QString::fromStdString(file)), QString::fromLatin1(encoding),
            address.isEmpty() ? QUrl() : QUrl::fromLocalFile(address)};
}

QString StubPreviewTest::InWorkingFolder() { return QDir::current().filePath(QStringLiteral("tovutemp.html")); }

void StubPreviewTest::F9() { Press(Qt::Key_F9); }

bool StubPreviewTest::GoDown() { return Form().Item("GoBtn")->isChecked(); }

std::string StubPreviewTest::Status() {
    return FindPart<QStatusBar>(Form(), "PageStatusBar")->currentMessage().toStdString();
}

bool StubPreviewTest::StatusBlank() {
    return FindPart<QStatusBar>(Form(), "PageStatusBar")->currentMessage().trimmed().isEmpty();
}

std::string StubPreviewTest::WriteScript(const std::string& name, const std::string& body) {
    const std::string path = PathOf(name);
    const std::string log = PathOf("runs.log");
    // The log is appended to, so several runs stand one after another, and it is written before
    // the body runs. The empty loop over the arguments leaves the last one in $last for the body
    // to use.
    WriteFile(name,
              "#!/bin/sh\n"
              "{ echo \"cwd=$(pwd -P)\"; echo \"argc=$#\"; for a in \"$@\"; do echo \"arg=$a\"; done; } >> '" +
                  log + "'\n" + "for last; do :; done\n" + body);
    // Without the execute bit the script could not be started as a command.
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

std::string StubPreviewTest::Runs() const { return ReadFile(PathOf("runs.log")); }

std::string StubPreviewTest::RunOf(const std::string& cwd, const std::vector<std::string>& args) {
    std::string run = "cwd=" + fs::canonical(cwd).string() + "\nargc=" + std::to_string(args.size()) + "\n";
    for (const std::string& arg : args) run += "arg=" + arg + "\n";
    return run;
}

void StubPreviewTest::UseRule(const std::string& mask, const std::string& command) {
    // Replaces the whole list, so this rule is the only one in force.
    Form().Settings().PreprocessorList = {mask + "|" + command + "|Проба"};
}

}  // namespace tovu::testing
