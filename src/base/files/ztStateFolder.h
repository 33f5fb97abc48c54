// The program's per-user state folder, where the journals of unsaved text and the data of
// unfinished saves live: $XDG_STATE_HOME/tovu, mode 0700.
#pragma once

#include <string>

namespace zt {

// $XDG_STATE_HOME/tovu, or $HOME/.local/state/tovu when XDG_STATE_HOME is unset, empty or
// relative (a relative value is invalid under the base-directory rules); empty when neither
// names an absolute folder. Read from the environment at each call.
[[nodiscard]] std::string StateFolderPath();

// The state folder, made where it is missing (each folder made on the way with mode 0700) and
// kept at mode 0700. Empty, with the errno value in *errorCode when given, when it cannot be
// made, is no folder, or belongs to another user.
[[nodiscard]] std::string EnsureStateFolder(int* errorCode = nullptr);

}  // namespace zt
