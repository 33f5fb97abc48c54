// The version the build states, and the line --version prints.
#include "ProgramVersion.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

TEST(ProgramVersion, NumbersJoinedByPoints) {
    const std::string_view version = ProgramVersion();
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string_view::npos) << version;
    EXPECT_EQ(VersionText(), "TOVU, версия " + std::string(version));
}

}  // namespace
}  // namespace tovu
