// The application object of the shell tests, made after HOME and the XDG folders were pointed at
// a temporary folder: Qt's own dialogs keep their state in the config folder.
#include "ShellTestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovu::test {

TScopedEnv::TScopedEnv(const char* name, const std::optional<QString>& value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
    if (value)
        qputenv(name, value->toUtf8());
    else
        qunsetenv(name);
}

TScopedEnv::~TScopedEnv() {
    if (old_)
        qputenv(name_.constData(), *old_);
    else
        qunsetenv(name_.constData());
}

namespace {

QTemporaryDir& sessionFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QLatin1String("/tovu-shell-tests-XXXXXX"));
    return folder;
}

class TShellTestEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        const QString home = sessionFolder().path();
        qputenv("HOME", home.toUtf8());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            const QString folder = home + u'/' + QLatin1String(name);
            QDir().mkpath(folder);
            qputenv(name, folder.toUtf8());
        }
        app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    int argc_ = 1;
    char name_[16] = "shell_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new TShellTestEnvironment);

}  // namespace

QString SessionHome() { return sessionFolder().path(); }

}  // namespace tovu::test
