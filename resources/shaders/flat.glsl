// Colour without light: a texture tinted by the material's colour and the vertices' colours. The shaders unlit,
// transparent and additive are this one with their own drawing state.
#include "tinted.glsl"

#ifdef VERTEX
void main() {
    PassTint();
    gl_Position = uViewProjection * vec4(WorldPosition(aPosition), 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 c = Tinted();
    fragColor = vec4(c.rgb, c.a * _Alpha);
}
#endif
