// The baked attributes of a lit surface (docs/art.md), carried from the vertex to the pixel stage.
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

// Passes the surface on and places the vertex.
void PassSurface() {
    vec3 world = WorldPosition(aPosition);
    vNormal = normalize(mat3(uNormalMatrix) * aNormal);
    vToEye = ToEye(world);
    vAlbedo = aColor * _Color;
    vSurface = aSurface;
    vBaked = aBaked;
    gl_Position = uViewProjection * vec4(world, 1.0);
}

Surface VertexSurface() {
    return Surface(vAlbedo.rgb, vAlbedo.a, aSurface.x, aSurface.y, aSurface.z, aSurface.w, aBaked.x, aBaked.y,
                   aBaked.z);
}
#endif

#ifdef FRAGMENT
in vec3 vNormal;
in vec3 vToEye;
in vec4 vAlbedo;
in vec4 vSurface;
in vec4 vBaked;
out vec4 fragColor;

vec4 ShadePixel() {
    Surface s = Surface(vAlbedo.rgb, vAlbedo.a, vSurface.x, vSurface.y, vSurface.z, vSurface.w, vBaked.x, vBaked.y,
                        vBaked.z);
    return Shade(s, normalize(vNormal), normalize(vToEye));
}
#endif
