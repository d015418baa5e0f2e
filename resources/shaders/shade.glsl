// Dims the picture behind it: black at the opacity of minus "_Light" (0 leaves the picture alone, -0.4 dims it by
// two fifths). Drawn last, over everything of its camera.
//! queue transparent
//! blend alpha
//! zwrite off
//! cull off
//! float _Light 0
#include "common.glsl"

uniform float _Light;

#ifdef VERTEX
in vec3 aPosition;

void main() {
    gl_Position = uViewProjection * vec4(WorldPosition(aPosition), 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 fragColor;

void main() {
    fragColor = vec4(0.0, 0.0, 0.0, clamp(-_Light, 0.0, 1.0));
}
#endif
