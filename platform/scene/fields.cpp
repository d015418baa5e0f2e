/*
 * Reads a colour from a number list or hexadecimal text, with alpha 1 when none is given.
 */
#include "platform/scene/fields.h"

#include <cstdlib>

namespace engine {

void FieldTraits<Color>::Load(Color& c, DataReader& r) {
    if (r.IsList()) {
        size_t n = r.Size();
        if (n != 3 && n != 4) r.Fail("a colour of three or four numbers");
        c = {float(r.At(0).Number()), float(r.At(1).Number()), float(r.At(2).Number()),
             n == 4 ? float(r.At(3).Number()) : 1.0f};
        return;
    }
    std::string s = r.String();
    if (s.size() != 7 && s.size() != 9) r.Fail("a colour #rrggbb or #rrggbbaa");
    if (s[0] != '#') r.Fail("a colour starting with #");
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
    // strtoul stops at the first character it can't read, so anything but the terminator is a
    // fault.
    if (*end) r.Fail("a colour in hexadecimal digits");
    if (s.size() == 7) {
        c = Color::FromHex(uint32_t(v));
    } else {
        // "#ff000080" splits into ff0000 and 80, an alpha of 128/255.
        c = Color::FromHex(uint32_t(v >> 8), float(v & 255) / 255.0f);
    }
}

}  // namespace engine
