// A diseased organ: the lit look, darkened by "_Dark" as the organ pulses (0.4 is its usual colour, 0.9 its
// darkest, a bruised plum). It is lit for every pixel so that the pulse stays smooth across the organ.
//! queue opaque
//! color _Color 1 1 1 1
//! float _Alpha 1
//! float _Dark 0.4
#include "lighting.glsl"

uniform vec4 _Color;
uniform float _Alpha;
uniform float _Dark;

#ifdef VERTEX
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec4 aSurface;
in vec4 aBaked;
out vec3 vNormal;
out vec3 vToEye;
out vec4 vAlbedo;
out vec4 vSurface;
out vec4 vBaked;

void main() {
    vec3 world = WorldPosition(aPosition);
    vNormal = normalize(mat3(uNormalMatrix) * aNormal);
    vToEye = ToEye(world);
    vAlbedo = aColor * _Color;
    vSurface = aSurface;
    vBaked = aBaked;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 vNormal;
in vec3 vToEye;
in vec4 vAlbedo;
in vec4 vSurface;
in vec4 vBaked;
out vec4 fragColor;

const vec3 kBruise = vec3(0.5, 0.3, 0.45);

void main() {
    Surface s = Surface(vAlbedo.rgb, vAlbedo.a, vSurface.x, vSurface.y, vSurface.z, vSurface.w, vBaked.x, vBaked.y,
                        vBaked.z);
    vec4 c = Shade(s, normalize(vNormal), normalize(vToEye));
    c.rgb = mix(c.rgb, c.rgb * kBruise, clamp((_Dark - 0.4) * 1.6, 0.0, 1.0));
    fragColor = vec4(c.rgb, c.a * _Alpha);
}
#endif
