// The main window as the program makes it, with its documents and settings.
#include "DocumentsFixture.h"

#include "QtSettingsRegistry.h"
#include "QtTabStrip.h"
#include "QtWait.h"
#include "ShellVerb.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTest>

#include <fstream>
#include <sstream>

namespace tovu::testing {

void DocumentsTest::SetUp() {
    // Without the temporary folder the paths below would not lie in a place of the test's own.
    ASSERT_TRUE(folder_.isValid());
    // The settings of one test are its own; two lifetimes of the window in one test share them.
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    oldData_ = qgetenv("XDG_DATA_HOME");
    // Both folders exist before the variables point at them.
    QDir().mkpath(folder_.path() + QStringLiteral("/config"));
    QDir().mkpath(folder_.path() + QStringLiteral("/data"));
    qputenv("XDG_CONFIG_HOME", (folder_.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (folder_.path() + QStringLiteral("/data")).toUtf8());
    oldWorkingDir_ = QDir::currentPath();
    WorkingDir = (folder_.path() + QStringLiteral("/work")).toStdString();
    QDir().mkpath(QString::fromStdString(WorkingDir));
}

void DocumentsTest::TearDown() {
    // The window goes first, while the variables still point into the test's folder, so whatever
    // is stored on the way down stays there.
    Stop();
    QDir::setCurrent(oldWorkingDir_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    qputenv("XDG_DATA_HOME", oldData_);
}

void DocumentsTest::Start(const std::vector<std::string>& arguments) {
    // Makes repeated calls possible: a test that starts the window a second time gets a new one,
    // with the files and settings of the first still on disk.
    Stop();
    form_ = std::make_unique<TMainForm>(Dialogs);
    if (WebViewFactory) FindPart<TBrowserPane>(*form_, "BrowserPane")->SetWebViewFactory(WebViewFactory);
    // The companions are built on the parts of the form, so the form has to exist before them. The
    // one script is passed twice and answers in both roles.
    companions_ = std::make_unique<TFormCompanions>(
        form_->Parts(), Script, Script, [] { return std::make_unique<TQtSettingsRegistry>(); },
        [this] {
            ++ShellVerbCalls;
            if (RealShellVerb) RegisterShellVerb();
        });
    // The documents are opened before the window is shown. A box that opening brings up therefore
    // needs its answer in the script before Start is called.
    companions_->Documents.FormCreate(arguments, WorkingDir);
    // The optional is tested here, not the value in it: false still calls SetOn and switches the
    // preview off, and only an empty one skips the call.
    if (LivePreview) companions_->Preview.Live().SetOn(*LivePreview);
    form_->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get(), test::kWindowWaitMs));
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get(), test::kWindowWaitMs));
    // The warnings kept for the shown window come with the first turn of the event loop.
    QCoreApplication::processEvents();
}

void DocumentsTest::Stop() {
    // The reverse of the order in Start: the companions work on the form's parts, so they go
    // before it. Resetting an empty pointer does nothing, so a second Stop is harmless.
    companions_.reset();
    form_.reset();
}

// Goes through the close question, unlike Stop. The form object remains afterwards and can still
// be asked about its state.
bool DocumentsTest::Close() { return form_->close(); }

std::string DocumentsTest::PathOf(const std::string& name) const { return WorkingDir + "/" + name; }

std::string DocumentsTest::WriteFile(const std::string& name, const std::string& bytes) const {
    const std::string path = PathOf(name);
    // Binary mode keeps CR and LF as given. The temporary stream closes at the end of the
    // statement, so the file is complete when its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string DocumentsTest::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

QString DocumentsTest::SettingsFile() const { return SettingsFileName(); }

std::string DocumentsTest::SettingsText() const { return ReadFile(SettingsFile().toStdString()); }

void DocumentsTest::Press(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    SendKey(form_.get(), key, modifiers, text);
}

void DocumentsTest::Type(const QString& text) { TypeText(form_.get(), text); }

void DocumentsTest::FocusEditor() {
    form_->EditorView()->setFocus();
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(form_->EditorHasFocus());
}

void DocumentsTest::ClickTab(int index) {
    QTabBar* bar = FindPart<QTabBar>(*form_, "Tabs");
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

std::string DocumentsTest::EditorText() { return form_->Editor().Lines().Text(); }

std::vector<std::string> DocumentsTest::TabTexts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < FindPart<QTabBar>(*form_, "Tabs")->count(); ++i)
        texts.push_back(FindPart<QTabBar>(*form_, "Tabs")->tabText(i).toStdString());
    return texts;
}

std::vector<std::string> DocumentsTest::TabCaptions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < FindPart<QTabBar>(*form_, "Tabs")->count(); ++i)
        captions.push_back(TQtTabStrip::CaptionAt(*FindPart<QTabBar>(*form_, "Tabs"), i));
    return captions;
}

}  // namespace tovu::testing
