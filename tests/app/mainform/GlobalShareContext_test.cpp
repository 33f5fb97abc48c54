// The shared OpenGL context that the late-loaded browser engine needs, set through Qt's private
// hook: this fails when a Qt version drops the hook or it no longer takes effect.
#include "WebViewLoader.h"

#include <QOpenGLContext>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace tovu::testing {
namespace {

TEST(GlobalShareContext, QtsPrivateHookIsThereAndSetsTheContextOnce) {
    // The mangled name of qt_gl_set_global_share_context(QOpenGLContext*), as libQt6Gui exports it.
    EXPECT_NE(dlsym(RTLD_DEFAULT, "_Z30qt_gl_set_global_share_contextP14QOpenGLContext"), nullptr);

    EnsureGlobalShareContext();
    QOpenGLContext* const shared = QOpenGLContext::globalShareContext();
    ASSERT_NE(shared, nullptr) << "the hook no longer sets the context the engine shares with";
    EnsureGlobalShareContext();
    EXPECT_EQ(QOpenGLContext::globalShareContext(), shared) << "a context that is there is kept";
}

}  // namespace
}  // namespace tovu::testing
