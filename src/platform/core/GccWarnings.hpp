#pragma once

// GCC 12's libstdc++, inlined at -O2 and above, takes a string joined from a literal and a
// temporary string ("x" + std::to_string(n)) for a copy of about 2^63 bytes, or for one past
// the end of the string, and warns (-Wrestrict, -Wstringop-overflow, -Warray-bounds) where
// nothing is wrong; which of the three it raises changes with the inlining. The code where GCC
// raises one is bracketed by these, which turn the three off there; other compilers see
// nothing.
#if defined(__GNUC__) && !defined(__clang__)
#define PLUMTREL_STRING_JOIN_WARNINGS_OFF                                           \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"") \
        _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"")                   \
            _Pragma("GCC diagnostic ignored \"-Warray-bounds\"")
#define PLUMTREL_STRING_JOIN_WARNINGS_ON _Pragma("GCC diagnostic pop")
#else
#define PLUMTREL_STRING_JOIN_WARNINGS_OFF
#define PLUMTREL_STRING_JOIN_WARNINGS_ON
#endif
