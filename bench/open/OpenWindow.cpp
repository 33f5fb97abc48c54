// The program's window for the open benchmarks.
#include "OpenWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "MemoryRegistry.h"

namespace open_bench {

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    // A block as large as the 100 MB page is mapped outside the arenas, so uordblks alone would
    // miss it.
    return info.uordblks + info.hblkhd;
}

// The process id keeps runs side by side apart; within one process each live object needs a name
// of its own, or the first destroyed removes the other's file.
TPageFile::TPageFile(const char* name, const std::string& bytes)
    : path_(std::filesystem::temp_directory_path() / ("tovu-bench-open-" + std::to_string(::getpid()) + name)) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a benchmark opens the path.
    std::ofstream(path_, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    size_ = bytes.size();
}

TPageFile::~TPageFile() {
    std::error_code error;
    std::filesystem::remove(path_, error);
}

bool TNoDialogs::ExecuteOpen(zt::TztFileDialog& dialog) {
    if (!OpenAnswer) return unexpected("open dialog");
    dialog.FileName = *OpenAnswer;
    return true;
}

zt::TMsgAnswer TNoDialogs::AskYesNoCancel(const std::string& m) {
    // The answer is No either way; DiscardChanges only silences the report.
    if (!DiscardChanges) unexpected(m.c_str());
    return zt::TMsgAnswer::No;
}

int TNoDialogs::Execute(QDialog&) {
    unexpected("dialog");
    return QDialog::Rejected;
}

tovu::TMsgDlgBtn TNoDialogs::MessageDlgEx(QWidget*, const QString& m, tovu::TMsgDlgType, tovu::TMsgDlgButtons) {
    unexpected(m.toUtf8().constData());
    return tovu::mbCancel;
}

int TNoDialogs::AskChoice(QWidget*, const QString& m, tovu::TMsgDlgType, const QStringList&, int escape) {
    unexpected(m.toUtf8().constData());
    return escape;
}

// Reports and lets the run go on; the constant false serves ExecuteOpen and ExecuteSave as their
// refusal.
bool TNoDialogs::unexpected(const char* what) {
    std::fprintf(stderr, "unexpected: %s\n", what);
    return false;
}

// The form and documents keep to the declared member order, since each is built from those before
// it.
TWindow::TWindow(const std::vector<std::string>& arguments)
    : documents{form.Parts(), dialogs, dialogs, [] { return std::make_unique<settings::TMemoryRegistry>(); }} {
    documents.FormCreate(arguments, "/");
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "the window was not shown\n");
    Settle();
}

void TWindow::Settle() {
    // Handlers may queue further events, hence several passes; the fixed count does not wait for
    // colouring to finish, which callers check with AttrsPending.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace open_bench
