// The document manager and its tab strip: a strip that goes first is forgotten.
#include <gtest/gtest.h>

#include <memory>

#include "FileManFakes.h"
#include "ztFileMan.h"

namespace zt::test {
namespace {

TEST(TabStripLifetime, ADestroyedStripIsForgotten) {
    ScriptedDialogs dialogs;
    ScriptedBoxes boxes;
    TztFileMan fm(dialogs, boxes);
    fm.MultiFile = true;
    {
        MemoryTabStrip strip;
        fm.SetTabControl(&strip);
        EXPECT_TRUE(fm.IsMultiTab());
    }
    // MultiFile is still true, so IsMultiTab turns false only because the strip is gone. A pointer
    // kept past the strip's destruction would dangle.
    EXPECT_EQ(fm.TabControl(), nullptr);
    EXPECT_FALSE(fm.IsMultiTab());
    // And a strip outliving its manager does not call back into it.
    auto strip = std::make_unique<MemoryTabStrip>();
    {
        TztFileMan other(dialogs, boxes);
        other.SetTabControl(strip.get());
    }
    // There is nothing to compare here: the strip's destructor runs after its manager's, and a
    // call into the dead manager would show as a crash or a sanitizer report.
    strip.reset();
}

}  // namespace
}  // namespace zt::test
