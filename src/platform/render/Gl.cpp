#include "platform/render/Gl.h"

#include "platform/core/Log.h"

namespace tovik::gl {

bool checkErrors(const char* step) {
    bool clean = true;
    // The queue of errors is short; the bound keeps a lost context from spinning here.
    for (int i = 0; i < 8; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) {
            break;
        }
        clean = false;
        log::error("graphics error 0x{:04x} in {}", error, step);
    }
    return clean;
}

} // namespace tovik::gl
