// What the general error handler shows for an error no command caught.
#include "UserErrorText.h"

#include "ztErrors.h"
#include "ztStringListStream.h"

#include <cstdio>
#include <new>
#include <string_view>

namespace tovu {

namespace {

// A text with a Cyrillic letter (U+0400..U+04FF, UTF-8 lead bytes D0..D3) was written for the
// user; the libraries' and the system's own texts are English.
bool isRussian(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) return true;
    }
    return false;
}

}  // namespace

std::string UserErrorText(const std::exception& error) {
    if (isRussian(error.what()) || dynamic_cast<const zt::EListError*>(&error) != nullptr ||
        dynamic_cast<const zt::EInvalidOperation*>(&error) != nullptr ||
        dynamic_cast<const zt::EReadError*>(&error) != nullptr)
        return error.what();
    std::fprintf(stderr, "tovu: %s\n", error.what());
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return "Недостаточно памяти, чтобы выполнить команду.";
    return "Команда не выполнена из-за внутренней ошибки программы. Подробности записаны в стандартный поток "
           "ошибок.";
}

}  // namespace tovu
