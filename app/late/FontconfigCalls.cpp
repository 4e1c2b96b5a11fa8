// fontconfig's functions that the game calls, loaded with the library the first time a font is not at
// Debian's path (see LateLibraries.h and FontFiles). Without the library fontconfig finds nothing.
#include <fontconfig/fontconfig.h>

#include "late/Forward.h"

using tumbleton::LateLibraries;
using tumbleton::late::Real;

// Each forwarder resolves its own symbol on its first call and keeps the result in a
// function-local static, so a failed lookup stays null and is not tried again. `&name` gives only
// the pointer's type, while `#name` gives the text looked up.
#define TUMBLETON_REAL(name) static const auto real = Real<&name>(LateLibraries::Fonts, #name)

extern "C" {

FcBool FcInit(void) {
    TUMBLETON_REAL(FcInit);
    return real ? real() : FcFalse;
}

FcPattern* FcPatternCreate(void) {
    TUMBLETON_REAL(FcPatternCreate);
    return real ? real() : nullptr;
}

// Without the real function this does nothing; FcPatternCreate's fallback is null, so it leaves no
// pattern to free.
void FcPatternDestroy(FcPattern* p) {
    TUMBLETON_REAL(FcPatternDestroy);
    if (real) real(p);
}

FcBool FcPatternAddString(FcPattern* p, const char* object, const FcChar8* s) {
    TUMBLETON_REAL(FcPatternAddString);
    return real ? real(p, object, s) : FcFalse;
}

FcBool FcPatternAddInteger(FcPattern* p, const char* object, int i) {
    TUMBLETON_REAL(FcPatternAddInteger);
    return real ? real(p, object, i) : FcFalse;
}

// The fallback leaves `*s` unwritten, so a caller must check for FcResultMatch before reading it.
FcResult FcPatternGetString(const FcPattern* p, const char* object, int n, FcChar8** s) {
    TUMBLETON_REAL(FcPatternGetString);
    return real ? real(p, object, n, s) : FcResultNoMatch;
}

FcBool FcConfigSubstitute(FcConfig* config, FcPattern* p, FcMatchKind kind) {
    TUMBLETON_REAL(FcConfigSubstitute);
    return real ? real(config, p, kind) : FcFalse;
}

void FcDefaultSubstitute(FcPattern* pattern) {
    TUMBLETON_REAL(FcDefaultSubstitute);
    if (real) real(pattern);
}

// The fallback also fills `result`, when given, so a caller testing either it or the returned
// pointer sees no match.
FcPattern* FcFontMatch(FcConfig* config, FcPattern* p, FcResult* result) {
    TUMBLETON_REAL(FcFontMatch);
    if (real) return real(config, p, result);
    if (result) *result = FcResultNoMatch;
    return nullptr;
}

// The fallback is 1 because 0 would mean the strings are equal.
int FcStrCmpIgnoreCase(const FcChar8* s1, const FcChar8* s2) {
    TUMBLETON_REAL(FcStrCmpIgnoreCase);
    return real ? real(s1, s2) : 1;
}

}  // extern "C"
