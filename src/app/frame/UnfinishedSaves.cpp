// What the start does about saves a crash or a kill ended on the way.
#include "UnfinishedSaves.h"

#include <vector>

#include "ztFileErrors.h"
#include "ztTemporaryFiles.h"

namespace tovu {

// Clears leftover temporary files at start, then asks about each interrupted save and carries out
// the answer. HasOld picks the wording here and the kind of question box in
// ResolveUnfinishedSaves, so text and buttons must change together. A postponed or failed save
// does not stop the loop.
std::string UnfinishedSaveQuestion(const zt::TUnfinishedSave& save) {
    std::string text = "Запись файла '" + save.Target +
                       "' была прервана сбоем: в файле сейчас часть нового текста и часть старого.\n\n";
    if (save.HasOld)
        return text +
               "Дописать новый текст? «Да» — записать новый текст, «Нет» — вернуть старый, «Отмена» — спросить "
               "при следующем запуске.";
    return text +
           "Старый текст прочитать не удалось, вернуть его нельзя. Дописать новый текст? «Нет» — спросить при "
           "следующем запуске.";
}

void ResolveUnfinishedSaves(const std::string& stateFolder, zt::TztMessageBoxes& boxes) {
    if (stateFolder.empty()) return;
    zt::RemoveNotedTemporaries(stateFolder);
    for (zt::TUnfinishedSave& save : zt::FindUnfinishedSaves(stateFolder)) {
        const std::string question = UnfinishedSaveQuestion(save);
        const zt::TMsgAnswer answer = save.HasOld ? boxes.AskYesNoCancel(question) : boxes.AskYesNo(question);
        // Without the old text, No has nothing to put back and postpones. Past this line No
        // therefore implies HasOld, so the comparison passed below can request the old text.
        if (answer == zt::TMsgAnswer::Cancel || (answer == zt::TMsgAnswer::No && !save.HasOld)) continue;
        int code = 0;
        if (!zt::FinishUnfinishedSave(save, answer == zt::TMsgAnswer::No, &code))
            boxes.ShowError(zt::WriteFailureMessage(save.Target, code) +
                            " Вопрос о нём будет задан снова при следующем запуске.");
    }
}

}  // namespace tovu
