// A diseased organ: the lit look, darkened by "_Dark" as the organ pulses (0.4 is its usual colour, 0.9 its
// darkest, a bruised plum). It is lit for every pixel so that the pulse stays smooth across the organ.
//! queue opaque
//! color _Color 1 1 1 1
//! float _Alpha 1
//! float _Dark 0.4
#include "lit_surface.glsl"

uniform float _Dark;

#ifdef VERTEX
void main() {
    PassSurface();
}
#endif

#ifdef FRAGMENT
const vec3 kBruise = vec3(0.5, 0.3, 0.45);

void main() {
    vec4 c = ShadePixel();
    c.rgb = mix(c.rgb, c.rgb * kBruise, clamp((_Dark - 0.4) * 1.6, 0.0, 1.0));
    fragColor = vec4(c.rgb, c.a * _Alpha);
}
#endif
