// The floor of the render figures: the scene drawn by the least program that can draw it, straight calls to the
// graphics library with no display list, four draw calls a frame.
#include <GLES3/gl3.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "RenderLoops.h"

namespace tovik::bench {
namespace {

// Positions arrive in pixels with the origin at the top left, and clip space runs from -1 to 1
// with y upwards, hence the flipped y. On a screen 800 wide and 600 high, the point (200, 0)
// becomes (-0.5, 1). The `#version` line has to open the string, with no line break before it.
constexpr const char* vertexSource = R"(#version 300 es
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* fragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv);
}
)";

// Needs a current graphics context. A compile error surfaces here as an exception, not later as an
// empty picture.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        throw std::runtime_error("the floor's shader does not compile");
    }
    return shader;
}

// Multiplies each colour by its alpha before the upload, as the blend function in `runFloor`
// expects. A red of 200 at alpha 128 is stored as 200 * 128 / 255 = 100. The loop takes four bytes
// a pixel, so the size of `rgba` must be a multiple of four.
GLuint upload(const PixelImage& image) {
    std::vector<std::uint8_t> data(image.rgba.size());
    for (std::size_t i = 0; i < data.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        for (int c = 0; c < 3; ++c) {
            data[i + c] = static_cast<std::uint8_t>(image.rgba[i + c] * a / 255);
        }
        data[i + 3] = static_cast<std::uint8_t>(a);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data.data());
    // Only level 0 is uploaded. The default minifying filter reads mipmaps, and without them the
    // texture would count as incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Under the default repeat mode, linear filtering at a border would mix in pixels from the
    // opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// The attribute pointers in `runFloor` depend on this layout: position at byte 0, texture
// coordinates at byte 8, 16 bytes a vertex.
struct V {
    float x, y, u, v;
};

// Adds a square turned about its centre, its corners in the order top left, top right, bottom
// left, bottom right, which the index pattern relies on. Centre (100, 50), half 16 and no turn
// give (84, 34), (116, 34), (84, 66), (116, 66). As y points down, a positive turn is clockwise on
// the screen.
void quad(std::vector<V>& out, float cx, float cy, float half, float turn, float u0, float v0, float u1, float v1) {
    const float c = std::cos(turn) * half, s = std::sin(turn) * half;
    out.push_back({cx - c + s, cy - s - c, u0, v0});
    out.push_back({cx + c + s, cy + s - c, u1, v0});
    out.push_back({cx - c - s, cy - s + c, u0, v1});
    out.push_back({cx + c - s, cy + s + c, u1, v1});
}

} // namespace

scene::Timing runFloor(const Clock::time_point started) {
    using namespace scene;
    BenchWindow window(width, height);
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentSource));
    glLinkProgram(program);
    glUseProgram(program);
    // Uniform calls act on the program in use, so `glUseProgram` must come first.
    glUniform2f(glGetUniformLocation(program, "uScreen"), width, height);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);

    // The layers fill the first slots and the atlas takes the last, `textures[layers]`.
    GLuint textures[layers + 1];
    for (int i = 0; i < layers; ++i) {
        textures[i] = upload(layerPixels(i));
    }
    textures[layers] = upload(atlasPixels());

    const int quads = layers + sprites;
    std::vector<std::uint16_t> indices;
    for (int q = 0; q < quads; ++q) {
        // Quad 2 starts at vertex 8 and gets the indices 8, 9, 10 and 9, 11, 10. Sixteen bits
        // reach vertex 65535, which limits the scene to 16384 quads.
        const auto b = static_cast<std::uint16_t>(q * 4);
        indices.insert(indices.end(), {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2),
                                       static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 3),
                                       static_cast<std::uint16_t>(b + 2)});
    }
    GLuint vao = 0, buffers[2] = {};
    glGenVertexArrays(1, &vao);
    // The vertex array records the index buffer binding and the attributes, so it is bound before
    // them.
    glBindVertexArray(vao);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    // `glVertexAttribPointer` captures the buffer bound at that moment, so this binding must
    // precede both calls.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);

    std::vector<V> vertices;
    vertices.reserve(static_cast<std::size_t>(quads) * 4);
    const auto drawFrame = [&](int frame) {
        vertices.clear();
        for (int i = 0; i < layers; ++i) {
            vertices.push_back({0, 0, 0, 0});
            vertices.push_back({width, 0, 1, 0});
            vertices.push_back({0, height, 0, 1});
            vertices.push_back({width, height, 1, 1});
        }
        // The cast keeps this from being an integer division, which would give 0. If a frame were
        // 64 wide in an atlas of 512 with 8 frames a row, `uvFrame` would be 0.125 and frame 10
        // would start at (0.25, 0.125).
        constexpr float uvFrame = static_cast<float>(frameSize) / atlasSize;
        for (int i = 0; i < sprites; ++i) {
            const Placement p = place(i, frame);
            const float u = static_cast<float>(p.atlasFrame % framesPerRow) * uvFrame;
            const float v = static_cast<float>(p.atlasFrame / framesPerRow) * uvFrame;
            quad(vertices, p.x, p.y, frameSize / 2.0f, p.rotation, u, v, u + uvFrame, v + uvFrame);
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)), vertices.data(),
                     GL_STREAM_DRAW);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        for (int i = 0; i < layers; ++i) {
            glBindTexture(GL_TEXTURE_2D, textures[i]);
            // The last argument is an offset in bytes: six indices of two bytes a quad, so layer 2
            // starts at byte 24.
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(i * 6 * 2));
        }
        glBindTexture(GL_TEXTURE_2D, textures[layers]);
        glDrawElements(GL_TRIANGLES, sprites * 6, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(layers * 6 * 2));
        // Waits until the drawing is done, so that the time measured covers more than queueing the
        // commands.
        glFinish();
    };

    Timing timing;
    drawFrame(0);
    timing.firstFrameSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    timing.frameMs = medianFrameMs(drawFrame);
    timing.drawCalls = layers + 1;
    timing.residentMb = residentMegabytes();
    // Worked out from the sizes at four bytes a pixel, not measured.
    timing.textureMb = (layers * width * height + atlasSize * atlasSize) * 4 / (1024.0 * 1024.0);
    return timing;
}

} // namespace tovik::bench
