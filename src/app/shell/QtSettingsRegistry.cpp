// The settings store over QSettings in INI format.
#include "QtSettingsRegistry.h"

#include <QDir>
#include <QStringList>
#include <QVariant>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "IniKeyPath.h"
#include "IniValue.h"
#include "QtText.h"
#include "ztAtomicFile.h"
#include "ztFileErrors.h"
#include "ztPaths.h"

namespace tovu {

using settings::TValueKind;

namespace {

QString joined(const QString& group, std::string_view entry) {
    return group.isEmpty() ? ToQString(entry) : group + u'/' + ToQString(entry);
}

// Why the file could not be written, as far as the file system tells: QSettings gives no reason
// of its own. The file, else the nearest folder above it that exists, is asked.
int writeErrorOf(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        // A pipe or a device, as a document's save says of one.
        if (!S_ISREG(st.st_mode)) return EINVAL;
        if (!zt::MayWriteFile(file)) return EACCES;
    }
    for (std::string folder = zt::FolderOf(file); !folder.empty(); folder = zt::FolderOf(folder)) {
        if (::stat(folder.c_str(), &st) != 0) {
            if (errno == ENOENT && folder != "/") continue;
            return errno;
        }
        if (!S_ISDIR(st.st_mode)) return ENOTDIR;
        if (::access(folder.c_str(), W_OK) != 0) return errno;
        break;
    }
    return EIO;
}

}  // namespace

std::string SettingsWriteFailureMessage(const std::string& file, int code) {
    return "Не удалось записать файл настроек '" + file + "': " + zt::SystemErrorText(code) + ".";
}

QString SettingsFileName() {
    // A relative XDG_CONFIG_HOME is invalid under the base-directory rules and is ignored.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config)) config = QDir::homePath() + QLatin1String("/.config");
    return QDir::cleanPath(config + u'/' + QLatin1String(kSettingsOrganization) + u'/' +
                           QLatin1String(kSettingsApplication) + QLatin1String(".ini"));
}

TQtSettingsRegistry::TQtSettingsRegistry(const QString& fileName) : fileName_(fileName) {
    // Only a regular file is read, as documents are: reading a pipe or a device would wait for
    // a writer, and the window would never come. A folder fails at once and is left to QSettings.
    struct stat st {};
    const std::string file = fileName.toStdString();
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return;
    settings_.emplace(fileName, QSettings::IniFormat);
}

TQtSettingsRegistry::~TQtSettingsRegistry() { flush(); }

bool TQtSettingsRegistry::groupExists(const QString& group) const {
    if (!settings_) return group.isEmpty();
    if (group.isEmpty() || settings_->contains(joined(group, kKeyEntry))) return true;
    // A key written by hand, without its mark, is there when anything is below it.
    settings_->beginGroup(group);
    const bool any = !settings_->childKeys().isEmpty() || !settings_->childGroups().isEmpty();
    settings_->endGroup();
    return any;
}

void TQtSettingsRegistry::markKey(const QString& group) {
    if (group.isEmpty()) return;
    if (!settings_) {
        pending_ = true;
        return;
    }
    const QString mark = joined(group, kKeyEntry);
    if (settings_->contains(mark)) return;
    settings_->setValue(mark, QString());
    pending_ = true;
}

void TQtSettingsRegistry::flush() {
    if (!pending_) return;
    if (!settings_) {
        // Nothing is written into what is no file.
        pending_ = false;
        writeFailed_ = true;
        return;
    }
    // status() keeps the first error it had, a damaged file's FormatError for one, so a refused
    // write is seen by asking first whether the file can be written at all.
    const bool writable = settings_->isWritable();
    settings_->sync();
    pending_ = false;
    if (!writable || settings_->status() == QSettings::AccessError) writeFailed_ = true;
}

bool TQtSettingsRegistry::OpenKey(std::string_view path, bool canCreate) {
    std::string full = ResolveKeyPath(current_, path);
    const QString group = ToQString(IniGroup(full));
    if (!groupExists(group)) {
        if (!canCreate) return false;
        markKey(group);
    }
    flush();
    current_ = std::move(full);
    group_ = group;
    isOpen_ = true;
    return true;
}

