/*
 * Lets a storable class without data inherit a Serialize that moves no bytes.
 */
#include "framework/Object.h"

void CObject::Serialize(CArchive&) {}
