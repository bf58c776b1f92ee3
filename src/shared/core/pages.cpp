#include "shared/core/pages.h"

#include <QtGlobal>
#include <new>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {
// Smaller arrays come from the heap like any other.
constexpr std::size_t k_seuil = 256 * 1024;
} // namespace

namespace pages {

void *prend(std::size_t octets)
{
#ifdef Q_OS_LINUX
    if (octets >= k_seuil) {
        void *p = mmap(nullptr, octets, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        // Large pages where the system has them: only a hint, refused quietly.
        (void)madvise(p, octets, MADV_HUGEPAGE);
        return p;
    }
#endif
    return ::operator new(octets);
}

void rend(void *p, std::size_t octets) noexcept
{
#ifdef Q_OS_LINUX
    if (octets >= k_seuil) {
        munmap(p, octets);
        return;
    }
#endif
    ::operator delete(p);
}

} // namespace pages
