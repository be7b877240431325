/*
 * Rethrows the exception being handled to learn its type, then logs its text or that it is
 * unknown.
 */
#include "framework/CaughtException.h"

#include <QtGlobal>

#include <exception>

void LogCaughtException(const char* where) noexcept
{
    try {
        throw;
    } catch (const std::exception& error) {
        qWarning("%s failed: %s", where, error.what());
    } catch (...) {
        qWarning("%s failed: unknown exception", where);
    }
}
