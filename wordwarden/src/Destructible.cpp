#include "Destructible.h"

#include "IInsideDictionary.h"

namespace NsLexaSDK {

// Exported: the base of the exported dictionary class.
template class CDestructible<IInsideDictionary>;

} // namespace NsLexaSDK
