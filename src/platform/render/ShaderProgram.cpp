/*
 * Builds a graphics program from one shared vertex shader and a fragment body given by the caller.
 * Both stages are compiled and then linked; a failure on the way deletes what was made so far and
 * throws with the driver's log. On success the new program is left in use, with its sampler set to
 * texture unit 0.
 */
#include "platform/render/ShaderProgram.h"

#include <stdexcept>
#include <vector>

#include "platform/render/Gl.h"

namespace tovik {
namespace {

// The locations 0, 1 and 2 must agree with the attribute constants of the class.
constexpr const char* vertexSource = R"(#version 300 es
uniform mat4 uProjection;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Stands before every fragment body, which therefore must not bring its own `#version`. GLSL ES
// gives fragment floats no default precision, so a body with a plain `float` needs the second
// line.
constexpr const char* fragmentHeader = "#version 300 es\nprecision mediump float;\n";

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, zeroed, so that a log of length 0 still reads as a terminated, empty
    // string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum kind, const std::string& source, std::string_view what) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("the shader of " + std::string(what) + " does not compile: " + log);
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view fragmentSource, std::string_view what) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, what);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentHeader + std::string(fragmentSource), what);
    } catch (...) {
        // The fragment stage failed, and no program owns the vertex shader yet.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion and lives as long as the program, so both can
    // go before the link status is known.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        const std::string log = infoLog(program_, true);
        glDeleteProgram(program_);
        program_ = 0;
        throw std::runtime_error("the shader of " + std::string(what) + " does not link: " + log);
    }
    // `glUniform1i` writes to the program in use, so this must come first. A body without
    // `uTexture` gives location -1, which is ignored.
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
}

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

} // namespace tovik
