#pragma once

// The graphics library as the renderer uses it: OpenGL ES 3.0. Only the render folder includes this header.
#include <GLES3/gl3.h>

namespace tovik::gl {

/// Writes any pending graphics errors to the log, naming the step that left them; true when there were none.
bool checkErrors(const char* step);

} // namespace tovik::gl
