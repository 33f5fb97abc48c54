// Why a file could not be written or read, in Russian, for the messages the user sees.
#pragma once

#include <string>

namespace zt {

// The system's reason for the error code (an errno value), in Russian: "на диске нет места",
// "нет прав на запись", ...; a code without a text of its own gives the system's text with its
// number.
[[nodiscard]] std::string SystemErrorText(int code);

// Why a file could not be read, in Russian: "файл не найден", "нет прав на чтение", ...; the
// other codes as SystemErrorText gives them.
[[nodiscard]] std::string ReadErrorText(int code);

// "Не удалось записать файл '" + path + "': " + SystemErrorText(code) + ".".
[[nodiscard]] std::string WriteFailureMessage(const std::string& path, int code);

}  // namespace zt
