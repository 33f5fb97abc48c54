// Code-page conversion for typed, committed and clipboard text.
#include "ztQtCodePage.h"

#include "Utf8Decode.h"
#include "utf8.h"

namespace zt::qt {

std::string ToCodePage(const QString& text, utf8::Replacement mode) {
    // The view borrows the string's UTF-16 units without copying; the explicit size keeps embedded
    // NULs.
    const std::u16string_view wide(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    return utf8::WideToCodePage(wide, mode);
}

QString FromCodePage(std::string_view bytes) {
    const std::u16string wide = utf8::CodePageToWide(bytes);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::string ToUtf8(const QString& text) {
    return utf8::WideToUtf8Sanitized(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

// The mode matters only for a code-page document; the UTF-8 branch ignores it.
std::string ToDocumentText(const QString& text, bool utf8, utf8::Replacement mode) {
    return utf8 ? ToUtf8(text) : ToCodePage(text, mode);
}

// inputMethodQuery measures the caret's offset by this result's size, in UTF-16 units: "é" is two
// UTF-8 bytes but counts 1, a four-byte emoji counts 2.
QString FromDocumentText(std::string_view bytes, bool utf8) {
    if (!utf8) return FromCodePage(bytes);
    const std::string clean = utf8::Sanitized(bytes);
    return QString::fromUtf8(clean.data(), static_cast<qsizetype>(clean.size()));
}

QString ToClipboardText(std::string_view bytes, bool utf8) {
    QString text = FromDocumentText(bytes, utf8);
    // Only whole CR LF pairs shrink, so "a\r\nb" becomes "a\nb"; a lone CR or LF stays as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace zt::qt
