#pragma once

#include <string>

#include "Manifest.h"

namespace tovik::pack {

/// Checks a locale file: an object of branches, each an object of texts by key. When `reference` is given (the
/// English file, for any other language), the file must have the same keys, and each text the same placeholders
/// ("=1=", and the plural blocks "=1|one|few|many=") as the reference. Throws `ContentError` naming the file and
/// the "branch::key" at fault.
void checkLocale(const Json& locale, const std::string& shown, const Json* reference, const std::string& referenceName);

} // namespace tovik::pack
