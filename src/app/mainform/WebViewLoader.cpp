// Loads the browser engine module the first time a web view, or its version, is wanted.
#include "WebViewLoader.h"

#include "InstallLayout.h"
#include "WebView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QOpenGLContext>
#include <QtGlobal>

// Qt's private hook for the context that every OpenGL context shares with; only
// EnsureGlobalShareContext names it. Checked on Qt 6.4.2 (Debian 12), where libQt6Gui exports it
// and QOpenGLContext::globalShareContext() answers what it was given; Qt WebEngine's own start
// sets the context through the same hook. A test fails when it is gone or stops taking effect.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace tovu {

void EnsureGlobalShareContext() {
    if (QOpenGLContext::globalShareContext() != nullptr) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    // Without OpenGL (the offscreen platform) creation fails and the engine paints in software.
    context->create();
    qt_gl_set_global_share_context(context);
}

namespace {

constexpr char kModuleName[] = "libtovuWebEngine.so";

// The module's entries; none when it cannot be loaded.
struct TModule {
    TCreateWebView Create = nullptr;
    TWebEngineVersion Version = nullptr;
};

[[nodiscard]] const TModule& LoadModule() {
    static const TModule loaded = [] {
        EnsureGlobalShareContext();
        const QString programFolder = QCoreApplication::applicationDirPath();
        const QString moduleName = QString::fromLatin1(kModuleName);
        // Beside the program in the build folder; where the installation put it; where the build
        // put it, for a program that the build keeps elsewhere (the tests).
        const QString candidates[] = {
            QDir(programFolder).filePath(moduleName),
            QDir(QFile::decodeName(InstalledModuleFolder(QFile::encodeName(programFolder).toStdString()).c_str()))
                .filePath(moduleName),
            QStringLiteral(TOVU_WEBENGINE_MODULE),
        };
        QStringList errors;
        for (const QString& path : candidates) {
            QLibrary module(path);
            if (auto create = reinterpret_cast<TCreateWebView>(module.resolve(kCreateWebViewSymbol)))
                return TModule{create, reinterpret_cast<TWebEngineVersion>(module.resolve(kWebEngineVersionSymbol))};
            errors << module.errorString();
        }
        qWarning("the web view module cannot be loaded: %s", qPrintable(errors.join(QStringLiteral("; "))));
        return TModule{};
    }();
    return loaded;
}

}  // namespace

TWebView* CreateWebView(QWidget* parent) {
    const TCreateWebView create = LoadModule().Create;
    return create != nullptr ? create(parent) : nullptr;
}

std::string WebEngineVersion() {
    const TWebEngineVersion version = LoadModule().Version;
    return version != nullptr ? std::string(version()) : std::string();
}

}  // namespace tovu
