#pragma once
// Memory for large arrays of plain values (the results of a scan), taken from
// the system in whole pages for them alone and given back to it as soon as they
// are freed, instead of staying with the process's heap. On Linux the pages are
// asked for large where the system allows, so that filling millions of values
// does not stop on every 4 KB page.
#include <cstddef>
#include <type_traits>

namespace pages {
// `octets` of memory (std::bad_alloc when the system refuses), and giving it
// back with the same size.
void *prend(std::size_t octets);
void rend(void *p, std::size_t octets) noexcept;
} // namespace pages

template <class T>
struct AllocateurPages {
    static_assert(std::is_trivially_copyable_v<T>);
    using value_type = T;
    AllocateurPages() = default;
    template <class U>
    AllocateurPages(const AllocateurPages<U> &)
    {
    }
    T *allocate(std::size_t n) { return static_cast<T *>(pages::prend(n * sizeof(T))); }
    void deallocate(T *p, std::size_t n) noexcept { pages::rend(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const AllocateurPages<U> &) const
    {
        return true;
    }
};
