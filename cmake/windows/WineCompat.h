// Declarations that the Windows C runtime (ucrtbase.dll) provides and Wine's headers
// leave out, and the long double functions that Microsoft's headers define inline (long
// double is double on this target). Included before anything else in every file of the
// Windows build.
// SPDX-License-Identifier: Apache-2.0
#pragma once
#pragma clang system_header

#include <locale.h>
#include <stddef.h>
#include <time.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

// stddef.h: the most strictly aligned scalar type, double on this target.
typedef double max_align_t;

#ifndef _TIMESPEC_DEFINED
#define _TIMESPEC_DEFINED
// The guard is defined together with the struct, so a header that tests the same name does not
// define it again. On Windows long has 32 bits, enough for a nanosecond part up to 999999999.
struct timespec {
  time_t tv_sec;
  long tv_nsec;
};
#endif

__declspec(dllimport) const unsigned short* __cdecl __pctype_func(void);
__declspec(dllimport) int __cdecl ___mb_cur_max_func(void);
__declspec(dllimport) int __cdecl ___mb_cur_max_l_func(_locale_t);
#ifndef MB_CUR_MAX
// A function call at each use, so it follows the current locale and cannot size an ordinary array
// as a constant could.
#define MB_CUR_MAX ___mb_cur_max_func()
#endif
__declspec(dllimport) int* __cdecl __sys_nerr(void);
#ifndef _sys_nerr
// The runtime hands out a pointer; dereferencing it here lets callers use the name like a plain
// int variable.
#define _sys_nerr (*__sys_nerr())
#endif

__declspec(dllimport) int __cdecl _isdigit_l(int, _locale_t);
__declspec(dllimport) int __cdecl _isupper_l(int, _locale_t);
__declspec(dllimport) int __cdecl _islower_l(int, _locale_t);
__declspec(dllimport) int __cdecl _isxdigit_l(int, _locale_t);
__declspec(dllimport) int __cdecl _iswxdigit_l(wint_t, _locale_t);
__declspec(dllimport) int __cdecl _iswcntrl_l(wint_t, _locale_t);
__declspec(dllimport) float __cdecl _strtof_l(const char*, char**, _locale_t);
__declspec(dllimport) double __cdecl _strtod_l(const char*, char**, _locale_t);
__declspec(dllimport) size_t __cdecl _strftime_l(char*, size_t, const char*, const struct tm*, _locale_t);
__declspec(dllimport) errno_t __cdecl wcrtomb_s(size_t*, char*, size_t, wchar_t, mbstate_t*);
// The copy is allocated for the caller, who must free it; an unset variable is no error but leaves
// a null pointer.
__declspec(dllimport) errno_t __cdecl _dupenv_s(char**, size_t*, const char*);
__declspec(dllimport) long double __cdecl wcstold(const wchar_t*, wchar_t**);
__declspec(dllimport) float __cdecl erfcf(float);
__declspec(dllimport) float __cdecl fmaf(float, float, float);
__declspec(dllimport) float __cdecl nexttowardf(float, long double);

// excpt.h of Microsoft's compiler: the code of the structured exception, in an __except filter.
#ifndef GetExceptionCode
#define GetExceptionCode _exception_code
// The compiler supplies this one itself, hence no dllimport. It has a meaning only inside an
// __except filter or its handler block.
unsigned long __cdecl _exception_code(void);
#endif
__declspec(dllimport) unsigned int __cdecl _set_abort_behavior(unsigned int, unsigned int);
// Microsoft's argument order, result first, is the reverse of C11's localtime_s. The pointer is
// passed on unconverted, so time_t must be the 64-bit type.
static inline errno_t localtime_s(struct tm* result, const time_t* time) { return _localtime64_s(result, time); }

// crtdbg.h of a build without _DEBUG: the debug report goes nowhere.
#ifndef _CRT_ASSERT
#define _CRT_ASSERT 2
#endif
#ifndef _CRTDBG_MODE_FILE
#define _CRTDBG_MODE_FILE 0x1
#define _CRTDBG_MODE_DEBUG 0x2
#endif
#ifndef _CRTDBG_FILE_STDERR
// The cast through a pointer-wide integer sign-extends -5 on a 64-bit target. The value is only a
// marker and must not be dereferenced.
#define _CRTDBG_FILE_STDERR ((void*)(__INTPTR_TYPE__)-5)
#endif
#ifndef _CrtSetReportFile
// Both arguments vanish unevaluated, so a side effect written in them does not happen.
#define _CrtSetReportFile(type, file) ((void*)0)
#endif

#ifdef __cplusplus
}

// The macros below expand to whole definitions, and their uses are laid out as a table.
// clang-format off
#define QUONDIX_LONG_DOUBLE_1(name) \
  inline long double name##l(long double x) { return __builtin_##name(static_cast<double>(x)); }
// Needs C++, as the whole part below does. Pasting makes atan2 into atan2l, which calls
// __builtin_atan2; the casts lose nothing while long double is double.
#define QUONDIX_LONG_DOUBLE_2(name)                                        \
  inline long double name##l(long double x, long double y) {              \
    return __builtin_##name(static_cast<double>(x), static_cast<double>(y)); \
  }
