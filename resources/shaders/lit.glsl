// The look's lit surfaces, from the baked attributes (docs/art.md). Scenery is lit once a vertex; flesh, wet and
// metal surfaces are lit again for every pixel, where their highlights and tints need it.
//! queue opaque
//! color _Color 1 1 1 1
//! float _Alpha 1
#include "lighting.glsl"

uniform vec4 _Color;
uniform float _Alpha;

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
out vec4 vLit;
out float vDetail;

// Highlights brighter than the default, metal and flesh are lit per pixel.
float Detail(vec4 surface) {
    return max(max(step(0.3, surface.y), step(0.05, surface.z)), step(0.05, surface.w));
}

void main() {
    vec3 world = WorldPosition(aPosition);
    vNormal = normalize(mat3(uNormalMatrix) * aNormal);
    vToEye = ToEye(world);
    vAlbedo = aColor * _Color;
    vSurface = aSurface;
    vBaked = aBaked;
    vDetail = Detail(aSurface);
    vLit = vec4(0.0);
    if (vDetail == 0.0) {
        Surface s = Surface(vAlbedo.rgb, vAlbedo.a, aSurface.x, aSurface.y, aSurface.z, aSurface.w, aBaked.x,
                            aBaked.y, aBaked.z);
        vLit = Shade(s, vNormal, normalize(vToEye));
    }
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 vNormal;
in vec3 vToEye;
in vec4 vAlbedo;
in vec4 vSurface;
in vec4 vBaked;
in vec4 vLit;
in float vDetail;
out vec4 fragColor;

void main() {
    vec4 c = vLit;
    if (vDetail > 0.0) {
        Surface s = Surface(vAlbedo.rgb, vAlbedo.a, vSurface.x, vSurface.y, vSurface.z, vSurface.w, vBaked.x, vBaked.y,
                            vBaked.z);
        c = Shade(s, normalize(vNormal), normalize(vToEye));
    }
    fragColor = vec4(c.rgb, c.a * _Alpha);
}
#endif
