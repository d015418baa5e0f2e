// The look's lit surfaces, from the baked attributes (docs/art.md). Scenery is lit once a vertex; flesh, wet and
// metal surfaces are lit again for every pixel, where their highlights and tints need it.
//! queue opaque
//! color _Color 1 1 1 1
//! float _Alpha 1
#include "lit_surface.glsl"

#ifdef VERTEX
out vec4 vLit;
out float vDetail;

// Highlights brighter than the default, metal and flesh are lit per pixel.
float Detail(vec4 surface) {
    return max(max(step(0.3, surface.y), step(0.05, surface.z)), step(0.05, surface.w));
}

void main() {
    PassSurface();
    vDetail = Detail(aSurface);
    vLit = vDetail == 0.0 ? Shade(VertexSurface(), vNormal, normalize(vToEye)) : vec4(0.0);
}
#endif

#ifdef FRAGMENT
in vec4 vLit;
in float vDetail;

void main() {
    vec4 c = vDetail > 0.0 ? ShadePixel() : vLit;
    fragColor = vec4(c.rgb, c.a * _Alpha);
}
#endif
