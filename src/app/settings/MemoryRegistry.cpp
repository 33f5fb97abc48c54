// A settings store in memory.
#include "MemoryRegistry.h"

#include <algorithm>

namespace settings {

// Paths are kept without leading or trailing backslashes and with single ones between parts.
std::string TMemoryRegistry::resolve(std::string_view path) const {
    // A leading backslash starts from the root; any other path continues from the open key. With
    // "A\B" open, "C" gives "A\B\C" and "\C" gives "C". An empty path names the open key itself.
    std::string full = !path.empty() && path.front() == '\\' ? std::string() : current_;
    std::size_t start = 0;
    // The bound includes path.size(), where one last empty part is found; start then passes the
    // end and the loop stops.
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        // Empty parts are dropped, which removes doubled and trailing backslashes: "\C\\D\"
        // becomes "C\D".
        if (end > start) {
            if (!full.empty()) full += '\\';
            full.append(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return full;
}

// On false or an exception the key open before stays open, since current_ and isOpen_ change only
// after success.
bool TMemoryRegistry::OpenKey(std::string_view path, bool canCreate) {
    const std::string full = resolve(path);
    if (keys_.find(full) == keys_.end()) {
        if (!canCreate) return false;
        // Tested before anything is inserted, so a refused key leaves no parents behind. Keys that
        // already exist are not refused.
        if (!RefuseKeysUnder.empty() && full.rfind(RefuseKeysUnder, 0) == 0)
            throw ESettingsError("cannot create key " + full);
        // Parents come into being with the key.
        for (std::size_t p = full.find('\\'); p != std::string::npos; p = full.find('\\', p + 1))
            keys_.try_emplace(full.substr(0, p));
        // try_emplace leaves a key that is already there untouched, which matters for the parents
        // above: their values survive.
        keys_.try_emplace(full);
    }
    current_ = full;
    isOpen_ = true;
    return true;
}

// With current_ cleared, the next relative path is resolved from the root.
void TMemoryRegistry::CloseKey() {
    current_.clear();
    isOpen_ = false;
}

// Resolves the path as OpenKey does, relative to the open key, but neither opens nor creates
// anything.
bool TMemoryRegistry::KeyExists(std::string_view path) const { return keys_.count(resolve(path)) != 0; }

// The lookup behind ValueKind and the typed reads. The pointer leads into the store itself, so it
// holds only until the key's values change; the callers copy from it at once.
const TMemoryRegistry::TValue* TMemoryRegistry::find(std::string_view name) const {
    if (!isOpen_) return nullptr;
    const auto key = keys_.find(current_);
    if (key == keys_.end()) return nullptr;
    for (const auto& [n, v] : key->second)
        if (n == name) return &v;
    return nullptr;
}

// Names come in the order of first writing, as write appends new values and overwrites old ones in
// place. LoadedFilesOrder does its own sorting.
std::vector<std::string> TMemoryRegistry::GetValueNames() const {
    std::vector<std::string> names;
    if (!isOpen_) return names;
    const auto key = keys_.find(current_);
    if (key == keys_.end()) return names;
    for (const auto& [n, v] : key->second) names.push_back(n);
    return names;
}

// None stands both for a missing value and for no open key.
TValueKind TMemoryRegistry::ValueKind(std::string_view name) const {
    const TValue* v = find(name);
    if (!v) return TValueKind::None;
    if (std::holds_alternative<std::string>(*v)) return TValueKind::String;
    if (std::holds_alternative<std::int32_t>(*v)) return TValueKind::Integer;
    return TValueKind::Binary;
}

// A value of another kind is not converted: an integer 5 reads as nullopt here, the same as a
// missing value. The other typed reads follow this rule.
std::optional<std::string> TMemoryRegistry::ReadString(std::string_view name) const {
    const TValue* v = find(name);
    if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
    return std::get<std::string>(*v);
}

std::optional<std::int32_t> TMemoryRegistry::ReadInteger(std::string_view name) const {
    const TValue* v = find(name);
    if (!v || !std::holds_alternative<std::int32_t>(*v)) return std::nullopt;
    return std::get<std::int32_t>(*v);
}

std::optional<std::string> TMemoryRegistry::ReadBinary(std::string_view name) const {
    const TValue* v = find(name);
    if (!v || !std::holds_alternative<TBinary>(*v)) return std::nullopt;
    return std::get<TBinary>(*v).Bytes;
}

// Writing without an open key throws, whereas the reads answer with nothing.
TMemoryRegistry::TKey& TMemoryRegistry::open() {
    const auto key = keys_.find(current_);
    if (!isOpen_ || key == keys_.end()) throw ESettingsError("no key is open");
    return key->second;
}

void TMemoryRegistry::write(std::string_view name, TValue value) {
    TKey& key = open();
    for (auto& [n, v] : key)
        if (n == name) {
            // The new value may be of another kind than the old one; its place among the names
            // stays.
            v = std::move(value);
            return;
        }
    key.emplace_back(std::string(name), std::move(value));
}

void TMemoryRegistry::WriteString(std::string_view name, std::string_view value) { write(name, std::string(value)); }

void TMemoryRegistry::WriteInteger(std::string_view name, std::int32_t value) { write(name, value); }

void TMemoryRegistry::WriteBinary(std::string_view name, std::string_view bytes) {
    // The TBinary wrapper keeps bytes apart from text in the variant, so ReadString does not
    // return them.
    write(name, TBinary{std::string(bytes)});
}

bool TMemoryRegistry::DeleteValue(std::string_view name) {
    // Checked ahead of open(), which would throw: deleting with no key open is just false, like
    // deleting a name that is not there.
    if (!isOpen_) return false;
    TKey& key = open();
    const auto it = std::find_if(key.begin(), key.end(), [&](const auto& nv) { return nv.first == name; });
    if (it == key.end()) return false;
    key.erase(it);
    return true;
}

}  // namespace settings
