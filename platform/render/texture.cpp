/*
 * Keeps pixels in memory and brings the GPU copy up to date when glId or Bind is called. Edits
 * pass through Changed, which widens one range of dirty rows and takes a new version. glId then
 * creates the name, sets the wrap mode and has Upload send the whole picture or those rows, as
 * sized_ decides. FromFile can go past this path and send decoded data directly.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include <stb_image.h>

#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/scene/handle.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

uint64_t NextVersion() {
    // One counter serves all textures, and being atomic it gives different numbers even to
    // textures changed on different threads.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> pixels, Format format) : format_(format) {
    SetPixels(width, height, std::move(pixels));
}

Texture::~Texture() {
    // The static cache and the white texture live until the program exits, when the context may be
    // gone and its names with it.
    if (id_ && GlContext::alive()) glDeleteTextures(1, &id_);
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, bool keepPixels) {
    int w = 0, h = 0, n = 0;
    // The 4 asks for RGBA whatever the file holds, which the size computed below relies on.
    uint8_t* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) throw CheckedError("cannot read the picture " + path + ": " + stbi_failure_reason());
    std::shared_ptr<Texture> texture;
    if (keepPixels || !GlContext::alive()) {
        texture = std::make_shared<Texture>(w, h, std::vector<uint8_t>(data, data + size_t(w) * h * 4));
    } else {
        // The decoded picture goes up as it is: a second copy of a big atlas page would raise the peak.
        texture = std::make_shared<Texture>(0, 0);
        // The order matters: sized_ is set before glId so that glId doesn't upload the empty
        // pixels_, and glId makes the name that SendWhole binds.
        texture->width_ = w;
        texture->height_ = h;
        texture->sized_ = true;
        texture->glId();
        texture->SendWhole(data);
    }
    stbi_image_free(data);
    texture->path_ = path;
    texture->fromFile_ = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& relativePath) {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> cache;
    // A failed load throws and leaves the slot empty, so the next call tries again.
    auto& slot = cache[relativePath];
    if (slot) return slot;
    auto full = Resources::Find(relativePath);
    if (full.empty()) throw CheckedError("no texture " + relativePath);
    slot = FromFile(full.string(), false);
    slot->path_ = relativePath;
    return slot;
}

const std::shared_ptr<Texture>& Texture::White() {
    static auto white = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    return white;
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> pixels) {
    // Compared before the new size is stored. A new size needs the GPU storage made again, which a
    // partial upload can't do. In the constructor sized_ is false, so the unset width_ isn't read.
    sized_ = sized_ && width == width_ && height == height_;
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    pixels_.resize(size_t(width) * height * channels(), 0);
    Changed(0, height);
}

void Texture::SetPixel(int x, int y, uint32_t rgba) {
    // pixels_ is also empty once a file's picture has gone to the GPU; edits are then ignored.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || format_ != Format::Rgba || pixels_.empty()) return;
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    // The highest byte goes first: 0x11223344 is stored as 11, 22, 33, 44 on any machine.
    for (int i = 0; i < 4; i++) p[i] = uint8_t(rgba >> (24 - 8 * i));
    Changed(y, y + 1);
}

void Texture::Write(ivec2 at, ivec2 size, const uint8_t* block) {
    // Clips the block to the picture. A 5x4 block at (-2, 1) in a 10x3 picture gives low (0, 1)
    // and high (3, 3), so each row skips two source pixels and copies three, while the source
    // stride stays 5.
    ivec2 low = glm::max(at, ivec2(0)), high = glm::min(at + size, ivec2(width_, height_));
    if (pixels_.empty() || glm::any(glm::greaterThanEqual(low, high))) return;
    size_t n = size_t(channels());
    for (int y = low.y; y < high.y; y++) {
        const uint8_t* row = block + (size_t(y - at.y) * size.x + size_t(low.x - at.x)) * n;
        std::copy_n(row, size_t(high.x - low.x) * n, &pixels_[(size_t(y) * width_ + low.x) * n]);
    }
    Changed(low.y, high.y);
}

void Texture::Changed(int fromRow, int toRow) {
    version_ = NextVersion();
    // An empty range is replaced, not widened: after an upload it is 0 to 0, and a minimum with
    // that would always send from row 0. Later edits merge, so rows 2 and 8 send rows 2 to 8.
    if (dirtyFrom_ >= dirtyTo_) {
        dirtyFrom_ = fromRow;
        dirtyTo_ = toRow;
        return;
    }
    dirtyFrom_ = std::min(dirtyFrom_, fromRow);
    dirtyTo_ = std::max(dirtyTo_, toRow);
}

// The whole picture the first time and after a change of size; the changed rows alone after that.
void Texture::Upload() {
    if (!sized_) {
        sized_ = true;
        SendWhole(pixels_.data());
    } else {
        glBindTexture(GL_TEXTURE_2D, id_);
        // Rows are packed without padding. Under GL's default alignment of 4, an alpha picture 5
        // pixels wide would be read as 8 bytes a row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        size_t row = size_t(width_) * size_t(channels());
        GLenum layout = format_ == Format::Alpha ? GL_RED : GL_RGBA;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyFrom_, width_, dirtyTo_ - dirtyFrom_, layout, GL_UNSIGNED_BYTE,
                        pixels_.data() + size_t(dirtyFrom_) * row);
    }
    dirtyFrom_ = dirtyTo_ = 0;
    if (fromFile_) pixels_ = {};  // the GPU holds the only copy that is needed
}

// The whole picture, which sets the GPU copy's size and format; the texture has its name already.
void Texture::SendWhole(const uint8_t* pixels) {
    bool alpha = format_ == Format::Alpha;
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, width_, height_, 0, alpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetRepeat(bool repeat) {
    wrapChanged_ = wrapChanged_ || repeat != repeat_;
    if (repeat != repeat_) version_ = NextVersion();
    repeat_ = repeat;
}

unsigned Texture::glId() {
    if (!id_) {
        glGenTextures(1, &id_);
        glBindTexture(GL_TEXTURE_2D, id_);
        // GL's default minifying filter expects mipmaps, and without them the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The single byte is stored in red; the swizzle makes shaders read it as (1, 1, 1, red).
        if (format_ == Format::Alpha) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
    }
    // True at first too, since GL starts with repeat and this class with clamping. SetRepeat only
    // notes the change, so it needs no context.
    if (wrapChanged_) {
        glBindTexture(GL_TEXTURE_2D, id_);
        GLint wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        wrapChanged_ = false;
    }
    // Apply can mark rows dirty after a file's pixels were let go; with nothing to send, the GPU
    // copy stays.
    if (!sized_ || (dirtyFrom_ < dirtyTo_ && !pixels_.empty())) Upload();
    return id_;
}

void Texture::Bind(int unit) {
    // glId binds only when it has something to set or send, and then on whichever unit is active,
    // so the bind below is still needed.
    unsigned id = glId();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

}  // namespace engine
