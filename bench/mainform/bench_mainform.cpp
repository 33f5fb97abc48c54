// Start-up time of the main window against a bare Qt window: each started afresh, timed from the
// process start to its first paint, alternately, in one run; prints the medians and their ratio.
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
            "Starts the main window and a bare Qt window N times each (30 by default), one after\n"
            "the other, and prints the medians of their times from start to first paint.\n",
            argv[0]);
        return 0;
    }

    // Without a display both windows are painted by the offscreen platform.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // The window reads and writes its settings, the desktop entry and its state (the journals a
    // crash left): in a folder of the run's own, never the user's. The first start makes the
    // store; the timed ones read it.
    char folderName[] = "/tmp/tovu-bench-mainform-XXXXXX";
    const char* folder = mkdtemp(folderName);
    if (folder == nullptr) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", (std::string(folder) + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (std::string(folder) + "/data").c_str(), 1);
    setenv("XDG_STATE_HOME", (std::string(folder) + "/state").c_str(), 1);
    struct TRemove {
        std::string Path;
        ~TRemove() {
            std::error_code error;
            std::filesystem::remove_all(Path, error);
        }
    } removeFolder{folder};

    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::vector<std::string> mainWindow = {self.string(), kChildFlag};
    const std::vector<std::string> bareWindow = {(self.parent_path() / kBareWindow).string()};

    // One of each first, so that both find the libraries in the page cache.
    if (TimeToFirstPaint(bareWindow) < 0 || TimeToFirstPaint(mainWindow) < 0) {
        std::fprintf(stderr, "a window reported no paint\n");
        return 1;
    }
    const int runs = RunsFromArguments(argc, argv);
    std::vector<double> bare;
    std::vector<double> main;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(TimeToFirstPaint(bareWindow));
        SettleDisplay();
        main.push_back(TimeToFirstPaint(mainWindow));
        SettleDisplay();
    }
    const double bareMedian = Median(bare);
    const double mainMedian = Median(main);
    std::printf("platform: %s, %d runs each\n",
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default", runs);
    std::printf("bare window, start to first paint:  median %8.1f ms  (min %.1f, max %.1f)\n", bareMedian,
                *std::min_element(bare.begin(), bare.end()), *std::max_element(bare.begin(), bare.end()));
    std::printf("main window, start to first paint:  median %8.1f ms  (min %.1f, max %.1f)\n", mainMedian,
                *std::min_element(main.begin(), main.end()), *std::max_element(main.begin(), main.end()));
    std::printf("ratio main / bare: %.2f\n", mainMedian / bareMedian);
    return 0;
}
