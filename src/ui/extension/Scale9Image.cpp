/*
 * Cuts a texture by a grid into nine regions and lays them out over the requested size. Cells, the
 * Region enum and the layout all number the regions as row * 3 + column, so their orders must
 * change together. The texture scale sets the size of the outer rows and columns, and the centre
 * takes what remains.
 */
#include "ui/extension/Scale9Image.h"

#include "platform/core/Errors.h"

namespace tovik {

Scale9Textures::Scale9Textures(std::shared_ptr<Texture> texture, Rect grid)
    : texture_(std::move(texture)), grid_(grid) {
    // The grid counts in the picture as drawn, before an atlas trimmed its transparent border.
    const Point size = SlicedImage::untrimmedSize(*texture_);
    const float w = size.x, h = size.y;
    // The right column is the remainder: a width of 100 with x = 30 and a centre of 40 leaves 30.
    const float l = grid.x, c = grid.width, r = w - grid.x - grid.width;
    const float t = grid.y, m = grid.height, b = h - grid.y - grid.height;
    const Rect cells[9] = {{0, 0, l, t},     {l, 0, c, t},     {l + c, 0, r, t}, {0, t, l, m},        {l, t, c, m},
                           {l + c, t, r, m}, {0, t + m, l, b}, {l, t + m, c, b}, {l + c, t + m, r, b}};
    for (int i = 0; i < 9; ++i) {
        regions_[i] = SlicedImage::cutCell(texture_, cells[i]);
    }
}

// Ends the cut for every image that shares it, so call it only when none of them still draws from
// it.
void Scale9Textures::dispose() {
    for (auto& region : regions_) {
        region->dispose();
    }
    texture_->dispose();
}

Scale9Image::Scale9Image(std::shared_ptr<Scale9Textures> textures, float textureScale) {
    if (!textures) {
        throw IllegalOperationError(0, "Scale9Image textures cannot be null.");
    }
    textures_ = std::move(textures);
    setTextureScale(textureScale);
}

void Scale9Image::created() {
    SlicedImage::created();
    setFrameFrom(*textures_->texture());
    readjustSize();
}

void Scale9Image::setTextures(std::shared_ptr<Scale9Textures> textures) {
    if (!textures) {
        throw IllegalOperationError(0, "Scale9Image textures cannot be null.");
    }
    // The same cut again changes nothing, so no redraw is requested.
    if (textures == textures_) {
        return;
    }
    textures_ = std::move(textures);
    setFrameFrom(*textures_->texture());
    setRequiresRedraw();
}

const std::shared_ptr<Texture>& Scale9Image::region(int index) const {
    return textures_->region(static_cast<Scale9Textures::Region>(index));
}

std::vector<SlicedImage::Piece> Scale9Image::layoutPieces() const {
    const Rect& g = textures_->scale9Grid();
    const float s = textureScale(), W = width(), H = height();
    float L = g.x * s, T = g.y * s;
    float R = (frame().width - g.x - g.width) * s, B = (frame().height - g.y - g.height) * s;
    const float CW = W - L - R, CH = H - T - B;
    // With scale 1, a frame 100 wide and a grid of x = 30 and width 40, both side columns are 30.
    // At W = 50, CW is -10 and each gives up 5, leaving 25 and 25; CW stays negative, so the
    // centre column is skipped below.
    if (CW < 0) {
        L += CW / 2;
        R += CW / 2;
    }
    if (CH < 0) {
        T += CH / 2;
        B += CH / 2;
    }
    // The middle column and row show as much of their picture as they have room for, at the ends' scale.
    const auto [cx, cw] = s > 0 ? middleOf(g.width, CW / s) : std::pair<float, float>{0, g.width};
    // A scale of 0 cannot be divided by, so the full centre is kept from offset 0.
    const auto [cy, ch] = s > 0 ? middleOf(g.height, CH / s) : std::pair<float, float>{0, g.height};
    const float columns[3] = {g.x, g.width, frame().width - g.x - g.width};
    const float heights[3] = {g.y, g.height, frame().height - g.y - g.height};
    // Gives an empty rect while neither axis is shortened. Once one is, the rect must state both
    // extents: a top centre piece with room for 20 of 40 gets width 20 and the full top row height
    // g.y.
    const auto part = [&](int row, int column) {
        const bool across = column == 1 && cw < g.width, down = row == 1 && ch < g.height;
        if (!across && !down) {
            return Rect{};
        }
        return Rect{column == 1 ? cx : 0, row == 1 ? cy : 0, column == 1 ? cw : columns[column],
                    row == 1 ? ch : heights[row]};
    };
    std::vector<Piece> pieces;
    pieces.reserve(9);
    // The bottom row is placed from H - B, so that it ends exactly at the height.
    const struct { float y, height; } rows[3] = {{0, T}, {T, CH}, {H - B, B}};
    for (int row = 0; row < 3; ++row) {
        // A row without height drops its three pieces at once; the column checks below do the same
        // for each width. A picture too narrow for its centre but tall enough thus gives six
        // pieces, not nine.
        if (!(rows[row].height > 0)) {
            continue;
        }
        const int first = row * 3;
        if (L > 0) {
            pieces.push_back({first, {0, rows[row].y, L, rows[row].height}, part(row, 0)});
        }
        if (CW > 0) {
            pieces.push_back({first + 1, {L, rows[row].y, CW, rows[row].height}, part(row, 1)});
        }
        if (R > 0) {
            pieces.push_back({first + 2, {W - R, rows[row].y, R, rows[row].height}, part(row, 2)});
        }
    }
    return pieces;
}

} // namespace tovik
