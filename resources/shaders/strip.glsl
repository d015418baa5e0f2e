// A target line or mark on the skin: a texture tinted by the material's and the vertices' colours, pulled 0.2
// towards the eye like wounds so that all of it shows, and writing no depth.
//! queue transparent
//! blend alpha
//! zwrite off
//! cull off
//! float _Pull 0.2
//! color _Color 1 1 1 1
//! texture _MainTex
//! vector _MainTex_ST 1 1 0 0
//! float _Alpha 1
//! float _TransVal 1
#include "tinted.glsl"

uniform float _Pull;
uniform float _TransVal;  // a pulse's share of the opacity

#ifdef VERTEX
void main() {
    PassTint();
    gl_Position = PulledClipPosition(aPosition, _Pull);
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 c = Tinted();
    fragColor = vec4(c.rgb, c.a * _Alpha * _TransVal);
}
#endif
