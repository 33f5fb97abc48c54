// Why a file could not be written or read, in Russian.
#include "ztFileErrors.h"

#include <cerrno>
#include <cstring>

namespace zt {

// The texts are lower-case fragments without a full stop, because WriteFailureMessage puts them
// after a colon and ends the sentence itself.
std::string SystemErrorText(int code) {
    switch (code) {
        case EACCES:
        case EPERM: return "нет прав на запись";
        case ENOSPC: return "на диске нет места";
        case EDQUOT: return "превышена дисковая квота";
        case EROFS: return "файловая система доступна только для чтения";
        // A write may make the file itself, so a missing name is put down to its folder;
        // ReadErrorText gives the same code another text.
        case ENOENT: return "папка не найдена";
        case ENOTDIR: return "часть пути не является папкой";
        case EISDIR: return "это папка, а не файл";
        case ENAMETOOLONG: return "слишком длинное имя";
        case EFBIG: return "файл слишком велик";
        case EIO: return "ошибка ввода-вывода";
        case ELOOP: return "слишком много символических ссылок";
        case ETXTBSY: return "файл занят другой программой";
        case EBUSY: return "файл или устройство занято";
        case EMFILE:
        case ENFILE: return "открыто слишком много файлов";
        case ENOMEM: return "недостаточно памяти";
        case EXDEV: return "файл находится на другом устройстве";
        case EINVAL: return "недопустимая операция с файлом";
        // The strerror text is copied into the result at once, so a later strerror call cannot
        // change it.
        default: return "системная ошибка " + std::to_string(code) + " (" + std::strerror(code) + ")";
    }
}

// Only the codes that mean something else for a read are answered here; EISDIR, for one, falls
// through to SystemErrorText.
std::string ReadErrorText(int code) {
    switch (code) {
        case EACCES:
        case EPERM: return "нет прав на чтение";
        case ENOENT: return "файл не найден";
        // Only a regular file is read: a pipe or a device would never end.
        case EINVAL: return "это не обычный файл";
        default: return SystemErrorText(code);
    }
}

std::string WriteFailureMessage(const std::string& path, int code) {
    return "Не удалось записать файл '" + path + "': " + SystemErrorText(code) + ".";
}

}  // namespace zt
