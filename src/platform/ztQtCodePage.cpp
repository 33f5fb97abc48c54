// Code-page conversion for typed, committed and clipboard text.
#include "ztQtCodePage.h"

#include "utf8.h"

namespace zt::qt {

std::string ToCodePage(const QString& text, utf8::Replacement mode) {
    // The view borrows the string's own UTF-16 units without a copy, so it holds only while text
    // stays unchanged.
    const std::u16string_view wide(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    return utf8::WideToCodePage(wide, mode);
}

QString FromCodePage(std::string_view bytes) {
    const std::u16string wide = utf8::CodePageToWide(bytes);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

QString ToClipboardText(std::string_view bytes) {
    QString text = FromCodePage(bytes);
    // Only the pair shrinks to one break; a lone CR or LF passes through as it came.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace zt::qt
