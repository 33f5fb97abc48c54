// The program's window for the open benchmarks: no dialog asked (but the Open dialog, which may
// be given a file to answer with), a watch on the editor's paints, the heap in use, a page on disk.
#pragma once

#include <QWidget>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DialogHost.h"
#include "FormDocuments.h"
#include "MainForm.h"
#include "PaintWatch.h"
#include "ztFileDialogs.h"
#include "ztMemoWidget.h"
#include "ztMessageBoxes.h"

namespace open_bench {

using bench_window::Clock;
using bench_window::TPaintWatch;

[[nodiscard]] inline double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Heap in use: the arena's blocks and the ones malloc maps by themselves.
[[nodiscard]] std::size_t HeapInUse();

// A page on disk for the run, removed when the run ends.
class TPageFile {
public:
    TPageFile(const char* name, const std::string& bytes);
    ~TPageFile();
    TPageFile(const TPageFile&) = delete;
    TPageFile& operator=(const TPageFile&) = delete;
    [[nodiscard]] std::string Path() const { return path_.string(); }
    [[nodiscard]] std::size_t Size() const noexcept { return size_; }

private:
    std::filesystem::path path_;
    std::size_t size_ = 0;
};

// Nothing is asked during a benchmark; a dialog or box would be a mistake in it. The Open dialog
// answers with OpenAnswer when one is set.
class TNoDialogs final : public zt::TztFileDialogs, public zt::TztMessageBoxes, public tovu::TDialogHost {
public:
    std::optional<std::string> OpenAnswer;
    // A benchmark that edits the page answers the question about its changes with No.
    bool DiscardChanges = false;

    bool ExecuteOpen(zt::TztFileDialog& dialog) override;
    bool ExecuteSave(zt::TztFileDialog&) override { return unexpected("save dialog"); }
    zt::TMsgAnswer AskYesNoCancel(const std::string& m) override;
    zt::TMsgAnswer AskYesNo(const std::string& m) override { return AskYesNoCancel(m); }
    void ShowError(const std::string& m) override { unexpected(m.c_str()); }
    void ShowWarning(const std::string& m) override { unexpected(m.c_str()); }
    std::optional<QFont> ChooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QColor> ChooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    int Execute(QDialog&) override;
    tovu::TMsgDlgBtn MessageDlgEx(QWidget*, const QString& m, tovu::TMsgDlgType, tovu::TMsgDlgButtons) override;
    int AskChoice(QWidget*, const QString& m, tovu::TMsgDlgType, const QStringList&, int escape) override;

private:
    static bool unexpected(const char* what);
};

// The program's window with its documents, shown; made with FormCreate(arguments).
struct TWindow {
    TNoDialogs dialogs;
    tovu::TMainForm form{dialogs};
    tovu::TFormDocuments documents;
    TPaintWatch watch{*form.EditorView()};

    explicit TWindow(const std::vector<std::string>& arguments = {});
    // Lets the events the window has queued run.
    static void Settle();
};

}  // namespace open_bench
