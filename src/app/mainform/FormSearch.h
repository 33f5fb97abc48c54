// The main window's find and replace: the two modeless dialogs, made when first opened, and the
// handlers their menu items and buttons run.
#pragma once

#include "FindDialogs.h"
#include "FindReplace.h"

#include <QPointer>

class QWidget;

namespace tovu {

class TDialogHost;
class TWindowCommands;
class TWindowEditor;
class TWindowStatus;
struct TWindowParts;

class TFormSearch final {
public:
    // Connects FindMIClick, ReplaceMIClick, FindDialog1Find, ReplaceDialog1Find and
    // ReplaceDialog1Replace to the window, whose message boxes it shows. The window may go
    // first, and the find and replace dialogs with it.
    explicit TFormSearch(const TWindowParts& window);
    ~TFormSearch();
    TFormSearch(const TFormSearch&) = delete;
    TFormSearch& operator=(const TFormSearch&) = delete;

    // The dialogs once made; nullptr before the first opening.
    [[nodiscard]] TFindDialog* FindDialog1() const { return findDialog_; }
    [[nodiscard]] TReplaceDialog* ReplaceDialog1() const { return replaceDialog_; }

    void FindMIClick();
    void ReplaceMIClick();
    void FindDialog1Find();
    void ReplaceDialog1Find();
    void ReplaceDialog1Replace();

private:
    [[nodiscard]] authoring::TSearch SearchOf(const TFindDialog& dialog) const;
    [[nodiscard]] authoring::TSearch SearchOf(const TReplaceDialog& dialog) const;
    // A search that found nothing says so in the status line until the caret moves.
    void ShowResult(authoring::TSearchResult result);

    QWidget& window_;
    TWindowCommands& commands_;
    TWindowEditor& editor_;
    TWindowStatus& status_;
    TDialogHost& dialogs_;
    QPointer<QWidget> windowAlive_;
    // Children of the window, which may go first.
    QPointer<TFindDialog> findDialog_;
    QPointer<TReplaceDialog> replaceDialog_;
};

}  // namespace tovu
