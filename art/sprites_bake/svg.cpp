/*
 * Reads SVG files and draws them through librsvg and cairo. ReadSvg takes the size and slice
 * borders from the root tag's text with regular expressions, without parsing the XML; real parsing
 * waits until RenderSvg, so malformed markup after the root tag shows up only there. FromCairo
 * then turns cairo's premultiplied pixels into the straight alpha of Image. The failures checked
 * here leave as exceptions whose message starts with the file's path.
 */
#include "art/sprites_bake/svg.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace art {
namespace {

std::runtime_error Failure(const std::filesystem::path& path, const std::string& what) {
    return std::runtime_error(path.string() + ": " + what);
}

std::string RootTag(const SvgFile& svg) {
    const auto start = svg.text.find("<svg");
    const auto end = start == std::string::npos ? start : svg.text.find('>', start);
    if (end == std::string::npos) throw Failure(svg.path, "has no <svg> root");
    return svg.text.substr(start, end - start);
}

// The whitespace demanded before the name keeps a search for width from matching stroke-width. The
// name goes into the pattern as it is, so it must hold no regex special characters.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    const std::regex pattern("\\s" + name + "\\s*=\\s*\"([^\"]*)\"");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) return std::nullopt;
    return match[1].str();
}

// A plain number, optionally followed by "px"; other units have no meaning here.
double Length(const SvgFile& svg, const std::string& tag, const std::string& name) {
    const auto value = Attribute(tag, name);
    if (!value) throw Failure(svg.path, "has no " + name);
    std::size_t used = 0;
    double number = 0;
    try {
        // The count of characters read lands in `used`, so 64px gives 64 and leaves px as the
        // unit, while 50% leaves % and is refused.
        number = std::stod(*value, &used);
    } catch (const std::exception&) {
        throw Failure(svg.path, "has a bad " + name + " \"" + *value + "\"");
    }
    const std::string unit = value->substr(used);
    // Written as a negation so that NaN, which stod accepts, fails too.
    if (!(number > 0) || (!unit.empty() && unit != "px")) {
        throw Failure(svg.path, "has a bad " + name + " \"" + *value + "\"");
    }
    return number;
}

// Needs svg.width and svg.height already set, since the borders are checked against them: 10 left
// and 10 right are refused on a width of 20 but pass on 21. Without the attribute all four are
// zero.
std::array<double, 4> Slice(const SvgFile& svg, const std::string& tag) {
    std::array<double, 4> slice{};
    const auto value = Attribute(tag, "data-slice");
    if (!value) return slice;
    std::istringstream in(*value);
    for (double& border : slice) {
        if (!(in >> border) || border < 0) throw Failure(svg.path, "has a bad data-slice \"" + *value + "\"");
    }
    std::string rest;
    if (in >> rest) throw Failure(svg.path, "has a bad data-slice \"" + *value + "\"");
    // Borders that meet leave no middle to stretch.
    if ((slice[0] + slice[2] > 0 && slice[0] + slice[2] >= svg.width) ||
        (slice[1] + slice[3] > 0 && slice[1] + slice[3] >= svg.height)) {
        throw Failure(svg.path, "has slice borders that leave no middle to stretch");
    }
    return slice;
}

Image FromCairo(cairo_surface_t* surface, int width, int height) {
    // Finishes pending drawing, so that the bytes read below are complete.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // ARGB32 pixels are whole 32-bit values in native byte order, so shifts find the
            // channels whatever the machine's byte order.
            const std::uint32_t argb = row[x];
            const unsigned a = argb >> 24;
            std::uint8_t* out = image.At(x, y);
            out[3] = static_cast<std::uint8_t>(a);
            // Image starts zeroed, so such a pixel stays all zero, and the division below never
            // has a zero divisor.
            if (a == 0) continue;
            const unsigned premultiplied[3] = {(argb >> 16) & 255, (argb >> 8) & 255, argb & 255};
            for (int c = 0; c < 3; ++c) {
                // Undoes the premultiplication, with half the divisor added to round: a stored 64
                // at alpha 128 gives (16320 + 64) / 128 = 128.
                out[c] = static_cast<std::uint8_t>(std::min(255u, (premultiplied[c] * 255 + a / 2) / a));
            }
        }
    }
    return image;
}

}  // namespace

SvgFile ReadSvg(const std::filesystem::path& path) {
    SvgFile svg;
    svg.path = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure(path, "cannot be read");
    svg.text.assign(std::istreambuf_iterator<char>(in), {});
    const std::string tag = RootTag(svg);
    svg.width = Length(svg, tag, "width");
    svg.height = Length(svg, tag, "height");
    svg.slice = Slice(svg, tag);
    return svg;
}

Image RenderSvg(const SvgFile& svg, int width, int height) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.text.data()), svg.text.size(), &error),
        g_object_unref);
    if (!handle) {
        // Copied first, because g_clear_error frees the message.
        const std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw Failure(svg.path, "is not valid SVG: " + message);
    }
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
        const std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw Failure(svg.path, "could not be drawn: " + message);
    }
    return FromCairo(surface.get(), width, height);
}

}  // namespace art
