// The scene's passing glows, from the colours of their vertices: `_Multiplier` sets how bright they are now
// (a god ray as it swells and fades); once `_Reset` is set to the time since the scene loaded they flare and die
// away over two seconds (a bomb's flash). `_Duration` lets a long ray drift more slowly.
//! queue transparent
//! blend additive
//! zwrite off
//! cull off
//! float _Multiplier 1
//! float _Duration 4
//! float _Reset -100
#include "vertex_colour.glsl"

uniform float _Multiplier;
uniform float _Duration;
uniform float _Reset;
uniform float uTimeSinceLoad;

#ifdef FRAGMENT
void main() {
    float since = uTimeSinceLoad - _Reset;
    float flash = _Reset < -50.0 ? 1.0 : 2.0 * clamp(1.0 - since / 2.0, 0.0, 1.0);
    float drift = 0.85 + 0.15 * sin(uTime * 6.283 / max(_Duration, 0.5) + vWorld.x * 0.6);
    fragColor = vec4(vColor.rgb * drift, clamp(1.5 * vColor.a * _Multiplier * flash, 0.0, 1.0));
}
#endif
