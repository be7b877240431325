#pragma once

#include "LexaBaseException.h"
#include "LexaMemoryException.h"
#include "LexaSTLException.h"

#include <new>

namespace NsLexaSDK {

// Runs body so that only the library's own exceptions leave it: the family passes unchanged,
// everything else is converted and named after the boundary's module and line.
template <class Body>
auto RunInBoundary(const char* module, int line, Body&& body) -> decltype(body())
{
    try {
        return body();
    } catch (const CLexaBaseException&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw CLexaMemoryException(module, line, 0);
    } catch (const std::exception& caught) {
        throw CLexaSTLException(caught, module, line, 0);
    } catch (...) {
        throw CLexaBaseException(module, line, 0);
    }
}

} // namespace NsLexaSDK
