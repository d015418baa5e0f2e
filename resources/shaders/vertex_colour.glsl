// A surface coloured by its vertices alone, which passes its colour and world place on to the pixel stage: what
// the scenes' passing effects (glows, sand) share.
#include "common.glsl"

#ifdef VERTEX
in vec3 aPosition;
in vec4 aColor;
out vec4 vColor;
out vec3 vWorld;

void main() {
    vColor = aColor;
    vWorld = WorldPosition(aPosition);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
#endif

#ifdef FRAGMENT
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
#endif
