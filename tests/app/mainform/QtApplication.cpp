// One application object for all window tests, made as the program's entry makes it.
#include "AppStartup.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class TQtApplication final : public ::testing::Environment {
public:
    void SetUp() override
    {
        tovu::PrepareBrowserEngine();
        app_ = new QApplication(argc_, argv_);
        tovu::LoadRussianTranslations(*app_);
    }
    // The browser engine must be shut down with the application, not by the process's exit,
    // while its threads still run.
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
    }

private:
    int argc_ = 1;
    char name_[16] = "mainform_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kApplication =
    ::testing::AddGlobalTestEnvironment(new TQtApplication);

} // namespace
