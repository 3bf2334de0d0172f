#pragma once

#include <filesystem>

#include "Task.h"

/// The pipelines of the content build. Each reads its manifests under the content folder and adds its tasks to the
/// plan; a manifest at fault adds an error instead. They run in this order, since the layouts are checked against
/// the names that the pictures and the sounds make.
namespace tovik::pack {

/// art/pictures.json and art/atlases.json: pictures, atlases and bitmap fonts.
void planPictures(const fs::path& source, Plan& plan);
/// animations/*/animation.json: animation archives.
void planAnimations(const fs::path& source, Plan& plan);
/// sound/sounds.json: scores and recipes to MP3, and the sound table's keys.
void planSounds(const fs::path& source, Plan& plan);
/// copies.json and fonts/fonts.json: files copied and checked, gzipped, or taken from the system's font packages.
void planCopies(const fs::path& source, Plan& plan);
/// levels/*.lvl: the level texts, to level files.
void planLevels(const fs::path& source, Plan& plan);
/// layouts/layouts.json and the layout documents beside it.
void planLayouts(const fs::path& source, Plan& plan);

} // namespace tovik::pack
