// Helpers of the settings tests: a temporary folder and files in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace settings::test {

// Gives a test its own folder on disk, removed with everything in it when the object goes out of
// scope, and writes and reads small files there byte for byte.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X in place, so the string holds the real name only after the
        // call.
        std::string tmpl = ::testing::TempDir() + "tovu-settings-XXXXXX";
        if (!::mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        // The form with an error code does not throw for file system errors, which matters in a
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, while the other object may still use it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::string& Path() const noexcept { return path_; }
    [[nodiscard]] std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Creates the file and gives its path.
    std::string Touch(const std::string& name, const std::string& text = "x") const {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the path is returned. An existing file is overwritten.
        std::ofstream(*this / name, std::ios::binary) << text;
        return *this / name;
    }

private:
    std::string path_;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace settings::test
