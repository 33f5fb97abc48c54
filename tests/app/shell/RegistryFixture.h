// A settings file of its own for each test: XDG_CONFIG_HOME points at a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "QtSettingsRegistry.h"
#include "ShellTestEnvironment.h"

namespace tovu::test {

inline const std::string kBase = "\\Software\\Varen\\Tovu\\2.0\\";

class RegistryFixture : public ::testing::Test {
protected:
    [[nodiscard]] QString ConfigHome() const { return config_.path(); }
    [[nodiscard]] QString File() const { return config_.path() + QLatin1String("/Varen/Tovu.ini"); }

    // The settings file replaced by these bytes.
    void WriteFile(const QByteArray& bytes) const {
        QDir().mkpath(config_.path() + QLatin1String("/Varen"));
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    [[nodiscard]] QByteArray ReadFile() const {
        QFile f(File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir config_;
    TScopedEnv env_{"XDG_CONFIG_HOME", config_.path()};
};

}  // namespace tovu::test
