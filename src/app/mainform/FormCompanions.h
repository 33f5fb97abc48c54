// The parts of the main window that live in companions of their own, made together wherever the
// window is made as the program makes it (the program's entry and the tests of the whole window).
#pragma once

#include "FormAuthoring.h"
#include "FormCompletion.h"
#include "FormDocuments.h"
#include "FormHints.h"
#include "FormPictures.h"
#include "FormPreview.h"
#include "FormSearch.h"
#include "FormTemplates.h"
#include "FormTools.h"
#include "WindowParts.h"

namespace tovu {

struct TFormCompanions {
    // The file dialogs, the boxes and the window's parts must outlive the companions, which show
    // the window's own dialogs and boxes besides.
    TFormCompanions(const TWindowParts& window, zt::TztFileDialogs& fileDialogs, zt::TztMessageBoxes& boxes,
                    TFormDocuments::TSettingsOpener openSettings, std::function<void()> registerShellVerb = {});

    TFormDocuments Documents;
    TFormPreview Preview;
    TFormAuthoring Authoring;
    TFormTemplates Templates;
    TFormSearch Search;
    // The settings dialog gives new rules to the documents' file dialogs.
    TFormTools Tools;
    // Made before the start opens any page, so that its dialogs follow the page's folder.
    TFormPictures Pictures;
    TFormCompletion Completion;
    TFormHints Hints;
};

}  // namespace tovu
