// A settings store in memory, for tests and for a run without a settings file.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "SettingsRegistry.h"

namespace settings {

class TMemoryRegistry : public TSettingsRegistry {
public:
    bool OpenKey(std::string_view path, bool canCreate) override;
    void CloseKey() override;
    [[nodiscard]] bool KeyExists(std::string_view path) const override;

    [[nodiscard]] std::vector<std::string> GetValueNames() const override;
    [[nodiscard]] TValueKind ValueKind(std::string_view name) const override;

    [[nodiscard]] std::optional<std::string> ReadString(std::string_view name) const override;
    [[nodiscard]] std::optional<std::int32_t> ReadInteger(std::string_view name) const override;
    [[nodiscard]] std::optional<std::string> ReadBinary(std::string_view name) const override;

    void WriteString(std::string_view name, std::string_view value) override;
    void WriteInteger(std::string_view name, std::int32_t value) override;
    void WriteBinary(std::string_view name, std::string_view bytes) override;
    bool DeleteValue(std::string_view name) override;

    // The full path of the open key ("Software\\Varen\\..."), empty when none is open.
    [[nodiscard]] const std::string& CurrentPath() const noexcept { return current_; }
    // When set, creating a key under this path prefix fails, as a store without the right would.
    std::string RefuseKeysUnder;

private:
    struct TBinary {
        std::string Bytes;
    };
    using TValue = std::variant<std::string, std::int32_t, TBinary>;
    // Values in the order they were first written, as a store lists them.
    using TKey = std::vector<std::pair<std::string, TValue>>;

    [[nodiscard]] std::string resolve(std::string_view path) const;
    [[nodiscard]] const TValue* find(std::string_view name) const;
    TKey& open();
    void write(std::string_view name, TValue value);

    std::map<std::string, TKey> keys_;
    std::string current_;
    bool isOpen_ = false;
};

}  // namespace settings
