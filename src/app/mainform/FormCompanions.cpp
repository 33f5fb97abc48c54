// The parts of the main window that live in companions of their own.
#include "FormCompanions.h"

namespace tovu {

TFormCompanions::TFormCompanions(TMainForm& form, zt::TztFileDialogs& fileDialogs, zt::TztMessageBoxes& boxes,
                                 TFormDocuments::TSettingsOpener openSettings, std::function<void()> registerShellVerb)
    : Documents(form, fileDialogs, boxes, std::move(openSettings), std::move(registerShellVerb)),
      Preview(form, Documents),
      Authoring(form),
      Templates(form, Documents),
      Search(form),
      Tools(
          form, [this] { Documents.BuildOpenFilter(); }, [this](bool on) { Preview.Live().SetOn(on); }),
      Pictures(form, form.Dialogs(), fileDialogs, Documents),
      Completion(form),
      Hints(form) {}

}  // namespace tovu
