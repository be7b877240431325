#include "LoaderBase.h"

namespace NsLexaSDK {

void CLoaderBase::Close(bool /*noThrow*/)
{
    state = Closed;
}

} // namespace NsLexaSDK
