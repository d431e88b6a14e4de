/*
 * Writes the failure as one warning in the caller's category.
 */
#include "core/Failure.h"

void logFailure(const QLoggingCategory& log, const char* what, const std::exception& failure)
{
    qCWarning(log).noquote() << what << "failed:" << failure.what();
}
