// What the about box tells about the program and the system: the version line, the system's name
// with its kernel release, and the memory available when the program started.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovu {

struct TSystemInfo {
    // The distribution's pretty name, as os-release gives it.
    std::string Name;
    // The kernel release ("6.1.0-18-amd64"); empty when it could not be read.
    std::string KernelRelease;
    std::optional<std::uint64_t> AvailableKb;
};

// PRETTY_NAME of an os-release text, else NAME, else "Linux"; values unquoted as the format's
// shell-like quoting says.
[[nodiscard]] std::string OsReleaseName(std::string_view osRelease);

// The memory available to start programs, in KB, from a /proc/meminfo text: MemAvailable, or
// MemFree on kernels that lack it; nullopt when neither is there.
[[nodiscard]] std::optional<std::uint64_t> AvailableMemoryKb(std::string_view meminfo);

// "Версия " and the version, or "unknown" for none.
[[nodiscard]] std::string VersionLine(std::string_view version);
// The name, " (Build ", the kernel release (or "unknown"), ")".
[[nodiscard]] std::string SystemLine(const TSystemInfo& info);
// "Браузер: " and the engine with its version; that the browser is not there without one.
[[nodiscard]] std::string EngineLine(std::string_view engine);
// "Свободная память ", the figure and " Кб"; "Свободная память неизвестна" without one.
[[nodiscard]] std::string MemoryLine(const TSystemInfo& info);

// Where the figures are read; the first os-release file that can be read counts.
struct TSystemFiles {
    std::vector<std::string> OsRelease{"/etc/os-release", "/usr/lib/os-release"};
    std::string KernelRelease = "/proc/sys/kernel/osrelease";
    std::string MemInfo = "/proc/meminfo";
};
[[nodiscard]] TSystemInfo ReadSystemInfo(const TSystemFiles& files = {});

}  // namespace tovu
