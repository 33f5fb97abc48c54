// The store the settings live in, shaped like the registry: keys by backslash paths, typed values.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

enum class TValueKind { None, String, Integer, Binary };

// A store that cannot do what was asked (a key it may not create, a write that does not reach
// the disk).
class ESettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One open key at a time, as TRegistry has it. An implementation over a store without types (an
// INI file) keeps each value's kind with the value, so that a read of another kind fails.
class TSettingsRegistry {
public:
    virtual ~TSettingsRegistry() = default;

    // Opens the key at path: with a leading backslash from the root, without from the key open at
    // the moment. A missing key gives false, unless canCreate, which creates it (and its parents).
    virtual bool OpenKey(std::string_view path, bool canCreate) = 0;
    // Closes the open key, its changes written out.
    virtual void CloseKey() = 0;
    [[nodiscard]] virtual bool KeyExists(std::string_view path) const = 0;

    // The open key's value names in the store's own order; none without an open key.
    [[nodiscard]] virtual std::vector<std::string> GetValueNames() const = 0;
    [[nodiscard]] virtual TValueKind ValueKind(std::string_view name) const = 0;

    // A value of the open key: nullopt when it is missing or of another kind.
    [[nodiscard]] virtual std::optional<std::string> ReadString(std::string_view name) const = 0;
    [[nodiscard]] virtual std::optional<std::int32_t> ReadInteger(std::string_view name) const = 0;
    [[nodiscard]] virtual std::optional<std::string> ReadBinary(std::string_view name) const = 0;
    // An integer, true for any non-zero number.
    [[nodiscard]] std::optional<bool> ReadBool(std::string_view name) const;

    // Writes replace a value of any kind; they throw ESettingsError when there is no open key or
    // the store refuses. An empty name is the key's default value.
    virtual void WriteString(std::string_view name, std::string_view value) = 0;
    virtual void WriteInteger(std::string_view name, std::int32_t value) = 0;
    virtual void WriteBinary(std::string_view name, std::string_view bytes) = 0;
    // An integer 0 or 1.
    void WriteBool(std::string_view name, bool value) { WriteInteger(name, value ? 1 : 0); }

    // False when the value was not there or could not be removed.
    virtual bool DeleteValue(std::string_view name) = 0;
};

}  // namespace settings
