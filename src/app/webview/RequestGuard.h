// What the engine lets a page fetch: no script of a page reads a local file.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace tovu {

class TRequestGuard final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    // Stops a script's XMLHttpRequest or fetch of a local address, whatever scheme it names; the
    // pictures, style sheets, scripts, fonts and frames a page shows go through.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

}  // namespace tovu
