// The program's own UTF-8 text (captions, messages, paths) as Qt's strings.
#pragma once

#include <QString>

#include <string_view>

namespace tovu {

[[nodiscard]] inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace tovu
