// The book of lent pages: the one offer waiting for its allocation, and the mappings squads hold.
#include "league/model/squad_storage.h"

#include <sys/mman.h>

#include <array>
#include <mutex>

namespace squad_storage {

namespace {

struct Lent {
    Pages pages;
    void* first = nullptr;  // where the storage starts inside the pages
};

// Few squads hold a mapping at once (the league, and a new one while it is adopted); the book has
// no destructor, so that a squad freed at exit still finds it.
constexpr std::size_t bookSize = 16;
constinit std::array<Lent, bookSize> book{};
constinit std::mutex bookLock;

// The offer made by this thread's adoption, taken by its next allocation that fits.
thread_local Lent offered{};
thread_local std::size_t offeredBytes = 0;
thread_local bool keeping = false;

}  // namespace

bool offer(Pages pages, void* first, std::size_t bytes) {
    std::lock_guard<std::mutex> hold(bookLock);
    for (const Lent& lent : book)
        if (lent.first == nullptr) {
            offered = {pages, first};
            offeredBytes = bytes;
            return true;
        }
    return false;
}

void withdraw() {
    offered = {};
    offeredBytes = 0;
}

void* takeLent(std::size_t bytes) {
    if (offered.first == nullptr || bytes > offeredBytes) return nullptr;
    std::lock_guard<std::mutex> hold(bookLock);
    for (Lent& lent : book)
        if (lent.first == nullptr) {
            lent = offered;
            withdraw();
            return lent.first;
        }
    return nullptr;
}

bool giveBackLent(void* data) {
    Pages pages;
    {
        std::lock_guard<std::mutex> hold(bookLock);
        for (Lent& lent : book)
            if (data != nullptr && lent.first == data) {
                pages = lent.pages;
                lent = {};
                break;
            }
    }
    if (pages.base == nullptr) return false;
    ::munmap(pages.base, pages.bytes);
    return true;
}

bool isLent(const void* data) {
    if (data == nullptr) return false;
    std::lock_guard<std::mutex> hold(bookLock);
    for (const Lent& lent : book)
        if (lent.first == data) return true;
    return false;
}

bool keepingBytes() {
    return keeping;
}

void keepBytes(bool keep) {
    keeping = keep;
}

}  // namespace squad_storage
