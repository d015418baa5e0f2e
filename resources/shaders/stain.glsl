// A stain on the skin: the material's colour, with the shape (the opacity) of the mark's own vertices, so that one
// mark mesh serves several inks; pulled 0.2 towards the eye like wounds, writing no depth. "_MainColor" tints it
// while it fades.
//! queue transparent
//! blend alpha
//! zwrite off
//! cull off
//! float _Pull 0.2
//! color _Color 1 1 1 1
//! color _MainColor 1 1 1 1
//! float _Alpha 1
#include "common.glsl"

uniform float _Pull;
uniform vec4 _Color;
uniform vec4 _MainColor;
uniform float _Alpha;

#ifdef VERTEX
in vec3 aPosition;
in vec4 aColor;
out float vAlpha;

void main() {
    vAlpha = aColor.a;
    gl_Position = PulledClipPosition(aPosition, _Pull);
}
#endif

#ifdef FRAGMENT
in float vAlpha;
out vec4 fragColor;

void main() {
    vec4 c = _Color * _MainColor;
    fragColor = vec4(c.rgb, c.a * vAlpha * _Alpha);
}
#endif
