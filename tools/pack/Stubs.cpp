/*
 * Both planners leave the plan untouched, adding no tasks, errors or names.
 */
#include "Pipelines.h"
namespace tovik::pack {
void planCopies(const fs::path&, Plan&) {}
void planLayouts(const fs::path&, Plan&) {}
} // namespace tovik::pack
