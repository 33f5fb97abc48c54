// Replacements of the global operator new and delete that count what they hand out. Each block
// carries its requested size in front of it.
#include "HeapCounter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace memo_bench::heap {

namespace {

// Relaxed loads and stores, not read-modify-write: exact on one thread and cheap enough not to
// show in the timings.
std::atomic<std::size_t> gLive{0};
std::atomic<std::size_t> gPeak{0};
std::atomic<std::size_t> gLiveChunks{0};
std::atomic<std::size_t> gPeakChunks{0};

// Room in front of a block for its size; keeps malloc's 16-byte alignment.
constexpr std::size_t kHeader = 16;
static_assert(kHeader >= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

void noteAlloc(std::size_t bytes, std::size_t chunk) noexcept {
    const std::size_t live = gLive.load(std::memory_order_relaxed) + bytes;
    gLive.store(live, std::memory_order_relaxed);
    if (live > gPeak.load(std::memory_order_relaxed)) gPeak.store(live, std::memory_order_relaxed);
    const std::size_t chunks = gLiveChunks.load(std::memory_order_relaxed) + chunk;
    gLiveChunks.store(chunks, std::memory_order_relaxed);
    if (chunks > gPeakChunks.load(std::memory_order_relaxed)) gPeakChunks.store(chunks, std::memory_order_relaxed);
}

void noteFree(std::size_t bytes, std::size_t chunk) noexcept {
    gLive.store(gLive.load(std::memory_order_relaxed) - bytes, std::memory_order_relaxed);
    gLiveChunks.store(gLiveChunks.load(std::memory_order_relaxed) - chunk, std::memory_order_relaxed);
}

// The chunk glibc gives a malloc of n bytes on x86-64: n plus its 8-byte size field in 16-byte
// steps, 32 at least; from 128 KiB on, whole pages of a mapping. Asking malloc_usable_size on
// every call would cost more than the small allocations being measured.
std::size_t chunkOf(std::size_t n) noexcept {
    if (n >= 128 * 1024) return (n + 16 + 4095) / 4096 * 4096;
    return std::max<std::size_t>(32, (n + 8 + 15) / 16 * 16);
}

// header is the distance from the malloc block to the user's block; the size sits just before
// the user's block.
void* allocate(std::size_t bytes, std::size_t align, bool nothrow) {
    const std::size_t header = std::max(kHeader, align);
    for (;;) {
        void* base = align <= kHeader ? std::malloc(bytes + header)
                                      : std::aligned_alloc(align, (bytes + header + align - 1) / align * align);
        if (base) {
            char* user = static_cast<char*>(base) + header;
            reinterpret_cast<std::size_t*>(user)[-1] = bytes;
            noteAlloc(bytes, chunkOf(bytes));
            return user;
        }
        std::new_handler handler = std::get_new_handler();
        if (!handler) {
            if (nothrow) return nullptr;
            throw std::bad_alloc();
        }
        if (nothrow) {
            try {
                handler();
            } catch (...) {
                return nullptr;
            }
        } else {
            handler();
        }
    }
}

void release(void* p, std::size_t align) noexcept {
    if (!p) return;
    const std::size_t header = std::max(kHeader, align);
    char* user = static_cast<char*>(p);
    const std::size_t bytes = reinterpret_cast<std::size_t*>(user)[-1];
    noteFree(bytes, chunkOf(bytes));
    std::free(user - header);
}

constexpr std::size_t kPlain = 0;

}  // namespace

std::size_t Live() noexcept { return gLive.load(std::memory_order_relaxed); }
std::size_t Peak() noexcept { return gPeak.load(std::memory_order_relaxed); }
std::size_t LiveChunks() noexcept { return gLiveChunks.load(std::memory_order_relaxed); }
std::size_t PeakChunks() noexcept { return gPeakChunks.load(std::memory_order_relaxed); }

void ResetPeak() noexcept {
    gPeak.store(Live(), std::memory_order_relaxed);
    gPeakChunks.store(LiveChunks(), std::memory_order_relaxed);
}

}  // namespace memo_bench::heap

using memo_bench::heap::allocate;
using memo_bench::heap::kPlain;
using memo_bench::heap::release;

void* operator new(std::size_t n) { return allocate(n, kPlain, false); }
void* operator new[](std::size_t n) { return allocate(n, kPlain, false); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, kPlain, true); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, kPlain, true); }
void* operator new(std::size_t n, std::align_val_t a) { return allocate(n, static_cast<std::size_t>(a), false); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocate(n, static_cast<std::size_t>(a), false); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate(n, static_cast<std::size_t>(a), true);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate(n, static_cast<std::size_t>(a), true);
}

void operator delete(void* p) noexcept { release(p, kPlain); }
void operator delete[](void* p) noexcept { release(p, kPlain); }
void operator delete(void* p, std::size_t) noexcept { release(p, kPlain); }
void operator delete[](void* p, std::size_t) noexcept { release(p, kPlain); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p, kPlain); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p, kPlain); }
void operator delete(void* p, std::align_val_t a) noexcept { release(p, static_cast<std::size_t>(a)); }
void operator delete[](void* p, std::align_val_t a) noexcept { release(p, static_cast<std::size_t>(a)); }
void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { release(p, static_cast<std::size_t>(a)); }
void operator delete[](void* p, std::size_t, std::align_val_t a) noexcept { release(p, static_cast<std::size_t>(a)); }
void operator delete(void* p, std::align_val_t a, const std::nothrow_t&) noexcept {
    release(p, static_cast<std::size_t>(a));
}
void operator delete[](void* p, std::align_val_t a, const std::nothrow_t&) noexcept {
    release(p, static_cast<std::size_t>(a));
}
