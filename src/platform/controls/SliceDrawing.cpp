/*
 * Builds a mesh whose neighbouring cells share their corner vertices and passes it to the painter
 * in a single call.
 */
#include "platform/controls/SliceDrawing.h"

#include <vector>

#include "platform/render/Painter.h"

namespace tovik {

void drawSlices(Painter& painter, const Texture& texture, std::span<const float> xs, std::span<const float> ys,
                std::span<const float> us, std::span<const float> vs, std::uint32_t color, TextureSmoothing smoothing) {
    const std::size_t columns = xs.size(), rows = ys.size();
    // A cell needs two lines each way, and every position line needs its texture line; otherwise
    // nothing is drawn.
    if (columns < 2 || rows < 2 || us.size() != columns || vs.size() != rows) {
        return;
    }
    // Vertices lie row by row, so the one at column c and row r has the index r * columns + c.
    // Four lines each way give 16 vertices and at most 9 cells, or 54 indices.
    std::vector<Vertex> vertices;
    vertices.reserve(columns * rows);
    for (std::size_t j = 0; j < rows; ++j) {
        for (std::size_t i = 0; i < columns; ++i) {
            vertices.push_back({{xs[i], ys[j]}, texture.uvOf({us[i], vs[j]}), color, 1});
        }
    }
    std::vector<std::uint16_t> indices;
    indices.reserve((columns - 1) * (rows - 1) * 6);
    for (std::size_t j = 0; j + 1 < rows; ++j) {
        for (std::size_t i = 0; i + 1 < columns; ++i) {
            // Lines that coincide or run backwards give no triangles, but their vertices stay, so
            // the index formula still holds.
            if (!(xs[i + 1] > xs[i]) || !(ys[j + 1] > ys[j])) {
                continue;
            }
            const auto at = [columns](std::size_t c, std::size_t r) {
                return static_cast<std::uint16_t>(r * columns + c);
            };
            indices.insert(indices.end(),
                           {at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    if (!indices.empty()) {
        painter.drawTriangles(&texture, vertices, indices, smoothing);
    }
}

} // namespace tovik
