// Start-up time of the main window, with its settings as they come and with the live preview off,
// against a bare Qt window, composing plainly and through OpenGL: each started afresh, timed from
// the process start to its first paint, in turn, in one run; prints the medians and their ratios.
#include "MainWindowChild.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--main-window";
constexpr const char* kBareWindow = "mainform_bare_window";

[[nodiscard]] long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the program and answers the milliseconds from its start to its first paint; negative
// when it reported none.
[[nodiscard]] double TimeToFirstPaint(const std::vector<std::string>& command) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);

    const long long start = NowNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return -1;
    }
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    const std::size_t at = output.find("painted ");
    if (at == std::string::npos) return -1;
    const long long painted = std::atoll(output.c_str() + at + 8);
    return static_cast<double>(painted - start) / 1e6;
}

// Lets the display server and the window manager finish with the window that just closed, so that
// each start begins on a quiet display as a user's does.
void SettleDisplay() {
    const timespec pause{0, 150'000'000};
    nanosleep(&pause, nullptr);
}

[[nodiscard]] double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The main window's settings, desktop entry and state in the folder's config, data and state.
void UseFolders(const std::filesystem::path& folder) {
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
}

[[nodiscard]] int RunsFromArguments(int argc, char* argv[]) {
    // --runs=N starts each window N times; the benchmarks' --benchmark_repetitions=R asks for
    // 3R here, as one start is a far smaller sample than a benchmark's repetition.
    int runs = 30;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--runs=", 0) == 0)
            runs = std::max(std::atoi(arg.c_str() + 7), 3);
        else if (arg.rfind("--benchmark_repetitions=", 0) == 0)
            runs = std::max(3 * std::atoi(arg.c_str() + 24), 3);
    }
    return runs;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return tovubench::RunMainWindowChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::printf(
            "usage: %s [--runs=N]\n"
            "Starts a bare Qt window (plain and composing through OpenGL) and the main window (with\n"
            "its settings as they come and with the live preview off), N times each (30 by\n"
            "default), one after the other, and prints the medians of their times from start to\n"
            "first paint.\n",
            argv[0]);
        return 0;
    }

    // Without a display both windows are painted by the offscreen platform.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // The window reads and writes its settings, the desktop entry and its state (the journals a
    // crash left): in a folder of the run's own, never the user's. The first start makes the
    // store; the timed ones read it. The window is timed with the settings as they come and with
    // the live preview off, which spares it the OpenGL start that a window made ready for the web
    // view has.
    char folderName[] = "/tmp/tovu-bench-mainform-XXXXXX";
    const char* folder = mkdtemp(folderName);
    if (folder == nullptr) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    struct TRemove {
        std::string Path;
        ~TRemove() {
            std::error_code error;
            std::filesystem::remove_all(Path, error);
        }
    } removeFolder{folder};
    const std::filesystem::path asTheyCome = std::filesystem::path(folder) / "default";
    const std::filesystem::path withoutLivePreview = std::filesystem::path(folder) / "no-live-preview";
    std::filesystem::create_directories(withoutLivePreview / "config" / "Varen");
    std::ofstream(withoutLivePreview / "config" / "Varen" / "Tovu.ini")
        << "[Software]\nVaren\\Tovu\\2.0\\Parameters\\LivePreview=int:0\n";

    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::vector<std::string> mainWindow = {self.string(), kChildFlag};
    const std::vector<std::string> bareWindow = {(self.parent_path() / kBareWindow).string()};
    const std::vector<std::string> bareOpenGlWindow = {bareWindow[0], "--opengl"};
    const auto mainWindowWith = [&](const std::filesystem::path& settings) {
        UseFolders(settings);
        return TimeToFirstPaint(mainWindow);
    };

    // One of each first, so that all find the libraries in the page cache.
    if (TimeToFirstPaint(bareWindow) < 0 || TimeToFirstPaint(bareOpenGlWindow) < 0 || mainWindowWith(asTheyCome) < 0 ||
        mainWindowWith(withoutLivePreview) < 0) {
        std::fprintf(stderr, "a window reported no paint\n");
        return 1;
    }
    const int runs = RunsFromArguments(argc, argv);
    std::vector<double> bare;
    std::vector<double> bareOpenGl;
    std::vector<double> main;
    std::vector<double> mainWithoutLive;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(TimeToFirstPaint(bareWindow));
        SettleDisplay();
        bareOpenGl.push_back(TimeToFirstPaint(bareOpenGlWindow));
        SettleDisplay();
        main.push_back(mainWindowWith(asTheyCome));
        SettleDisplay();
        mainWithoutLive.push_back(mainWindowWith(withoutLivePreview));
        SettleDisplay();
    }
    const double bareMedian = Median(bare);
    std::printf("platform: %s, %d runs each\n",
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default", runs);
    const auto report = [&](const char* what, const std::vector<double>& times) {
        std::printf("%-45s median %8.1f ms  (min %.1f, max %.1f)\n", what, Median(times),
                    *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()));
    };
    report("bare window, start to first paint:", bare);
    report("bare window through OpenGL, to first paint:", bareOpenGl);
    report("main window, start to first paint:", main);
    report("main window, live preview off, to first paint:", mainWithoutLive);
    std::printf("ratio main / bare: %.2f\n", Median(main) / bareMedian);
    std::printf("ratio main / bare through OpenGL: %.2f\n", Median(main) / Median(bareOpenGl));
    std::printf("ratio main, live preview off / bare: %.2f\n", Median(mainWithoutLive) / bareMedian);
    return 0;
}
