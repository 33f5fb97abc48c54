// The document manager: the current document's name and modified flag, the save question, the
// open and save dialogs, and one record per tab in multi-file mode.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ztDocumentState.h"
#include "ztFileDialogs.h"
#include "ztMessageBoxes.h"
#include "ztTabStrip.h"

namespace zt {

// What QuerySave answers: Ok when there was nothing to ask, else the button pressed.
enum class TQueryAnswer { Ok, Yes, No, Cancel };

// One tab's document. While the tab is current the editor shows its document, and its name and
// modified flag live in the manager's FileName and Modified.
struct TabRecord {
    std::string Path;  // full path, empty for an untitled document
    bool Modified = false;
    DocumentState State;
};

// The documents' contents, which the manager never touches: its owner names, reads, writes and
// drops them when the manager asks, and hears the switches between tabs.
class TztDocumentFiles {
public:
    // The name of a new document; without tabs its owner empties the one document too (with tabs
    // the new tab's document is made when the tab is entered).
    [[nodiscard]] virtual std::string NewDocumentName() = 0;
    // The file read: the new tab's document, or none when the file cannot be read (the owner has
    // told the user). Nothing of the current document changes before the file is read.
    [[nodiscard]] virtual std::optional<DocumentState> ReadDocument(const std::string& path) = 0;
    // The current document written to path; false when it is not on disk.
    [[nodiscard]] virtual bool WriteDocument(const std::string& path) = 0;
    // The current document is about to be dropped: closed, or replaced as the untouched page.
    virtual void DocumentClosing() = 0;
    // May the current document be written under its FileName without the save dialog? False
    // makes Save act as Save As (a file the editor holds only part of).
    [[nodiscard]] virtual bool MayKeepName() { return true; }
    // The name of a document whose file another tab's Save As has replaced while it had unsaved
    // changes: it stays as an untitled page. Its caption comes in.
    [[nodiscard]] virtual std::string UntitledName(const std::string& caption) { return caption; }
    // The current tab is about to be left (it is still current); another tab has become current.
    virtual void TabLeaving() {}
    virtual void TabEntered() {}

protected:
    ~TztDocumentFiles() = default;
};

class TztFileMan final : private TztTabEvents {
public:
    static constexpr const char* DefaultCheckMsg = "Текст программы не был записан на диск. Записать?";

    TztFileMan(TztFileDialogs& dialogs, TztMessageBoxes& boxes) : dialogs_(dialogs), boxes_(boxes) {}
    ~TztFileMan();
    TztFileMan(const TztFileMan&) = delete;
    TztFileMan& operator=(const TztFileMan&) = delete;

    // --- properties
    // Asked before a modified document is dropped; each "%s" becomes the document's name.
    std::string CheckMsg = DefaultCheckMsg;
    std::string DefaultExt;  // written as a pattern, "*.html"
    std::string Filter;
    int FilterIndex = 1;
    std::string InitialDir;
    std::string OpenTitle;
    std::string SaveTitle;
    bool MultiFile = false;
    TOpenOptions OpenOptions = 0;
    TOpenOptions SaveOptions = 0;

    // The tab strip kept in step with the records, or none; a strip being destroyed is forgotten.
    void SetTabControl(TztTabStrip* tabs);
    [[nodiscard]] TztTabStrip* TabControl() const noexcept { return tabs_; }
    [[nodiscard]] bool IsMultiTab() const noexcept { return MultiFile && tabs_ != nullptr; }

    // The two dialogs as they were last loaded.
    [[nodiscard]] const TztFileDialog& OpenDialog() const noexcept { return openDialog_; }
    [[nodiscard]] const TztFileDialog& SaveDialog() const noexcept { return saveDialog_; }

    // Who holds the documents' contents; without it the manager makes and opens nothing.
    void SetDocuments(TztDocumentFiles* files) noexcept { files_ = files; }

    // --- the current document
    [[nodiscard]] const std::string& FileName() const noexcept { return fileName_; }
    [[nodiscard]] bool Modified() const noexcept { return modified_; }
    void SetFileName(const std::string& name) { fileName_ = name; }
    void SetModified(bool modified = true) noexcept { modified_ = modified; }

    // --- records
    [[nodiscard]] int RecordCount() const noexcept { return static_cast<int>(records_.size()); }
    [[nodiscard]] const TabRecord& Record(int index) const { return records_.at(static_cast<std::size_t>(index)); }
    // The full path of every tab's document in tab order, empty for untitled ones.
    [[nodiscard]] std::vector<std::string> FilePaths() const;
    // The tab whose document is the file name (the same file, however spelled), -1 when none.
    [[nodiscard]] int IndexOfFile(const std::string& name) const;

    // --- operations
    void NewFile();
    bool OpenFile(std::string name);
    bool ExecuteSave(bool useCurrentName, const std::string& proposedName = {});
    bool SaveFile();
    // proposedName, when given, is offered in the dialog instead of FileName.
    bool SaveFileAs(const std::string& proposedName = {});
    TQueryAnswer QuerySave();
    bool CanCloseFile() { return QuerySave() != TQueryAnswer::Cancel; }
    // True when the document was dropped.
    bool CloseFile();
    // Asks from the current document on; while other documents have changes too, the question
    // also offers Yes to all and No to all, which answer it for the rest.
    bool CloseAll();
    // True when a current tab was removed.
    bool DropCurrentTab();
    // The current tab's document, or none.
    [[nodiscard]] DocumentState* TabState() noexcept;
    // The current tab is left: its record keeps Modified.
    void StoreTabState();
    // A tab has become current: FileName and Modified from its record; its document, or none.
    DocumentState* RestoreTabState();

private:
    void TabLeaving() override;
    void TabEntered() override;
    void StripGone() noexcept override { tabs_ = nullptr; }

    [[nodiscard]] int currentIndex() const noexcept;
    [[nodiscard]] bool isUntouchedSinglePage() const noexcept;
    [[nodiscard]] bool mayKeepName();
    // The extension a name chosen without one gets.
    [[nodiscard]] std::string saveExtension() const;
    // The tab other than the current one whose document is target, -1 when none.
    [[nodiscard]] int otherTabOf(const std::string& target) const;
    void releaseTab(int index);
    void fireChanging();
    void fireChange();
    void loadDialog(TztFileDialog& d, const std::string& title, TOpenOptions options) const;
    [[nodiscard]] std::string checkMessage();
    // What an answer to the save question does to the current document: Yes saves it (Cancel when
    // that fails), No drops its changes.
    TQueryAnswer carryOut(TMsgAnswer answer);
    // The documents with changes not yet saved, the current one included.
    [[nodiscard]] int modifiedCount() const noexcept;
    void removeRecord(int index);

    TztFileDialogs& dialogs_;
    TztMessageBoxes& boxes_;
    TztDocumentFiles* files_ = nullptr;
    TztTabStrip* tabs_ = nullptr;
    TztFileDialog openDialog_;
    TztFileDialog saveDialog_;
    std::vector<TabRecord> records_;
    std::string fileName_;
    bool modified_ = false;
};

}  // namespace zt
