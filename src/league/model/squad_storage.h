// Where the squad's records live: ordinary memory, or the pages of a private (copy-on-write) mapping
// of the league file they were read from, which the squad takes over instead of copying the records
// out of it. A command that only reads the squad then touches the file's cached pages and no fresh
// memory; one that changes players copies only the pages it writes; the mapping is unmapped when the
// squad lets go of its storage, and a squad that grows beyond it moves to ordinary memory.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace squad_storage {

// A private mapping's whole pages, from their first byte: what munmap takes back.
struct Pages {
    void* base = nullptr;
    std::size_t bytes = 0;
};

// The storage an allocation of at most `bytes` bytes receives when a squad adopts lent pages; null when
// none waits. Taking it makes the pages the storage's, unmapped when that storage is given back.
void* takeLent(std::size_t bytes);
// Unmaps the lent pages whose storage starts at data; false when data is ordinary memory.
bool giveBackLent(void* data);
// Whether data is the start of storage in lent pages.
bool isLent(const void* data);
// While true, records made without a value keep the bytes their storage holds (the adopted file's).
bool keepingBytes();

// The steps of an adoption, in the order adopt takes them.
bool offer(Pages pages, void* first, std::size_t bytes);  // false when too many are lent already
void withdraw();                                          // an offer nobody took: the pages stay the caller's
void keepBytes(bool keep);

}  // namespace squad_storage

// A stateless allocator: ordinary memory, except the one allocation an adoption hands lent pages to.
// A record made without a value is value-initialised (zeroed) as std::allocator does, except inside
// the adoption itself, which keeps the file's bytes.
template <typename T>
struct SquadAllocator {
    using value_type = T;

    SquadAllocator() = default;
    template <typename U>
    SquadAllocator(const SquadAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (void* lent = squad_storage::takeLent(n * sizeof(T))) return static_cast<T*>(lent);
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* data, std::size_t n) noexcept {
        if (!squad_storage::giveBackLent(data)) std::allocator<T>().deallocate(data, n);
    }

    template <typename U>
    void construct(U* at) {
        if (squad_storage::keepingBytes())
            ::new (static_cast<void*>(at)) U;
        else
            ::new (static_cast<void*>(at)) U();
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    friend bool operator==(const SquadAllocator&, const SquadAllocator&) { return true; }
};

// Makes records the storage of `count` records that stand in pages from first on, as they are: the
// pages become the records' and records' old storage is freed. False, with records and the pages as
// they were, when the pages cannot be taken (the caller then still owns them).
template <typename T>
bool adoptPages(std::vector<T, SquadAllocator<T>>& records, squad_storage::Pages pages, T* first,
                std::size_t count) {
    if (count == 0 || count > records.max_size() || !squad_storage::offer(pages, first, count * sizeof(T)))
        return false;
    std::vector<T, SquadAllocator<T>> adopted;
    adopted.reserve(count);         // takes the pages: an allocation of count records
    if (adopted.data() != first) {  // reserve asked for more than count records
        squad_storage::withdraw();
        return false;
    }
    squad_storage::keepBytes(true);
    adopted.resize(count);
    squad_storage::keepBytes(false);
    records.swap(adopted);
    return true;
}

// Whether records lie in lent pages of a file.
template <typename T>
bool inLentPages(const std::vector<T, SquadAllocator<T>>& records) {
    return records.data() != nullptr && squad_storage::isLent(records.data());
}
