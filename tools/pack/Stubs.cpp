#include "Pipelines.h"
namespace tovik::pack {
void planAnimations(const fs::path&, Plan&) {}
void planSounds(const fs::path&, Plan&) {}
void planCopies(const fs::path&, Plan&) {}
void planLayouts(const fs::path&, Plan&) {}
} // namespace tovik::pack
