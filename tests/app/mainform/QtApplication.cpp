// One application object for all window tests, made as the program's entry makes it, after HOME
// and the XDG folders were pointed at a temporary folder: the window reads and writes its
// settings there, and Qt's own dialogs keep their state in the config folder.
#include "AppStartup.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TQtApplication final : public ::testing::Environment {
public:
    void SetUp() override {
        const QString home = home_.path();
        qputenv("HOME", home.toUtf8());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            const QString folder = home + u'/' + QLatin1String(name);
            QDir().mkpath(folder);
            qputenv(name, folder.toUtf8());
        }
        tovu::PrepareBrowserEngine();
        app_ = new QApplication(argc_, argv_);
        tovu::LoadRussianTranslations(*app_);
    }
    // The browser engine must be shut down with the application, not by the process's exit,
    // while its threads still run.
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    int argc_ = 1;
    char name_[16] = "mainform_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
    QTemporaryDir home_{QDir::tempPath() + QLatin1String("/tovu-mainform-tests-XXXXXX")};
};

[[maybe_unused]] ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new TQtApplication);

}  // namespace
