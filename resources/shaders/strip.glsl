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
#include "common.glsl"

uniform float _Pull;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Alpha;
uniform float _TransVal;  // a pulse's share of the opacity

#ifdef VERTEX
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _Color;
    gl_Position = PulledClipPosition(aPosition, _Pull);
}
#endif

#ifdef FRAGMENT
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 c = texture(_MainTex, vUv) * vColor;
    fragColor = vec4(c.rgb, c.a * _Alpha * _TransVal);
}
#endif
