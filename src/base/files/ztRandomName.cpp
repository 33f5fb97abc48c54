// Names nobody else picks.
#include "ztRandomName.h"

#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <random>

namespace zt {

std::string RandomName(const std::string& prefix, int count) {
    static std::mutex guard;
    static std::mt19937_64 gen;
    static pid_t seededFor = 0;
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const std::lock_guard<std::mutex> lock(guard);
    // A forked child would otherwise pick its parent's names.
    if (const pid_t pid = ::getpid(); pid != seededFor) {
        std::random_device rd;
        gen.seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ static_cast<std::uint64_t>(pid));
        seededFor = pid;
    }
    std::string name = prefix;
    for (int i = 0; i < count; ++i) name += digits[gen() % 36];
    return name;
}

}  // namespace zt
