// The dialogs, boxes and file dialogs of a benchmark of the window, where nothing is to be asked:
// each one that comes is reported on standard error as a mistake and answered no. A benchmark
// that expects one overrides its answer. For drivers that link the main window.
#pragma once

#include "DialogHost.h"
#include "ztFileDialogs.h"
#include "ztMessageBoxes.h"

#include <QDialog>

#include <cstdio>
#include <optional>
#include <string>

namespace bench_window {

class TStrictDialogs : public zt::TztFileDialogs, public zt::TztMessageBoxes, public tovu::TDialogHost {
public:
    bool ExecuteOpen(zt::TztFileDialog&) override { return Unexpected("open dialog"); }
    bool ExecuteSave(zt::TztFileDialog&) override { return Unexpected("save dialog"); }
    zt::TMsgAnswer AskYesNoCancel(const std::string& m) override {
        Unexpected(m.c_str());
        return zt::TMsgAnswer::No;
    }
    zt::TMsgAnswer AskYesNo(const std::string& m) override { return AskYesNoCancel(m); }
    void ShowError(const std::string& m) override { Unexpected(m.c_str()); }
    void ShowWarning(const std::string& m) override { Unexpected(m.c_str()); }
    std::optional<QFont> ChooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QColor> ChooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    int Execute(QDialog&) override {
        Unexpected("dialog");
        return QDialog::Rejected;
    }
    tovu::TMsgDlgBtn MessageDlgEx(QWidget*, const QString& m, tovu::TMsgDlgType, tovu::TMsgDlgButtons) override {
        Unexpected(m.toUtf8().constData());
        return tovu::mbOK;
    }
    int AskChoice(QWidget*, const QString& m, tovu::TMsgDlgType, const QStringList&, int escape) override {
        Unexpected(m.toUtf8().constData());
        return escape;
    }

protected:
    static bool Unexpected(const char* what) {
        std::fprintf(stderr, "unexpected: %s\n", what);
        return false;
    }
};

}  // namespace bench_window