QUONDIX_LONG_DOUBLE_1(acos) QUONDIX_LONG_DOUBLE_1(acosh) QUONDIX_LONG_DOUBLE_1(asin)
QUONDIX_LONG_DOUBLE_1(asinh) QUONDIX_LONG_DOUBLE_1(atan) QUONDIX_LONG_DOUBLE_1(atanh)
QUONDIX_LONG_DOUBLE_1(cbrt) QUONDIX_LONG_DOUBLE_1(ceil) QUONDIX_LONG_DOUBLE_1(cos)
QUONDIX_LONG_DOUBLE_1(cosh) QUONDIX_LONG_DOUBLE_1(erf) QUONDIX_LONG_DOUBLE_1(erfc)
QUONDIX_LONG_DOUBLE_1(exp) QUONDIX_LONG_DOUBLE_1(exp2) QUONDIX_LONG_DOUBLE_1(expm1)
QUONDIX_LONG_DOUBLE_1(fabs) QUONDIX_LONG_DOUBLE_1(floor) QUONDIX_LONG_DOUBLE_1(lgamma)
QUONDIX_LONG_DOUBLE_1(log) QUONDIX_LONG_DOUBLE_1(log10) QUONDIX_LONG_DOUBLE_1(log1p)
QUONDIX_LONG_DOUBLE_1(log2) QUONDIX_LONG_DOUBLE_1(logb) QUONDIX_LONG_DOUBLE_1(nearbyint)
QUONDIX_LONG_DOUBLE_1(rint) QUONDIX_LONG_DOUBLE_1(round) QUONDIX_LONG_DOUBLE_1(sin)
QUONDIX_LONG_DOUBLE_1(sinh) QUONDIX_LONG_DOUBLE_1(sqrt) QUONDIX_LONG_DOUBLE_1(tan)
QUONDIX_LONG_DOUBLE_1(tanh) QUONDIX_LONG_DOUBLE_1(tgamma) QUONDIX_LONG_DOUBLE_1(trunc)
QUONDIX_LONG_DOUBLE_2(atan2) QUONDIX_LONG_DOUBLE_2(copysign) QUONDIX_LONG_DOUBLE_2(fdim)
QUONDIX_LONG_DOUBLE_2(fmax) QUONDIX_LONG_DOUBLE_2(fmin) QUONDIX_LONG_DOUBLE_2(fmod)
QUONDIX_LONG_DOUBLE_2(hypot) QUONDIX_LONG_DOUBLE_2(nextafter) QUONDIX_LONG_DOUBLE_2(pow)
QUONDIX_LONG_DOUBLE_2(remainder)
#undef QUONDIX_LONG_DOUBLE_1
#undef QUONDIX_LONG_DOUBLE_2
inline long double fmal(long double x, long double y, long double z) {
  // The product and sum are rounded once; writing x * y + z could round twice.
  return __builtin_fma(static_cast<double>(x), static_cast<double>(y), static_cast<double>(z));
}
// For 8 it returns 0.5 and stores 4, since 0.5 * 2^4 = 8; ldexpl undoes this.
inline long double frexpl(long double x, int* e) { return __builtin_frexp(static_cast<double>(x), e); }
inline long double ldexpl(long double x, int e) { return __builtin_ldexp(static_cast<double>(x), e); }
inline long double modfl(long double x, long double* i) {
  // A double* and a long double* are different types even at equal size, so the whole part goes
  // through a local. For -3.25, *i becomes -3 and -0.25 is returned.
  double whole = 0;
  const double fraction = __builtin_modf(static_cast<double>(x), &whole);
  *i = whole;
  return fraction;
}
// With both types alike, stepping toward y is plain nextafter.
inline long double nexttowardl(long double x, long double y) {
  return __builtin_nextafter(static_cast<double>(x), static_cast<double>(y));
}
// The quotient is rounded to nearest, ties to even: for 7 and 2, 3.5 becomes 4 and the result is
// -1. Rely only on the sign and low three bits of *q.
inline long double remquol(long double x, long double y, int* q) {
  return __builtin_remquo(static_cast<double>(x), static_cast<double>(y), q);
}
inline long double scalbnl(long double x, int e) { return __builtin_scalbn(static_cast<double>(x), e); }
inline long double scalblnl(long double x, long e) { return __builtin_scalbln(static_cast<double>(x), e); }
inline int ilogbl(long double x) { return __builtin_ilogb(static_cast<double>(x)); }
// Follows the current rounding mode, by default 2.5 to 2, whereas lroundl takes halves away from
// zero, 2.5 to 3.
inline long lrintl(long double x) { return __builtin_lrint(static_cast<double>(x)); }
inline long lroundl(long double x) { return __builtin_lround(static_cast<double>(x)); }
// For results beyond the 32-bit long, such as 3000000000, which lrintl cannot return.
inline long long llrintl(long double x) { return __builtin_llrint(static_cast<double>(x)); }
inline long long llroundl(long double x) { return __builtin_llround(static_cast<double>(x)); }
// clang-format on
#endif
