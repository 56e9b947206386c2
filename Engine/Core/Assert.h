// Two kinds of failure check.
//
// check(): a broken engine invariant. It prints the expression, file and line and aborts.
// ensure(): a development-build check that reports once per site through the log and the
// script message channel and lets the program go on; the shipping build compiles it out.
#pragma once

#include "Engine/Core/CoreTypes.h"

[[noreturn]] void ReportCheckFailure(const char* Expression, const char* Message, const char* File, int Line);
void ReportEnsureFailure(const char* Expression, const char* File, int Line);

#define check(Expr) ((Expr) ? (void)0 : ReportCheckFailure(#Expr, "", __FILE__, __LINE__))
#define checkf(Expr, Message) ((Expr) ? (void)0 : ReportCheckFailure(#Expr, Message, __FILE__, __LINE__))

#ifdef SOLVANTA_SHIPPING // only in the sources compiled once per build
#if SOLVANTA_SHIPPING
// Evaluated for its value, as in the development build; the check itself is gone.
inline bool EnsurePassThrough(bool bValue) { return bValue; }
#define ensure(Expr) EnsurePassThrough(!!(Expr))
#else
#define ensure(Expr)                                                                                     \
    ((Expr) ? true : ([](const char* E, const char* F, int L) {                                          \
        static bool bReported = false;                                                                   \
        if (!bReported) { bReported = true; ReportEnsureFailure(E, F, L); }                              \
        return false;                                                                                    \
    }(#Expr, __FILE__, __LINE__)))
#endif
#endif
