// Why a file could not be written, in Russian, for the messages the user sees.
#pragma once

#include <string>

namespace zt {

// The system's reason for the error code (an errno value), in Russian: "на диске нет места",
// "нет прав на запись", ...; a code without a text of its own gives the system's text with its
// number.
[[nodiscard]] std::string SystemErrorText(int code);

// "Не удалось записать файл '" + path + "': " + SystemErrorText(code) + ".".
[[nodiscard]] std::string WriteFailureMessage(const std::string& path, int code);

}  // namespace zt
