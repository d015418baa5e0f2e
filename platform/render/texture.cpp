#include "platform/render/texture.h"

#include <unordered_map>

#include <stb_image.h>

#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/scene/handle.h"
#include "platform/scene/resources.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) { SetPixels(width, height, std::move(rgba)); }

Texture::~Texture() {
    if (id_ && GlContext::alive()) glDeleteTextures(1, &id_);
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
    int w = 0, h = 0, n = 0;
    uint8_t* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) throw CheckedError("cannot read the picture " + path + ": " + stbi_failure_reason());
    auto texture = std::make_shared<Texture>(w, h, std::vector<uint8_t>(data, data + size_t(w) * h * 4));
    stbi_image_free(data);
    texture->path_ = path;
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& relativePath) {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> cache;
    auto& slot = cache[relativePath];
    if (slot) return slot;
    auto full = Resources::Find(relativePath);
    if (full.empty()) throw CheckedError("no texture " + relativePath);
    slot = FromFile(full.string());
    slot->path_ = relativePath;
    return slot;
}

const std::shared_ptr<Texture>& Texture::White() {
    static auto white = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    return white;
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    pixels_.resize(size_t(width) * height * 4, 0);
    dirty_ = true;
}

void Texture::SetPixel(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    for (int i = 0; i < 4; i++) p[i] = uint8_t(rgba >> (24 - 8 * i));
    dirty_ = true;
}

void Texture::SetRepeat(bool repeat) {
    wrapChanged_ = wrapChanged_ || repeat != repeat_;
    repeat_ = repeat;
}

unsigned Texture::glId() {
    if (!id_) {
        glGenTextures(1, &id_);
        glBindTexture(GL_TEXTURE_2D, id_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    if (wrapChanged_) {
        glBindTexture(GL_TEXTURE_2D, id_);
        GLint wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        wrapChanged_ = false;
    }
    if (dirty_) {
        glBindTexture(GL_TEXTURE_2D, id_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        dirty_ = false;
    }
    return id_;
}

void Texture::Bind(int unit) {
    unsigned id = glId();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

}  // namespace engine
