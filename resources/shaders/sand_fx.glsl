// Sand trickling from a roof: the streams' colours blended over the scene, as dense as `_Multiplier` says (clamped
// to 1, so a new fall stays full for its first half and then thins out), with grains that run down the stream.
//! queue transparent
//! blend alpha
//! zwrite off
//! cull off
//! float _Multiplier 0
#include "vertex_colour.glsl"

uniform float _Multiplier;

#ifdef FRAGMENT
void main() {
    float grains = 0.75 + 0.25 * sin(vWorld.y * 9.0 + uTime * 14.0);
    fragColor = vec4(vColor.rgb * grains, vColor.a * clamp(_Multiplier, 0.0, 1.0));
}
#endif
