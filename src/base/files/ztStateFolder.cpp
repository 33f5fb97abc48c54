// The program's per-user state folder.
#include "ztStateFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "ztPaths.h"

namespace zt {

namespace {

// The variable's value without trailing slashes: "/home/u//" gives "/home/u", while "/" stays as
// it is. Unset, empty and relative values all come back empty, so the caller needs one test for
// the three.
std::string absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || v[0] != '/') return {};
    std::string s = v;
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Makes folder and the missing ones above it, each with mode 0700.
int makeFolders(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT) return errno;
    // The recursion climbs until it meets a folder that exists, then makes the missing ones on the
    // way back down. A slash at position 0 ends it: the root is no folder to make.
    const std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        if (const int e = makeFolders(folder.substr(0, slash)); e != 0) return e;
    }
    // EEXIST is no failure: another instance may have made the folder since the stat above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    return 0;
}

}  // namespace

std::string StateFolderPath() {
    std::string state = absoluteEnv("XDG_STATE_HOME");
    if (state.empty()) {
        const std::string home = absoluteEnv("HOME");
        if (home.empty()) return {};
        state = InFolder(home, ".local/state");
    }
    return InFolder(state, "tovu");
}

std::string EnsureStateFolder(int* errorCode) {
    auto fail = [&](int code) {
        if (errorCode) *errorCode = code;
        return std::string();
    };
    const std::string folder = StateFolderPath();
    if (folder.empty()) return fail(ENOENT);
    if (const int e = makeFolders(folder); e != 0) return fail(e);
    // The user's text lives here: a link or another user's folder is not taken.
    struct stat st {};
    // Unlike the stat in makeFolders, lstat does not follow a link in the last place, so a link to
    // a folder fails the S_ISDIR test below.
    if (::lstat(folder.c_str(), &st) != 0) return fail(errno);
    if (!S_ISDIR(st.st_mode)) return fail(ENOTDIR);
    if (st.st_uid != ::geteuid()) return fail(EACCES);
    if ((st.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) return fail(errno);
    return folder;
}

}  // namespace zt
