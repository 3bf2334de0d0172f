#include "platform/render/Filter.h"

namespace tovik {

Filter::~Filter() = default;

} // namespace tovik
