#pragma once

#include <QString>

// The extension of a path with its dot (".qlt"), as written; "" when there is none. A dot in the
// first character does not count, so ".profile" has no extension.
QString GetFileExtension(const QString& path);
