#pragma once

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

// The failure rules that procedures follow:
//  - skipOnFailure: a failing statement is skipped and the caller carries on;
//  - passesOnFailure: a test whose evaluation fails counts as passed;
//  - anything else lets the failure travel to its caller, whose rule applies.
// Only our own failures and the standard library's are caught, never a crash.
template <class Statement> void skipOnFailure(Statement&& statement) noexcept
{
    try {
        statement();
    } catch (const std::exception&) {
    }
}

template <class Test> bool passesOnFailure(Test&& test) noexcept
{
    try {
        return test();
    } catch (const std::exception&) {
        return true;
    }
}

// Runs a statement and reports whether it failed, for procedures that react to
// a failure with a fallback of their own.
template <class Statement> bool failed(Statement&& statement) noexcept
{
    try {
        statement();
        return false;
    } catch (const std::exception&) {
        return true;
    }
}
