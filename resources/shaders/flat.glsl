// Colour without light: a texture tinted by the material's colour and the vertices' colours. The shaders unlit,
// transparent and additive are this one with their own drawing state.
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

void main() {
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _Color;
    gl_Position = uViewProjection * vec4(WorldPosition(aPosition), 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 c = texture(_MainTex, vUv) * vColor;
    fragColor = vec4(c.rgb, c.a * _Alpha);
}
#endif
