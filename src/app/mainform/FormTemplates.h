// The new documents that start from a skeleton: an ordinary page, a frame page, a style sheet.
#pragma once

#include "PageTemplates.h"

namespace tovu {

class TFormDocuments;
class TMainForm;

class TFormTemplates final {
public:
    // Connects the three commands to form by their handlers' names; both must outlive this.
    TFormTemplates(TMainForm& form, TFormDocuments& documents);
    ~TFormTemplates();
    TFormTemplates(const TFormTemplates&) = delete;
    TFormTemplates& operator=(const TFormTemplates&) = delete;

    // A new document holding the skeleton, in one change of the text, with the caret where
    // typing starts; the document counts as modified.
    void NewFromTemplate(authoring::TPageTemplateKind kind);

private:
    TMainForm& form_;
    TFormDocuments& documents_;
};

}  // namespace tovu
