// A texture tinted by the material's colour and the vertices' colours: what flat and strip surfaces share.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;  // scale in x and y, offset in z and w
uniform vec4 _Color;
uniform float _Alpha;

#ifdef VERTEX
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;

void PassTint() {
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _Color;
}
#endif

#ifdef FRAGMENT
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

vec4 Tinted() {
    return texture(_MainTex, vUv) * vColor;
}
#endif
