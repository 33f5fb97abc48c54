// The messages the documents show about their files.
#include "ztDocumentMessages.h"

namespace zt {

// The wording promises what becomes of the other tab, closed or left as an untitled page when it
// has unsaved changes, so change it together with the command that carries this out.
std::string OpenInAnotherTabQuestion(const std::string& path) {
    return "Файл '" + path +
           "' открыт в другой вкладке. Заменить его этим текстом? Та вкладка будет закрыта, а если в ней "
           "есть несохранённые изменения, она останется безымянной страницей.";
}

std::string BinaryFileWarning(const std::string& path) {
    return "Файл '" + path +
           "' содержит двоичные данные и показан только до первого нулевого байта. Чтобы файл не был "
           "испорчен, команда «Сохранить» предложит записать текст в другой файл.";
}

// A yes here loses data for good: the editor holds only the text before the first NUL, so nothing
// after it can be written back.
std::string BinaryOverwriteQuestion(const std::string& path) {
    return "Файл '" + path +
           "' содержит двоичные данные, которых нет в редакторе. Заменить его текстом из редактора? Всё, "
           "что было в файле после первого нулевого байта, будет потеряно.";
}

// Takes no path, unlike the other messages here.
std::string BinaryTabHint() { return "Двоичный файл: показан до первого нулевого байта"; }

std::string NotCharactersWarning(const std::string& path, std::size_t count) {
    return "В файле '" + path +
           "' (UTF-16) есть то, что не составляет символа: половина суррогатной пары без второй "
           "половины или лишний байт в конце файла (мест: " +
           std::to_string(count) +
           "). Такие места показаны знаком «\uFFFD», остальной текст прочитан полностью. При сохранении "
           "файла на их месте будет записан «\uFFFD».";
}

// Yes is the answer that discards the user's edits, so a caller must not take a dismissed box for
// it.
std::string FileChangedQuestion(const std::string& path) {
    return "Файл '" + path +
           "' изменён другой программой. Загрузить его заново? Изменения, сделанные в редакторе, будут "
           "потеряны.";
}

std::string FileDeletedWarning(const std::string& path) {
    return "Файл '" + path +
           "' удалён или перемещён другой программой. Его текст остался в редакторе; сохраните его, чтобы "
           "не потерять.";
}

}  // namespace zt
