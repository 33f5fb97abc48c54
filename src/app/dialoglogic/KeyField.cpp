// The key editor's key field and the shortcut text it makes.
#include "KeyField.h"

#include "FieldChecks.h"
#include "ShortcutText.h"
#include "SplitEntries.h"
#include "ztKeys.h"

namespace tovu {

namespace {

constexpr std::string_view kNoKey = "???";

// The last character of UTF-8 text.
[[nodiscard]] std::string_view LastCharacter(std::string_view text) noexcept {
    std::size_t start = text.size();
    while (start > 0) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
    }
    return text.substr(start);
}

}  // namespace

std::string TypedKeyText(std::string_view typed) {
    if (typed.size() == 1 && typed[0] >= 'a' && typed[0] <= 'z')
        return std::string(1, static_cast<char>(typed[0] - 'a' + 'A'));
    // A Cyrillic letter (two bytes, U+0400..U+047F) stands for the letter key it shares, which
    // is what a macro is matched by whichever layout is active: Й typed makes Ctrl+Q, not a
    // Ctrl+Й no key press ever gives.
    if (typed.size() == 2 && (static_cast<unsigned char>(typed[0]) & 0xFE) == 0xD0) {
        const char32_t c =
            ((static_cast<unsigned char>(typed[0]) & 0x1Fu) << 6) | (static_cast<unsigned char>(typed[1]) & 0x3Fu);
        const auto key = static_cast<int>(zt::CyrillicLetterKey(c));
        if (key != static_cast<int>(zt::TKey::None))
            return std::string(1, static_cast<char>('A' + key - static_cast<int>(zt::TKey::A)));
    }
    return std::string(typed);
}

std::string PressedKeyText(zt::TKey key) {
    // The punctuation keys and the keypad's follow one another, from the semicolon key on.
    const bool punctuation = key == zt::TKey::Minus || (key >= zt::TKey::Semicolon && key <= zt::TKey::NumpadDivide);
    if (!punctuation) return {};
    return authoring::KeyCharacter(key);
}

TKeyFieldExit KeyFieldExit(std::string_view field) {
    const std::string trimmed = TrimField(field);
    return {settings::Utf8Prefix(trimmed, 1), trimmed.empty()};
}

std::string KeyShortcutText(bool shift, bool alt, std::string_view field) {
    const std::string key = settings::Utf8Prefix(TrimField(field), 1);
    if (key.empty()) return std::string(kNoKey);
    std::string text = "Ctrl+";
    if (shift) text += "Shift+";
    if (alt) text += "Alt+";
    return text + key;
}

TKeyCaption ParseKeyCaption(std::string_view caption) {
    if (caption == kNoKey) return {};
    return {caption.find("Shift+") != std::string_view::npos, caption.find("Alt+") != std::string_view::npos,
            std::string(LastCharacter(caption))};
}

}  // namespace tovu
