// The settings store over QSettings: an INI file in the user's config folder, each registry key a
// group, each value tagged with its kind.
#pragma once

#include <QSettings>
#include <QString>

#include <optional>

#include "IniValue.h"
#include "SettingsRegistry.h"

namespace tovu {

inline constexpr const char* kSettingsOrganization = "Varen";
inline constexpr const char* kSettingsApplication = "Tovu";

// $XDG_CONFIG_HOME/Varen/Tovu.ini ($HOME/.config when XDG_CONFIG_HOME is unset, empty or
// relative), read anew on every call so that tests can move it.
[[nodiscard]] QString SettingsFileName();

// "Не удалось записать файл настроек '" + file + "': " + the system's reason (an errno value) + ".".
[[nodiscard]] std::string SettingsWriteFailureMessage(const std::string& file, int code);

class TQtSettingsRegistry final : public settings::TSettingsRegistry {
public:
    // A file that is missing, unreadable or damaged reads as far as it can be read: what cannot be
    // read is missing, and the settings fall back to their defaults. A path that holds no regular
    // file (a pipe, a device, a link to one) is not read at all, and a write to it is reported.
    explicit TQtSettingsRegistry(const QString& fileName = SettingsFileName());
    // Writes out what is still pending; a failure is not reported here.
    ~TQtSettingsRegistry() override;
    TQtSettingsRegistry(const TQtSettingsRegistry&) = delete;
    TQtSettingsRegistry& operator=(const TQtSettingsRegistry&) = delete;

    [[nodiscard]] QString FileName() const { return fileName_; }

    // Opening another key writes the open one's changes out, as closing does; only CloseKey
    // reports a file that could not be written (ESettingsError with SettingsWriteFailureMessage),
    // for this key or one before it.
    bool OpenKey(std::string_view path, bool canCreate) override;
    void CloseKey() override;
    [[nodiscard]] bool KeyExists(std::string_view path) const override;

    [[nodiscard]] std::vector<std::string> GetValueNames() const override;
    [[nodiscard]] settings::TValueKind ValueKind(std::string_view name) const override;

    [[nodiscard]] std::optional<std::string> ReadString(std::string_view name) const override;
    [[nodiscard]] std::optional<std::int32_t> ReadInteger(std::string_view name) const override;
    [[nodiscard]] std::optional<std::string> ReadBinary(std::string_view name) const override;

    void WriteString(std::string_view name, std::string_view value) override;
    void WriteInteger(std::string_view name, std::int32_t value) override;
    void WriteBinary(std::string_view name, std::string_view bytes) override;
    bool DeleteValue(std::string_view name) override;

private:
    [[nodiscard]] bool groupExists(const QString& group) const;
    [[nodiscard]] QString entryKey(std::string_view valueName) const;
    // The open key's value, nullopt when missing or unreadable; with a kind, only of that kind.
    [[nodiscard]] std::optional<TIniValue> valueOf(std::string_view name) const;
    [[nodiscard]] std::optional<TIniValue> valueOf(std::string_view name, settings::TValueKind kind) const;
    void write(std::string_view name, const std::string& text);
    void markKey(const QString& group);
    void flush();

    QString fileName_;
    // beginGroup and childKeys change the object's position, not the settings. None over a path
    // that holds no regular file.
    mutable std::optional<QSettings> settings_;
    std::string current_;  // resolved path of the open key
    QString group_;        // its group
    bool isOpen_ = false;
    bool pending_ = false;
    bool writeFailed_ = false;
};

}  // namespace tovu
