#pragma once

#include <memory>

namespace Orvak {

/// Frees a C library's object with the library's own function.
template <auto Free>
struct FreeWith {
    template <typename T>
    void operator()(T* pointer) const {
        Free(pointer);
    }
};

/// Owns a C library's object, freed by `Free`: `Owned<BIGNUM, BN_free>`.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

} // namespace Orvak
