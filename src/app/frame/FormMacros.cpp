// The hot-key macros of the main window's key handler.
#include "FormMacros.h"

#include "MacroText.h"
#include "ShortcutText.h"
#include "SplitEntries.h"
#include "utf8.h"
#include "ztCustomMemo.h"

namespace tovu {

int RunMacros(const std::vector<std::string>& list, zt::TShortcut key, zt::TztCustomMemo& editor,
              const utf8::TDocumentCodec& codec) {
    if (!key.Ctrl() || key.IsEmpty()) return 0;
    const std::string shortcut = authoring::ShortcutText(key);
    int inserted = 0;
    for (const std::string& entry : list) {
        const settings::TShortcutEntry macro = settings::SplitShortcut(entry);
        if (macro.Shortcut != shortcut) continue;
        // The markers are ASCII, so the text converts before it is expanded with the selection,
        // which is the document's text already.
        editor.InsertSnippet(authoring::ExpandMacro(codec.FromUtf8(macro.Text), editor.GetSelText()));
        ++inserted;
    }
    return inserted;
}

}  // namespace tovu
