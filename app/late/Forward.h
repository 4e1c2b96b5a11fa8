#pragma once
// The forwarders' helper: each function of a late library that the game calls is defined in the game
// binary as a call through the real function, found once by name (LateLibraries::Symbol). When the
// library cannot be loaded, the forwarder returns what the function returns on failure.
//
//   extern "C" int TTF_Init(void) {
//       static const auto real = Real<&TTF_Init>(LateLibraries::Text, "TTF_Init");
//       return real ? real() : -1;
//   }

#include "LateLibraries.h"

namespace tumbleton::late {

template <auto Function>
auto Real(LateLibraries::Library library, const char* name) {
    return reinterpret_cast<decltype(Function)>(LateLibraries::Symbol(library, name));
}

}  // namespace tumbleton::late
