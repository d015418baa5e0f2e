/*
 * Turns the gallery's entries into a web page and one contact sheet per group, and judges whether
 * a picture is blank. Both jobs read the finished PNG files back from disk, so these must be
 * written before either function is called. For the page, entries are grouped, each becomes a
 * figure, and those that load are also shrunk into their group's sheet.
 */
#include "playtest/gallery_index.h"

#include <fstream>
#include <map>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/scene/log.h"

namespace playtest {
namespace {

// Small copies, a third of the size, six to a row on a dark ground with a gap between them.
constexpr int kShrink = 3;
constexpr int kColumns = 6;
constexpr int kGap = 6;

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows from the top
};

// Asks for three channels whatever the file holds, so all later code can count on three bytes per
// pixel. A file that cannot be read gives an image with empty rgb, which callers test for.
Image Load(const std::filesystem::path& png) {
    Image image;
    int channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &image.width, &image.height, &channels, 3);
    if (!pixels) return {};
    image.rgb.assign(pixels, pixels + size_t(image.width) * image.height * 3);
    stbi_image_free(pixels);
    return image;
}

// Each small pixel is the mean of a block of kShrink by kShrink.
void PasteShrunk(const Image& from, Image& sheet, int left, int top) {
    // The division drops leftover pixels at the right and bottom, so a block never reaches past
    // the source: a width of 640 gives 213 small pixels and leaves one column unread.
    for (int y = 0; y < from.height / kShrink; y++) {
        for (int x = 0; x < from.width / kShrink; x++) {
            for (int c = 0; c < 3; c++) {
                int sum = 0;
                for (int dy = 0; dy < kShrink; dy++)
                    for (int dx = 0; dx < kShrink; dx++)
                        sum += from.rgb[(size_t(y * kShrink + dy) * from.width + x * kShrink + dx) * 3 + c];
                sheet.rgb[(size_t(top + y) * sheet.width + left + x) * 3 + c] = uint8_t(sum / (kShrink * kShrink));
            }
        }
    }
}

void WriteContactSheet(const std::filesystem::path& file, const std::vector<Image>& images) {
    if (images.empty()) return;
    // The first image sets the cell size for all. Eight pictures of 640 by 480 give cells of 219
    // by 166, six columns and two rows, so a sheet of 1320 by 338 with the closing gap.
    const int cellW = images[0].width / kShrink + kGap, cellH = images[0].height / kShrink + kGap;
    const int columns = std::min(kColumns, int(images.size()));
    const int rows = (int(images.size()) + kColumns - 1) / kColumns;
    Image sheet{columns * cellW + kGap, rows * cellH + kGap, {}};
    sheet.rgb.assign(size_t(sheet.width) * sheet.height * 3, 24);
    for (size_t i = 0; i < images.size(); i++) {
        // A picture of another size could overrun its cell or the sheet, so its place stays empty
        // and the others keep theirs.
        if (images[i].width != images[0].width || images[i].height != images[0].height) continue;
        PasteShrunk(images[i], sheet, kGap + int(i % kColumns) * cellW, kGap + int(i / kColumns) * cellH);
    }
    if (!stbi_write_png(file.c_str(), sheet.width, sheet.height, 3, sheet.rgb.data(), sheet.width * 3))
        engine::Log::Error("cannot write the contact sheet {}", file.string());
}

// Copies in a single pass, so the ampersands it inserts are not escaped again.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

std::string Figure(const GalleryEntry& e) {
    std::string note = e.note.empty() ? "" : fmt::format("<br><small>{}</small>", Escaped(e.note));
    if (!e.problem.empty()) note += fmt::format("<br><b>{}</b>", Escaped(e.problem));
    if (e.file.empty())
        return fmt::format("<figure class=missing><figcaption>{}{}</figcaption></figure>\n", e.name, note);
    return fmt::format(
        "<figure><a href=\"{0}\"><img src=\"{0}\" loading=lazy></a><figcaption>{1}{2}</figcaption></figure>\n", e.file,
        e.name, note);
}

}  // namespace

bool IsBlankPicture(const std::filesystem::path& png) {
    Image image = Load(png);
    // An unreadable picture counts as blank.
    if (image.rgb.empty()) return true;
    size_t differing = 0, count = image.rgb.size() / 3;
    for (size_t i = 0; i < count; i++) {
        for (int c = 0; c < 3; c++) {
            // One channel more than 8 away is enough, and the break counts each pixel once:
            // against 16, a 24 still matches and a 25 differs.
            if (std::abs(int(image.rgb[i * 3 + c]) - int(image.rgb[c])) > 8) {
                differing++;
                break;
            }
        }
    }
    // Multiplying keeps this in whole numbers: of 921600 pixels, 921 may differ and the picture is
    // still blank, 922 may not.
    return differing * 1000 <= count;
}

void WriteGalleryIndex(const std::filesystem::path& folder, const std::vector<GalleryEntry>& entries) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<const GalleryEntry*>> groups;
    for (const GalleryEntry& e : entries) {
        // The map sorts by name, so the order of first appearance is kept apart for the page.
        if (!groups.contains(e.group)) order.push_back(e.group);
        groups[e.group].push_back(&e);
    }
    std::ofstream html(folder / "index.html");
    html << "<!doctype html><meta charset=utf-8><title>Tarnwick gallery</title>\n"
            "<style>body{background:#1b2630;color:#eee;font:14px sans-serif} figure{display:inline-block;"
            "margin:6px;width:164px;vertical-align:top} img{width:160px} .missing{border:1px dashed #a55;"
            "padding:4px}</style>\n";
    for (const std::string& group : order) {
        html << fmt::format("<h2>{0}</h2><p><a href=\"contact-{0}.png\">contact sheet</a></p>\n", group);
        std::vector<Image> images;
        for (const GalleryEntry* e : groups[group]) {
            html << Figure(*e);
            // An entry without a file still has its figure on the page, but takes no cell in the
            // sheet.
            if (e->file.empty()) continue;
            if (Image image = Load(folder / e->file); !image.rgb.empty()) images.push_back(std::move(image));
        }
        WriteContactSheet(folder / fmt::format("contact-{}.png", group), images);
    }
    // Stream errors persist, so this one check also catches a failed open.
    if (!html) engine::Log::Error("cannot write {}", (folder / "index.html").string());
}

}  // namespace playtest
