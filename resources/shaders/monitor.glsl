// The heart monitor's screen: each trace is baked once for every state of the heart, tagged in u (0 healthy, 1 weak,
// 2 stopped; 3 for the grid that every state shows), and `_SelectTex` picks the state that is drawn.
//! queue opaque
//! color _Color 1 1 1 1
//! float _Alpha 1
//! float _SelectTex 0
#include "lit_surface.glsl"

uniform float _SelectTex;

#ifdef VERTEX
in vec2 aUv;
out float vState;

void main() {
    PassSurface();
    vState = aUv.x;
}
#endif

#ifdef FRAGMENT
in float vState;

void main() {
    if (vState < 2.5 && abs(vState - _SelectTex) > 0.5) discard;
    vec4 c = ShadePixel();
    fragColor = vec4(c.rgb, c.a * _Alpha);
}
#endif
