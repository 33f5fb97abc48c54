// An environment variable set for one test, and a state folder of the test's own:
// XDG_STATE_HOME points at a fresh folder while it lives.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

#include "TempFolder.h"
#include "ztStateFolder.h"

namespace zt::test {

class TScopedEnv {
public:
    TScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~TScopedEnv() {
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

class TTestStateFolder {
public:
    TTestStateFolder() : env_("XDG_STATE_HOME", home_.Path()) {}

    // $XDG_STATE_HOME/tovu, made on first use.
    [[nodiscard]] std::string Path() const { return EnsureStateFolder(); }
    [[nodiscard]] const std::string& Home() const noexcept { return home_.Path(); }

private:
    TempFolder home_;
    TScopedEnv env_;
};

}  // namespace zt::test
