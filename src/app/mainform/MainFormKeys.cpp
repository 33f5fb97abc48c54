// `TMainForm`'s key handling: the menus' shortcuts by the dispatch rule, then the window's keys.
#include "MainForm.h"

#include "ztMemoWidget.h"

#include "BrowserPane.h"
#include "FormKeys.h"
#include "FormMacros.h"
#include "ShortcutDispatch.h"
#include "WebView.h"
#include "ztSyntaxMemo.h"

#include <QApplication>

namespace tovu {

bool TMainForm::EditorHasFocus() const { return QApplication::focusWidget() == editorView_; }

bool TMainForm::WebViewHasFocus() const {
    TWebView* web = browserPane_->ExistingWebView();
    const QWidget* focus = QApplication::focusWidget();
    if (web == nullptr || focus == nullptr) return false;
    const QWidget* view = web->Widget();
    return focus == view || view->isAncestorOf(focus);
}

bool TMainForm::PageKeepsKey(zt::TShortcut key) const {
    // Until a page is there, the browser has nothing to do with a key.
    return IsPageKey(key) && WebViewHasFocus() && browserPane_->ExistingWebView()->HasDocument();
}

bool TMainForm::CarriesKey(zt::TShortcut key) const {
    if (key.IsEmpty() || PageKeepsKey(key)) return false;
    return authoring::DispatchShortcut(key, EditorHasFocus(), menuStates_).Consumed();
}

bool TMainForm::KeyPressed(zt::TShortcut key) {
    if (key.IsEmpty() || PageKeepsKey(key)) return false;
    const authoring::TShortcutMatch match = authoring::DispatchShortcut(key, EditorHasFocus(), menuStates_);
    if (match.Consumed()) {
        // A disabled item swallows its key all the same.
        if (match.Fired == nullptr) return true;
        if (const auto handler = authoring::THandlerName::Find(match.Fired->Handler))
            RunHandler(*handler, Item(match.Fired->Name));
        return true;
    }
    FormKeyDown(key);
    return false;
}

void TMainForm::FormKeyDown(zt::TShortcut key) {
    if (const std::optional<authoring::THandlerName> handler = FunctionKeyHandler(key)) RunHandler(*handler, this);
    if (key.Ctrl()) Guarded([&] { RunMacros(settings_.ShortcutList, key, Editor(), editorView_->Codec()); });
}

}  // namespace tovu
