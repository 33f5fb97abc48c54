// What the engine lets a page fetch.
#include "RequestGuard.h"

#include "PageRequests.h"

#include <cstdio>

namespace tovu {

void TRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
    // The engine files fetch() with XMLHttpRequest.
    const browser::TRequestKind kind = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeXhr
                                           ? browser::TRequestKind::Read
                                           : browser::TRequestKind::Shown;
    if (browser::MayRequest(kind, browser::AddressKind(info.requestUrl().scheme().toStdString()))) return;
    std::fprintf(stderr, "tovu: a page's script may not read %s\n", qPrintable(info.requestUrl().toDisplayString()));
    info.block(true);
}

}  // namespace tovu
