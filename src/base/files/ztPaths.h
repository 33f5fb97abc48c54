// Path pieces as the document manager uses them: file-name part, extension, folder, same-file test;
// and a folder's entries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zt {

// The part after the last "/" (all of path when it has none).
[[nodiscard]] std::string FileNamePart(std::string_view path);

// The extension with its dot, from the last "." of the file-name part; empty when that part has no
// ".". A leading dot counts (".htaccess" is all extension), as the document naming rules expect.
[[nodiscard]] std::string FileExt(std::string_view path);

// path without its extension (everything from the last "." of the file-name part on).
[[nodiscard]] std::string WithoutExt(std::string_view path);

// The folder of path, written without a trailing "/" except for the root itself; empty when path
// names no folder.
[[nodiscard]] std::string FolderOf(std::string_view path);

// name in folder: folder + "/" + name ("/" + name in the root); name alone when folder is empty.
[[nodiscard]] std::string InFolder(const std::string& folder, const std::string& name);

// The names of the entries of folder ("." for an empty one) that start with prefix, "." and ".."
// left out; none when it cannot be read.
[[nodiscard]] std::vector<std::string> FolderEntries(const std::string& folder, std::string_view prefix = {});

// True when path has a folder part.
[[nodiscard]] bool HasFolder(std::string_view path) noexcept;

// True when both name the same file: the same file on disk (symbolic links, "." and ".." resolved,
// hard links included), or, for files that do not exist, the same absolute path once resolved as
// far as it exists. Letter case counts, as it does on Linux.
[[nodiscard]] bool SamePath(const std::string& a, const std::string& b);

}  // namespace zt
