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
    // The application stays until the process ends: the browser engine does not survive being
    // torn down and started again, and nothing runs after the tests.

private:
    int argc_ = 1;
    char name_[16] = "mainform_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kApplication =
    ::testing::AddGlobalTestEnvironment(new TQtApplication);

} // namespace
