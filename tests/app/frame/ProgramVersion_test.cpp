// The version the build states, and the argument that asks for it.
#include "ProgramVersion.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

TEST(ProgramVersion, NumbersJoinedByPoints) {
    const std::string_view version = ProgramVersion();
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string_view::npos) << version;
    EXPECT_EQ(VersionText(), "TOVU " + std::string(version));
}

TEST(ProgramVersion, OnlyTheSoleArgumentAsksForIt) {
    EXPECT_TRUE(AsksForVersion({"--version"}));
    EXPECT_FALSE(AsksForVersion({}));
    EXPECT_FALSE(AsksForVersion({"page.html"}));
    EXPECT_FALSE(AsksForVersion({"--version", "page.html"}));
    EXPECT_FALSE(AsksForVersion({"-version"}));
}

}  // namespace
}  // namespace tovu
