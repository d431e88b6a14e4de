#pragma once

#include "core/Logging.h"

#include <QString>
#include <stdexcept>

// What went wrong in a procedure. The kinds matter only where a caller treats
// one kind differently (start-up ignores type mismatches, the chooser skips bad
// file names, a transition turns an invalid call into the missing-folder message).
enum class FailureKind {
    TypeMismatch,
    BadFileName,
    InvalidCall,
    SubscriptOutOfRange,
    FileNotFound,
    Other,
};

class Failure : public std::runtime_error {
public:
    Failure(FailureKind kind, const QString& what)
        : std::runtime_error(what.toStdString()), m_kind(kind)
    {
    }
    FailureKind kind() const { return m_kind; }

private:
    FailureKind m_kind;
};

// Logs a failure the caller carries on past: what was being done, and why it
// failed.
void logFailure(const QLoggingCategory& log, const char* what, const std::exception& failure);

// How a caller carries on past an unexpected failure, logging it so that
// nothing disappears without a trace (expected outcomes are values, not
// failures):
//  - carryOnAfter: the step is left undone and the caller goes on, so the
//    party keeps playing and a window opens with what it could load;
//  - failed: the same, and the caller learns of it, to fall back on something
//    of its own;
//  - anything else lets the failure travel to its caller, whose rule applies.
// Only our own failures and the standard library's are caught, never a crash.
template <class Step>
void carryOnAfter(const QLoggingCategory& log, const char* what, Step&& step) noexcept
{
    try {
        step();
    } catch (const std::exception& failure) {
        logFailure(log, what, failure);
    }
}

template <class Step>
bool failed(const QLoggingCategory& log, const char* what, Step&& step) noexcept
{
    try {
        step();
        return false;
    } catch (const std::exception& failure) {
        logFailure(log, what, failure);
        return true;
    }
}
