// What a document's name makes it: a page or a style sheet.
#include "PageKind.h"

#include <gtest/gtest.h>

namespace authoring {
namespace {

TEST(PageKind, AFileNameTellsAStyleSheetFromAPage) {
    EXPECT_EQ(PageKindOf("a.css"), TPageKind::StyleSheet);
    EXPECT_EQ(PageKindOf("/x/STYLE.CSS"), TPageKind::StyleSheet);
    EXPECT_EQ(PageKindOf("a.html"), TPageKind::Html);
    EXPECT_EQ(PageKindOf("a.htt"), TPageKind::Html);
    EXPECT_EQ(PageKindOf("css/page"), TPageKind::Html);
    EXPECT_EQ(PageKindOf(".css/page"), TPageKind::Html);
    EXPECT_EQ(PageKindOf(""), TPageKind::Html);
}

}  // namespace
}  // namespace authoring
