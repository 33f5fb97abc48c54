// The parts of the main window that live in companions of their own.
#include "FormCompanions.h"

namespace tovu {

TFormCompanions::TFormCompanions(const TWindowParts& window, zt::TztFileDialogs& fileDialogs,
                                 zt::TztMessageBoxes& boxes, TFormDocuments::TSettingsOpener openSettings,
                                 std::function<void()> registerShellVerb)
    : Documents(window, fileDialogs, boxes, std::move(openSettings), std::move(registerShellVerb)),
      Preview(window, Documents),
      Authoring(window),
      Templates(window, Documents),
      Search(window),
      Tools(
          window, [this] { Documents.BuildOpenFilter(); }, [this](bool on) { Preview.Live().SetOn(on); }),
      Pictures(window, fileDialogs, Documents),
      Completion(window),
      Hints(window) {}

}  // namespace tovu
