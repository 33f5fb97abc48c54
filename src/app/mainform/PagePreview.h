// What the live preview asks of the preview that holds it: the web view, the page shown in it,
// and the word in the pane's status bar.
#pragma once

#include <QUrl>

#include <string>

namespace tovu {

class TWebView;

class TPagePreview {
public:
    // The web view with its events connected, made on first use; nullptr when the engine cannot
    // be loaded.
    [[nodiscard]] virtual TWebView* WebView() = 0;
    // Shows file as the preview does, in the encoding its document or its bytes give.
    virtual void Navigate(const std::string& file) = 0;
    // Shows the current document's page, from its unsaved text, under file.
    virtual void ShowLive(const std::string& file) = 0;
    // Where an untitled page is shown: its relative addresses lead there.
    [[nodiscard]] virtual QUrl UntitledPageAddress() const = 0;
    // The preview's word about the page shown (empty for none), which stays until the next one.
    virtual void ShowStatus(const std::string& text) = 0;
    [[nodiscard]] virtual const std::string& Notice() const noexcept = 0;

protected:
    ~TPagePreview() = default;
};

}  // namespace tovu
