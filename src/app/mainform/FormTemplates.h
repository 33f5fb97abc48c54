// The new documents that start from a skeleton: an ordinary page, a frame page, a style sheet.
#pragma once

#include "PageTemplates.h"

namespace tovu {

class TFormDocuments;
class TWindowCommands;
class TWindowEditor;
struct TWindowParts;

class TFormTemplates final {
public:
    // Connects the three commands to the window by their handlers' names; the window's parts and
    // the documents must outlive this.
    TFormTemplates(const TWindowParts& window, TFormDocuments& documents);
    ~TFormTemplates();
    TFormTemplates(const TFormTemplates&) = delete;
    TFormTemplates& operator=(const TFormTemplates&) = delete;

    // A new document holding the skeleton, in one change of the text, with the caret where
    // typing starts; the document counts as modified.
    void NewFromTemplate(authoring::TPageTemplateKind kind);

private:
    TWindowCommands& commands_;
    TWindowEditor& editor_;
    TFormDocuments& documents_;
};

}  // namespace tovu
