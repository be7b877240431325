#pragma once

// Inside a catch block only: writes what was caught to the log, naming where, for the few places
// that must swallow a failure (painting, a picture effect that keeps what it has done so far).
void LogCaughtException(const char* where) noexcept;