void TQtSettingsRegistry::CloseKey() {
    flush();
    current_.clear();
    group_.clear();
    isOpen_ = false;
    if (writeFailed_) {
        writeFailed_ = false;
        const std::string file = fileName_.toStdString();
        throw settings::ESettingsError(SettingsWriteFailureMessage(file, writeErrorOf(file)));
    }
}

bool TQtSettingsRegistry::KeyExists(std::string_view path) const {
    return groupExists(ToQString(IniGroup(ResolveKeyPath(current_, path))));
}

QString TQtSettingsRegistry::entryKey(std::string_view valueName) const {
    return joined(group_, IniEntryName(valueName));
}

std::vector<std::string> TQtSettingsRegistry::GetValueNames() const {
    std::vector<std::string> names;
    if (!isOpen_ || !settings_) return names;
    settings_->beginGroup(group_);
    const QStringList entries = settings_->childKeys();
    settings_->endGroup();
    for (const QString& entry : entries)
        if (std::optional<std::string> name = ValueNameOfEntry(entry.toStdString())) names.push_back(std::move(*name));
    return names;
}

std::optional<TIniValue> TQtSettingsRegistry::valueOf(std::string_view name) const {
    if (!isOpen_ || !settings_) return std::nullopt;
    const QVariant v = settings_->value(entryKey(name));
    // A list ("a, b") or "@ByteArray(...)" in a hand-edited file is no value this store wrote.
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return ParseIniValue(v.toString().toStdString());
}

std::optional<TIniValue> TQtSettingsRegistry::valueOf(std::string_view name, TValueKind kind) const {
    std::optional<TIniValue> v = valueOf(name);
    if (v && v->Kind != kind) return std::nullopt;
    return v;
}

TValueKind TQtSettingsRegistry::ValueKind(std::string_view name) const {
    const std::optional<TIniValue> v = valueOf(name);
    return v ? v->Kind : TValueKind::None;
}

std::optional<std::string> TQtSettingsRegistry::ReadString(std::string_view name) const {
    if (std::optional<TIniValue> v = valueOf(name, TValueKind::String)) return std::move(v->Text);
    return std::nullopt;
}

std::optional<std::int32_t> TQtSettingsRegistry::ReadInteger(std::string_view name) const {
    if (const std::optional<TIniValue> v = valueOf(name, TValueKind::Integer)) return v->Number;
    return std::nullopt;
}

std::optional<std::string> TQtSettingsRegistry::ReadBinary(std::string_view name) const {
    if (std::optional<TIniValue> v = valueOf(name, TValueKind::Binary)) return std::move(v->Text);
    return std::nullopt;
}

void TQtSettingsRegistry::write(std::string_view name, const std::string& value) {
    if (!isOpen_) throw settings::ESettingsError("Не открыт раздел настроек, в который записывается значение.");
    if (settings_) settings_->setValue(entryKey(name), ToQString(value));
    pending_ = true;
}

void TQtSettingsRegistry::WriteString(std::string_view name, std::string_view value) {
    write(name, IniStringText(value));
}

void TQtSettingsRegistry::WriteInteger(std::string_view name, std::int32_t value) {
    write(name, IniIntegerText(value));
}

void TQtSettingsRegistry::WriteBinary(std::string_view name, std::string_view bytes) {
    write(name, IniBinaryText(bytes));
}

bool TQtSettingsRegistry::DeleteValue(std::string_view name) {
    if (!isOpen_ || !settings_) return false;
    const QString key = entryKey(name);
    if (!settings_->contains(key)) return false;
    // The key stays when its last value goes.
    markKey(group_);
    // remove() takes everything below key with it: a subkey of the same name is put back.
    settings_->beginGroup(key);
    const QStringList below = settings_->allKeys();
    QVariantList belowValues;
    for (const QString& k : below) belowValues.append(settings_->value(k));
    settings_->endGroup();
    settings_->remove(key);
    for (qsizetype i = 0; i < below.size(); ++i) settings_->setValue(key + u'/' + below[i], belowValues[i]);
    pending_ = true;
    return true;
}

}  // namespace tovu
