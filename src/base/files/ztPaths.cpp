// Path pieces as the document manager uses them.
#include "ztPaths.h"

#include <dirent.h>

#include <filesystem>
#include <system_error>

namespace zt {

namespace fs = std::filesystem;

namespace {

// For a path that ends in "/" this is the path's length, which makes the name part empty.
std::size_t nameStart(std::string_view path) noexcept {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::size_t extStart(std::string_view path) noexcept {
    const std::size_t dot = path.rfind('.');
    // A dot before the name belongs to a folder: in "/a.d/file" the dot is at 2 and the name
    // starts at 5, so there is no extension.
    return dot == std::string_view::npos || dot < nameStart(path) ? std::string_view::npos : dot;
}

// The absolute, normalised form with every existing part resolved; the lexical form when the
// file system cannot answer.
std::string resolved(const std::string& p) {
    // Made absolute first, so that a relative and an absolute spelling of one missing file can
    // compare equal.
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    if (ec) abs = fs::path(p);
    fs::path canon = fs::weakly_canonical(abs, ec);
    if (ec) canon = abs.lexically_normal();
    std::string s = canon.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::vector<std::string> FolderEntries(const std::string& folder, std::string_view prefix) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        // An empty prefix matches every name. The name is copied, because the next readdir may
        // overwrite the entry.
        if (name != "." && name != ".." && name.substr(0, prefix.size()) == prefix) names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

std::string FileNamePart(std::string_view path) { return std::string(path.substr(nameStart(path))); }

std::string FileExt(std::string_view path) {
    const std::size_t dot = extStart(path);
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string WithoutExt(std::string_view path) {
    const std::size_t dot = extStart(path);
    // Without an extension dot is npos, and substr then takes the whole path.
    return std::string(path.substr(0, dot));
}

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    // Repeated slashes are dropped together: "a//b" has its last slash at 2, end moves back to 1,
    // and the folder is "a". For "/b" end is 0, which means the root.
    std::size_t end = slash;
    while (end > 0 && path[end - 1] == '/') --end;
    if (end == 0) return "/";
    return std::string(path.substr(0, end));
}

bool HasFolder(std::string_view path) noexcept { return path.find('/') != std::string_view::npos; }

bool SamePath(const std::string& a, const std::string& b) {
    // An empty path equals only another empty one and is not resolved, since it names no file.
    if (a.empty() || b.empty()) return a == b;
    if (a == b) return true;
    std::error_code ec;
    // equivalent compares the files on disk, and so sees through links. It reports an error when
    // the files do not exist, and the resolved spellings decide then.
    if (fs::equivalent(a, b, ec) && !ec) return true;
    return resolved(a) == resolved(b);
}

}  // namespace zt
